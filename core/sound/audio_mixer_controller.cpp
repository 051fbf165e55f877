/*
 * Finds the effect source on its own object and the music source on a tagged one, then applies the
 * sound state and plays clips through them. The volumes and the on/off setting are read from
 * ApplicationController's static fields and are not written back. Every use of a source checks its
 * handle first, so a missing source silences its half and leaves the other working.
 */
#include "core/sound/audio_mixer_controller.h"

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(AudioMixerController)

void AudioMixerController::awake() {
    m_AudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    if (!m_AudioSource) engine::Log::error("AudioMixerController: no AudioSource on " + gameObject()->path());
    // The tag lookup may find no object, or an object without a source; both end as a null src,
    // one error in the log and an empty handle.
    engine::SceneObject* music = engine::world().findWithTag("GameController");
    engine::AudioSource* src = music ? music->getComponent<engine::AudioSource>() : nullptr;
    if (!src)
        engine::Log::error(
            "AudioMixerController: no music AudioSource on the object tagged \"GameController\"");
    m_MusicAudioSource = engine::Handle<engine::AudioSource>(src);
}

void AudioMixerController::InitSoundVolume() {
    // Any value other than SOUND_ON mutes. The volumes are still set below, so unmuting later
    // needs no volume call.
    const bool mute = ApplicationController::soundOn != Const::Sound::SOUND_ON;
    if (engine::AudioSource* m = m_MusicAudioSource.get()) m->setMute(mute);
    if (engine::AudioSource* e = m_AudioSource.get()) e->setMute(mute);
    SetMusicVolumeValue(ApplicationController::musicVolume);
    SetEffectVolumeValue(ApplicationController::effectVolume);
}

void AudioMixerController::MuteSoundVolume() {
    if (engine::AudioSource* e = m_AudioSource.get()) e->setMute(true);
    if (engine::AudioSource* m = m_MusicAudioSource.get()) {
        m->setMute(true);
        // Muting also stops the music, so isPlaying no longer holds it back and a later PlayMusic
        // starts it again, though silently while the mute flag stays set.
        m->stop();
    }
}

void AudioMixerController::UnmuteSoundVolume() {
    if (engine::AudioSource* e = m_AudioSource.get()) e->setMute(false);
    if (engine::AudioSource* m = m_MusicAudioSource.get()) {
        m->setMute(false);
        m->play();  // from its beginning, on whatever screen shows
    }
}

void AudioMixerController::SetMusicVolumeValue(float _value) {
    if (engine::AudioSource* m = m_MusicAudioSource.get()) m->setVolume(_value);
}

void AudioMixerController::SetEffectVolumeValue(float _value) {
    if (engine::AudioSource* e = m_AudioSource.get()) e->setVolume(_value);
}

void AudioMixerController::PlayClip(const engine::ClipRef& clip) {
    engine::AudioSource* e = m_AudioSource.get();
    if (!e) return;
    // The clip must be set before play, or the source would start the previous effect.
    e->setClip(clip);
    e->play();
}

}  // namespace kissa
