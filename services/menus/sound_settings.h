#pragma once
// The sound settings.
//   - MusicButton, the sound toggle: each time it shows, the picture of the current setting.
//     A tap flips "SoundOn" (muting or unmuting the sound manager, which starts the music on
//     whatever shows), writes and flushes it at once. No tap sound, punch or move-lock test.
//   - SoundBoard: two sliders from 0 to 1 take the two volumes when the board opens; moving one
//     sets its volume on the sound manager at once and keeps it in memory; the close button
//     writes both volumes and flushes, then the board goes.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace kissa {

class MusicButton : public engine::Component {
    KISSA_COMPONENT(MusicButton, engine::Component)
public:
    engine::ObjectRef m_OnImageObj;
    engine::ObjectRef m_OffImageObj;
    bool m_OnButton = false;

    static void bind(engine::Binder<MusicButton>& b) {
        using C = MusicButton;
        b.setting("m_OnImageObj", &C::m_OnImageObj);
        b.setting("m_OffImageObj", &C::m_OffImageObj);
        b.message("OnMusicButton", &C::OnMusicButton);
    }

    void OnMusicButton();

protected:
    void onEnable() override;

private:
    void ShowState();
};

class SoundBoard : public engine::Component {
    KISSA_COMPONENT(SoundBoard, engine::Component)
public:
    engine::ComponentRef<engine::Slider> m_MusicVolumeSlider;
    engine::ComponentRef<engine::Slider> m_EffectVolumeSlider;
    engine::ObjectRef m_CloseImageObj;
    bool m_OnButton = false;

    static void bind(engine::Binder<SoundBoard>& b) {
        using C = SoundBoard;
        b.setting("m_MusicVolumeSlider", &C::m_MusicVolumeSlider);
        b.setting("m_EffectVolumeSlider", &C::m_EffectVolumeSlider);
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.message("OnValueChangeMusicSlider", &C::OnValueChangeMusicSlider);
        b.message("OnValueChangeSoundSlider", &C::OnValueChangeSoundSlider);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    // The slider's new value.
    void OnValueChangeMusicSlider(float value);
    void OnValueChangeSoundSlider(float value);
    void OnCloseButton();

protected:
    void awake() override;
};

}  // namespace kissa
