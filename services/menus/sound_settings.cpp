/*
 * Works on three values that live as shared state in ApplicationController: the sound switch and
 * the two volumes. The controls read them to draw themselves, change them, pass each change to the
 * audio manager by tag and write them to the store. The two classes never call each other.
 */
#include "services/menus/sound_settings.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(MusicButton)
KISSA_REGISTER(SoundBoard)

using AC = ApplicationController;

// ---------------------------------------------------------------- sound toggle

void MusicButton::onEnable() {
    ShowState();
}

// Anything but SOUND_ON counts as off, the same test OnMusicButton makes, so the picture and the
// next tap agree.
void MusicButton::ShowState() {
    const bool on = AC::soundOn == Const::Sound::SOUND_ON;
    SetShown(m_OnImageObj.get(), on);
    SetShown(m_OffImageObj.get(), !on);
}

void MusicButton::OnMusicButton() {
    if (m_OnButton) return;
    // Set and cleared within this one call, so it only stops a tap that arrives while the steps
    // below run.
    m_OnButton = true;
    if (AC::soundOn == Const::Sound::SOUND_ON) {
        AC::soundOn = Const::Sound::SOUND_OFF;
        SendToTagRequired("AudioMixerController", "MuteSoundVolume");
    } else {
        AC::soundOn = Const::Sound::SOUND_ON;
        SendToTagRequired("AudioMixerController", "UnmuteSoundVolume");
    }
    ShowState();
    engine::store().setInt(Const::SaveKey::SoundOn, AC::soundOn);
    engine::store().flush();
    m_OnButton = false;
}

// ---------------------------------------------------------------- volume board

void SoundBoard::awake() {
    // Set without notifying, so that filling in the sliders does not come back as a change by the
    // player.
    if (engine::Slider* s = m_MusicVolumeSlider.get()) s->setValueWithoutNotify(AC::musicVolume);
    if (engine::Slider* s = m_EffectVolumeSlider.get()) s->setValueWithoutNotify(AC::effectVolume);
}

void SoundBoard::OnValueChangeMusicSlider(float value) {
    SendToTagRequired("AudioMixerController", "SetMusicVolume", engine::Arg(value));
    AC::musicVolume = value;
}

void SoundBoard::OnValueChangeSoundSlider(float value) {
    SendToTagRequired("AudioMixerController", "SetEffectVolume", engine::Arg(value));
    AC::effectVolume = value;
}

void SoundBoard::OnCloseButton() {
    // What is saved is the shared values, not the slider positions; until this step runs, a moved
    // slider has changed only memory and the audio manager.
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this, "SoundBoard", [] {
        engine::store().setFloat(Const::SaveKey::MusicVolume, AC::musicVolume);
        engine::store().setFloat(Const::SaveKey::EffectVolume, AC::effectVolume);
        engine::store().flush();
    });
}

}  // namespace kissa
