#pragma once
// Sound through SDL_mixer. The device opens once per run: the system's default driver,
// or, when there is no usable device (a machine without sound, CI), SDL's "dummy"
// driver, which plays silently so the game keeps its timings; if even that fails the
// world keeps the headless backend. Every AudioSource voice plays on a mixer channel
// of its own choosing; one-shots take any free channel. Clips (WAV or OGG) are decoded
// once and kept.
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/platform/log.h"

struct Mix_Chunk;

namespace engine::sdl {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Tries the default driver, then the silent one. False when neither opens.
    bool open();
    // The same on a thread of its own, so that the window comes up meanwhile (finding out that
    // a machine has no sound can take a tenth of a second). Call wait() before anything else
    // touches sound; nothing here logs until then.
    void openInBackground();
    void wait();
    bool isOpen() const { return open_; }
    bool silent() const { return driver_ == "dummy"; }
    const std::string& driver() const { return driver_; }

private:
    void openNow();
    void flushLog();

    std::thread opener_;
    bool open_ = false, tried_ = false;
    bool subsystem_ = false;  // SDL_InitSubSystem holds; otherwise the driver was started bare
    std::string driver_;
    std::vector<LogLine> log_;  // kept by the opening thread for wait()
};

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    void play(VoiceId voice, const AudioClip& clip, float volume, bool mute, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setMute(VoiceId voice, bool mute) override;
    void setLoop(VoiceId voice, bool loop) override;
    void playOneShot(VoiceId voice, const AudioClip& clip, float volume, bool mute) override;

    // Once a frame: a voice switched to looping after its last pass ended starts again.
    void tick();

    int playingChannels() const;

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float volume = 1.f;
        bool mute = false;
        bool loop = false;
        bool active = false;  // played and not stopped
        uint64_t startedMs = 0;
        double length = 1.0;
    };
    Mix_Chunk* chunk(const AudioClip& clip);
    int freeChannel();
    bool owns(const Voice& v, VoiceId id) const;
    static int mixVolume(float volume, bool mute);
    void start(VoiceId id, Voice& v);

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> owner_;  // per channel: the voice playing on it (0: a one-shot)
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: cannot be loaded
};

}  // namespace engine::sdl
