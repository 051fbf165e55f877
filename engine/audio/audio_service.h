#pragma once
// The world's audio: the clip registry, the backend, and a log of everything sent to the
// backend ("play", "stop", "oneshot", and "volume"/"mute"/"loop" changes of a playing source),
// which tests and scripted runs read.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace engine {

class AudioSource;

struct AudioLogEntry {
    double time = 0;     // unscaled seconds since the world started
    std::string source;  // object path of the AudioSource
    std::string clip;    // resource path
    float volume = 1.f;  // for a one-shot: the source's volume times the scale
    bool mute = false;
    bool loop = false;
    std::string event;  // "play", "stop", "oneshot", "volume", "mute", "loop"
};

class AudioService : public Service {
public:
    explicit AudioService(World& w);

    // nullptr goes back to the headless backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    AudioClipRegistry& clips() { return clips_; }

    const std::vector<AudioLogEntry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // What was logged since the last call (the headless dump's section).
    std::vector<AudioLogEntry> takeNew();
    // Entries of one event kind, oldest first.
    std::vector<AudioLogEntry> entries(const std::string& event) const;

    // The clock sounds run on: unscaled, since a paused game's music keeps time.
    double now() const;

    // Used by AudioSource.
    VoiceId newVoice() { return ++lastVoice_; }
    void sendPlay(const AudioSource& s, const AudioClip& clip);
    void sendStop(const AudioSource& s);
    void sendChange(const AudioSource& s, const std::string& event);
    void sendOneShot(const AudioSource& s, const AudioClip& clip, float volume);

private:
    void record(const AudioSource& s, const std::string& clip, float volume, std::string event);

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    AudioClipRegistry clips_;
    std::vector<AudioLogEntry> log_;
    std::vector<AudioLogEntry> new_;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
