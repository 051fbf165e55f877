#pragma once
// The colour toggle panel: nine 3D buttons of the room, each switched on or off by a tap
// (on: m_OnColor, off: m_OffColor) and pushed in and out. OK compares the on/off pattern
// with the answer. A tap can play a sound of its own (m_OnChangeSound, m_OnSoundName)
// instead of the common tap sound. A wrong OK switches every button off; a right one
// leaves them as they are. The panel is all off whenever the widget is created.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

class UnitShikakeButtonOshiColor9 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeButtonOshiColor9, ShikakeCheckFrame)
public:
    static constexpr size_t kButtons = 9;
    static constexpr int BUTTON_OFF = 0;
    static constexpr int BUTTON_ON = 1;

    std::vector<std::string> m_ButtonPass = std::vector<std::string>(kButtons);
    std::vector<int> m_Answer = std::vector<int>(kButtons, 0);
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.01f;
    bool m_OnChangeSound = false;
    std::string m_OnSoundName;
    engine::Color32 m_OffColor{0, 0, 0, 0};
    engine::Color32 m_OnColor{0, 0, 0, 0};

    static void bind(engine::Binder<UnitShikakeButtonOshiColor9>& b) {
        using C = UnitShikakeButtonOshiColor9;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.setting("m_OnChangeSound", &C::m_OnChangeSound);
        b.setting("m_OnSoundName", &C::m_OnSoundName);
        b.setting("m_OffColor", &C::m_OffColor);
        b.setting("m_OnColor", &C::m_OnColor);
        b.messages("OnButton", 1, int(kButtons), &C::ButtonProc);
    }

    void ButtonProc(int index);

    // Every button off.
    void ClearColor();
    // Slot i equals answer entry i for every answer entry.
    bool CheckKaito() const;

    const std::vector<int>& InputAngo() const { return m_InputAngo; }
    bool Busy() const { return m_OnButton; }

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void WrongAnswerProc() override { ClearColor(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    std::vector<engine::ObjectHandle> m_ButtonObj;
    std::vector<engine::Handle<engine::Renderer>> m_ButtonMaterial;
    std::vector<int> m_InputAngo = std::vector<int>(kButtons, BUTTON_OFF);
    bool m_OnButton = false;
};

}  // namespace kissa
