#pragma once
// On/off switch panels: 15 or 18 of the room's 3D push buttons, each off ("0") or on
// ("1"), shown by its colour. A tap pushes the button in and out; the button flips when
// it is all the way in (0.05 s) and the widget takes taps again once it is back (0.1 s).
// OK joins the entry into one text and compares it with m_Kaito. A wrong OK turns every
// button off. The entry lives with the widget: every creation starts all off.
//
// A flip still pending when the screen is left lands on the room's button anyway (the
// entry it flips outlives the widget); the next creation first lets such flips land, then
// turns every button off, so the panel and the new entry agree.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

class ShikakeSwitchOshiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeSwitchOshiLock, ShikakeCheckFrame)
public:
    static inline const std::string CONST_BUTTON_OFF{"0"};
    static inline const std::string CONST_BUTTON_ON{"1"};

    std::vector<std::string> m_ButtonPass;
    std::string m_Answer;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    engine::Color32 m_ButtonOffColor{0, 0, 0, 0};
    engine::Color32 m_ButtonOnColor{0, 0, 0, 0};

    static void bind(engine::Binder<ShikakeSwitchOshiLock>& b) {
        using C = ShikakeSwitchOshiLock;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Answer);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.setting("m_ButtonOffColor", &C::m_ButtonOffColor);
        b.setting("m_ButtonOnColor", &C::m_ButtonOnColor);
        BindHint(b, HintForm::Event);
    }

    // Button k (0 .. N-1) tapped.
    void ButtonProc(int index);
    // Every entry "0", every button in the off colour.
    void ClearAngo();
    // The entry joined in button order.
    std::string JoinedAngo() const;

    const std::vector<std::string>& AngoTBL() const { return *m_AngoTBL; }
    bool Busy() const { return m_OnButton; }

protected:
    ShikakeSwitchOshiLock(size_t buttons, HokoSet directions)
        : m_ButtonPass(buttons),
          m_AngoTBL(std::make_shared<std::vector<std::string>>(buttons, CONST_BUTTON_OFF)),
          buttons_(buttons),
          directions_(directions) {}

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    // The entry button by button against the answer character by character.
    bool CheckAngo() const override;
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    std::vector<engine::ObjectHandle> m_ButtonObj;
    std::vector<engine::Handle<engine::Renderer>> m_ButtonMaterial;
    // Shared with the flips in flight, which may land after the widget is gone.
    std::shared_ptr<std::vector<std::string>> m_AngoTBL;
    bool m_OnButton = false;
    size_t buttons_;
    HokoSet directions_;
};

struct PanelButtonsDecl {
    const char* name;
    int buttons;
    // The push directions it knows; with four, any other direction pushes left.
    HokoSet directions;
};

template <const PanelButtonsDecl& D>
class PanelButtons : public ShikakeSwitchOshiLock {
    KISSA_TEMPLATE_COMPONENT(PanelButtons, ShikakeSwitchOshiLock, D.name)
public:
    PanelButtons() : ShikakeSwitchOshiLock(size_t(D.buttons), D.directions) {}

    static void bind(engine::Binder<PanelButtons>& b) {
        b.messages("OnButton", 1, D.buttons, &PanelButtons::ButtonProc);
    }
};

KISSA_LOCK_KIND(UnitShikakeSwitchOshi15, PanelButtons, .buttons = 15, .directions = HokoSet::Six)
KISSA_LOCK_KIND(UnitShikakeSwitchOshi18, PanelButtons, .buttons = 18, .directions = HokoSet::Four)

}  // namespace kissa
