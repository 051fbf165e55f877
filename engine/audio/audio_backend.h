#pragma once
// Where sounds go. The world's AudioService decides what plays and when; a backend only
// makes it heard. Headless, nothing is heard (the service's log shows what would be).
#include "engine/audio/audio_clip.h"

namespace engine {

// One per AudioSource: its current clip. A new play on a voice replaces what it played.
using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(VoiceId voice, const AudioClip& clip, float volume, bool mute, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setMute(VoiceId voice, bool mute) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    // Fire and forget, on top of whatever the voice plays.
    virtual void playOneShot(VoiceId voice, const AudioClip& clip, float volume, bool mute) = 0;
};

class HeadlessAudioBackend : public AudioBackend {
public:
    void play(VoiceId, const AudioClip&, float, bool, bool) override {}
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setMute(VoiceId, bool) override {}
    void setLoop(VoiceId, bool) override {}
    void playOneShot(VoiceId, const AudioClip&, float, bool) override {}
};

}  // namespace engine
