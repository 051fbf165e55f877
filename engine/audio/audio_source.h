#pragma once
// A sound player on an object: one current clip (play restarts it, stop ends it) plus
// one-shots on top. A non-looping clip stops playing after its length. Disabling the
// component or its object stops it; enabling it plays again when playOnAwake is set.
#include "engine/audio/audio_backend.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {

class AudioService;

class AudioSource : public Component {
    KISSA_COMPONENT(AudioSource, Component)
public:
    ClipRef clip_;
    float volume_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;

    static void bind(Binder<AudioSource>& b) {
        b.setting("clip", &AudioSource::clip_);
        b.setting("volume", &AudioSource::volume_);
        b.setting("mute", &AudioSource::mute_);
        b.setting("loop", &AudioSource::loop_);
        b.setting("playOnAwake", &AudioSource::playOnAwake_);
    }

    // Restarts the clip from its start. A missing clip plays nothing (the registry logs it).
    void play();
    void stop();
    bool isPlaying() const;
    // Plays `clip` once at volume * volumeScale without touching the current clip.
    void playOneShot(const ClipRef& clip, float volumeScale = 1.f);

    const ClipRef& clip() const { return clip_; }
    // A new clip stops the old one, as it can no longer be heard.
    void setClip(ClipRef clip);
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void setMute(bool on);
    bool loop() const { return loop_; }
    // Turning loop off lets the current pass finish.
    void setLoop(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    VoiceId voice() const { return voice_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioService& service() const;
    bool ended() const;  // a non-looping pass ran out

    VoiceId voice_ = 0;
    bool playing_ = false;
    double startedAt_ = 0;
    double length_ = 1.0;
};

}  // namespace engine
