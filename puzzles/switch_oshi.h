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
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

namespace kissa {

class ShikakeSwitchOshiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeSwitchOshiLock, ShikakeCheckFrame)
public:
    static inline const std::string CONST_BUTTON_OFF{"0"};
    static inline const std::string CONST_BUTTON_ON{"1"};

    std::vector<std::string> m_ButtonPass;
    std::string m_Kaito;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    engine::Color32 m_ButtonOffColor{0, 0, 0, 0};
    engine::Color32 m_ButtonOnColor{0, 0, 0, 0};
    int m_HintNo = 0;

    static void bind(engine::Binder<ShikakeSwitchOshiLock>& b) {
        using C = ShikakeSwitchOshiLock;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.setting("m_ButtonOffColor", &C::m_ButtonOffColor);
        b.setting("m_ButtonOnColor", &C::m_ButtonOnColor);
        b.setting("m_HintNo", &C::m_HintNo);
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

    void InitShikake() override;
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    bool CheckAngo() const override { return JoinedAngo() == m_Kaito; }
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

class UnitShikakeSwitchOshi15 : public ShikakeSwitchOshiLock {
    KISSA_COMPONENT(UnitShikakeSwitchOshi15, ShikakeSwitchOshiLock)
public:
    static void bind(engine::Binder<UnitShikakeSwitchOshi15>& b) {
        using C = UnitShikakeSwitchOshi15;
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
        b.message("OnButton9", &C::OnButton9);
        b.message("OnButton10", &C::OnButton10);
        b.message("OnButton11", &C::OnButton11);
        b.message("OnButton12", &C::OnButton12);
        b.message("OnButton13", &C::OnButton13);
        b.message("OnButton14", &C::OnButton14);
        b.message("OnButton15", &C::OnButton15);
    }

    // All six push directions.
    UnitShikakeSwitchOshi15() : ShikakeSwitchOshiLock(15, HokoSet::Six) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
    void OnButton9() { ButtonProc(8); }
    void OnButton10() { ButtonProc(9); }
    void OnButton11() { ButtonProc(10); }
    void OnButton12() { ButtonProc(11); }
    void OnButton13() { ButtonProc(12); }
    void OnButton14() { ButtonProc(13); }
    void OnButton15() { ButtonProc(14); }
};

class UnitShikakeSwitchOshi18 : public ShikakeSwitchOshiLock {
    KISSA_COMPONENT(UnitShikakeSwitchOshi18, ShikakeSwitchOshiLock)
public:
    static void bind(engine::Binder<UnitShikakeSwitchOshi18>& b) {
        using C = UnitShikakeSwitchOshi18;
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
        b.message("OnButton9", &C::OnButton9);
        b.message("OnButton10", &C::OnButton10);
        b.message("OnButton11", &C::OnButton11);
        b.message("OnButton12", &C::OnButton12);
        b.message("OnButton13", &C::OnButton13);
        b.message("OnButton14", &C::OnButton14);
        b.message("OnButton15", &C::OnButton15);
        b.message("OnButton16", &C::OnButton16);
        b.message("OnButton17", &C::OnButton17);
        b.message("OnButton18", &C::OnButton18);
    }

    // Forward, back, right and left; any other direction pushes left.
    UnitShikakeSwitchOshi18() : ShikakeSwitchOshiLock(18, HokoSet::Four) {}
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnButton7() { ButtonProc(6); }
    void OnButton8() { ButtonProc(7); }
    void OnButton9() { ButtonProc(8); }
    void OnButton10() { ButtonProc(9); }
    void OnButton11() { ButtonProc(10); }
    void OnButton12() { ButtonProc(11); }
    void OnButton13() { ButtonProc(12); }
    void OnButton14() { ButtonProc(13); }
    void OnButton15() { ButtonProc(14); }
    void OnButton16() { ButtonProc(15); }
    void OnButton17() { ButtonProc(16); }
    void OnButton18() { ButtonProc(17); }
};

}  // namespace kissa
