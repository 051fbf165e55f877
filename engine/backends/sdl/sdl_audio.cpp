/*
 * Opens a sound device through SDL_mixer and plays voices and one-shots on its channels.
 * AudioDevice makes a single attempt, on the calling thread or its own, and queues its log lines
 * until a join. SdlAudioBackend must be created after the device has opened and destroyed before
 * it closes, since it uses the mixer in both its constructor and destructor. Channels are shared
 * and reused, so a voice keeps its settings itself and checks owns() before it touches a channel;
 * tick() puts looping voices back on one.
 */
#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace engine::sdl {

namespace {
// freeChannel() doubles from the first number up to the second: 32, 64, 128, 256.
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// The audio subsystem on `driver` (nullptr: SDL's choice) and the mixer on it.
bool tryOpen(const char* driver, bool& subsystem, std::string& why) {
    if (!subsystem) {
        subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // With a named driver a failure here is not final: SDL_AudioInit below starts that driver
        // without the subsystem, and `subsystem` stays false so that closing takes the matching
        // way.
        if (!subsystem && !driver) {
            why = SDL_GetError();
            return false;
        }
    }
    // Naming the driver here rather than by hint: hints are not safe to set off the main thread.
    if (driver && SDL_AudioInit(driver) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        return false;
    }
    return true;
}
}  // namespace

// The wait comes first because destroying a thread that was not joined ends the program.
AudioDevice::~AudioDevice() {
    wait();
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else
        SDL_AudioQuit();
}

// A failed attempt is remembered in tried_, so later calls return false without trying the devices
// again.
bool AudioDevice::open() {
    wait();
    if (!open_ && !tried_) openNow();
    flushLog();
    return open_;
}

void AudioDevice::openInBackground() {
    if (open_ || tried_ || opener_.joinable()) return;
    opener_ = std::thread([this] { openNow(); });
}

// The opening thread writes the members without a lock; the join is what makes them readable here.
void AudioDevice::wait() {
    if (opener_.joinable()) opener_.join();
    flushLog();
}

void AudioDevice::openNow() {
    tried_ = true;
    Mix_Init(MIX_INIT_OGG);
    std::string why;
    if (tryOpen(nullptr, subsystem_, why)) {
        open_ = true;
    } else {
        log_.push_back({LogLevel::Warning, "audio: no sound device (" + why + "); playing silently"});
        if (tryOpen("dummy", subsystem_, why)) {
            open_ = true;
        } else {
            log_.push_back({LogLevel::Error,
                            "audio: the silent driver failed too (" + why + "); sounds are only logged"});
            // Released here because the destructor returns early when nothing is open.
            if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
            return;
        }
    }
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    Mix_AllocateChannels(kFirstChannels);
    log_.push_back({LogLevel::Info, "audio: SDL_mixer on the \"" + driver_ + "\" driver"});
}

void AudioDevice::flushLog() {
    for (const LogLine& l : log_) Log::write(l.level, l.text);
    log_.clear();
}

// Passing -1 asks for the number of channels without changing it.
SdlAudioBackend::SdlAudioBackend() : owner_(size_t(Mix_AllocateChannels(-1)), 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels must stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
}

// A failed load is stored as null, so a broken file is tried and logged once, and later plays of
// it are silent.
Mix_Chunk* SdlAudioBackend::chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    // The file is closed here: SDL_mixer 2.6 leaks it when asked to close an unreadable one itself.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) Log::warning("audio: cannot load \"" + clip.path + "\" (" + file + "): " + Mix_GetError());
    chunks_[file] = c;
    return c;
}

// Gives the lowest idle channel without reserving it, so start a sound on it before asking again.
// With all 32 busy the mixer grows to 64 and the result is 32; with 256 busy it is -1.
int SdlAudioBackend::freeChannel() {
    int n = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < n; ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (n >= kMaxChannels) return -1;
    int grown = Mix_AllocateChannels(std::min(kMaxChannels, std::max(kFirstChannels, n * 2)));
    owner_.resize(size_t(grown), 0);
    return n < grown ? n : -1;
}

// owner_ is not cleared when a sound ends, so the id alone proves nothing: the channel must also
// still be playing this voice's chunk. The chunk alone would not do either, as a one-shot may play
// the same clip there.
bool SdlAudioBackend::owns(const Voice& v, VoiceId id) const {
    return v.channel >= 0 && size_t(v.channel) < owner_.size() && owner_[size_t(v.channel)] == id &&
           Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
}

int SdlAudioBackend::mixVolume(float volume, bool mute) {
    if (mute || !std::isfinite(volume)) return 0;
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The channel is cleared first and set again only once playing has begun, so after a failure the
// voice owns nothing. The volume is set before the start because a channel keeps the one its last
// sound used.
void SdlAudioBackend::start(VoiceId id, Voice& v) {
    v.channel = -1;
    if (!v.chunk) return;
    int ch = freeChannel();
    if (ch < 0) {
        Log::warning("audio: every channel is busy; a sound was dropped");
        return;
    }
    owner_.resize(std::max(owner_.size(), size_t(ch) + 1), 0);
    Mix_Volume(ch, mixVolume(v.volume, v.mute));
    if (Mix_PlayChannel(ch, v.chunk, v.loop ? -1 : 0) < 0) return;
    owner_[size_t(ch)] = id;
    v.channel = ch;
    v.startedMs = SDL_GetTicks64();
}

void SdlAudioBackend::play(VoiceId id, const AudioClip& clip, float volume, bool mute, bool loop) {
    stop(id);
    Voice& v = voices_[id];
    v.chunk = chunk(clip);
    v.volume = volume;
    v.mute = mute;
    v.loop = loop;
    // setLoop() divides by the length, so it must not be zero.
    v.length = clip.length > 0 ? clip.length : 1.0;
    v.active = true;
    start(id, v);
}

void SdlAudioBackend::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Without this check, stopping a voice that has already ended could cut off another sound on
    // its old channel.
    if (owns(it->second, id)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void SdlAudioBackend::setVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (owns(it->second, id)) Mix_Volume(it->second.channel, mixVolume(volume, it->second.mute));
}

void SdlAudioBackend::setMute(VoiceId id, bool mute) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.mute = mute;
    if (owns(it->second, id)) Mix_Volume(it->second.channel, mixVolume(it->second.volume, mute));
}

void SdlAudioBackend::setLoop(VoiceId id, bool loop) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    if (v.loop == loop) return;
    v.loop = loop;
    if (!owns(v, id)) return;  // a pass that ended: tick() starts it again when it now loops
    // Lifts the time limit that an earlier switch to not looping may have set. A sound started for
    // one pass still ends, and tick() restarts it.
    if (loop) {
        Mix_ExpireChannel(v.channel, -1);
        return;
    }
    // The mixer cannot change the repeat count of a playing sound: let the current pass end.
    double elapsed = double(SDL_GetTicks64() - v.startedMs) / 1000.0;
    // With a length of 2 s and 5 s elapsed, the current pass is 1 s in, so 1000 ms are left. The
    // minimum of 1 matters because a time of 0 would set no limit.
    double left = v.length - std::fmod(elapsed, v.length);
    Mix_ExpireChannel(v.channel, std::max(1, int(std::lround(left * 1000.0))));
}

void SdlAudioBackend::playOneShot(VoiceId, const AudioClip& clip, float volume, bool mute) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = freeChannel();
    if (ch < 0) return;
    owner_.resize(std::max(owner_.size(), size_t(ch) + 1), 0);
    // Marks the channel as no voice's, so a voice that used it before cannot stop or change this
    // sound.
    owner_[size_t(ch)] = 0;
    Mix_Volume(ch, mixVolume(volume, mute));
    Mix_PlayChannel(ch, c, 0);
}

// Also retries looping voices that found no channel earlier. Voices that do not loop stay in
// voices_ after their end until stop() or another play().
void SdlAudioBackend::tick() {
    for (auto& [id, v] : voices_)
        if (v.active && v.loop && v.chunk && !owns(v, id)) start(id, v);
}

int SdlAudioBackend::playingChannels() const {
    return Mix_Playing(-1);
}

}  // namespace engine::sdl
