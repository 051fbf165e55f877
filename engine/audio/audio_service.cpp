/*
 * Takes the sound requests of an AudioSource, notes each one in the log and hands it to the
 * backend. The send functions share one path: record first, then a backend call with the source's
 * voice id. An entry is stored twice, once in the list that log and entries read and once in the
 * list that takeNew empties, so draining one leaves the other alone.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
// A long scripted run plays thousands of sounds; keep the recent ones.
constexpr size_t kMaxLog = 8192;
}  // namespace

AudioService::AudioService(World& w) : world_(w), backend_(std::make_unique<HeadlessAudioBackend>()) {}

void AudioService::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

std::vector<AudioLogEntry> AudioService::entries(const std::string& event) const {
    std::vector<AudioLogEntry> out;
    for (const auto& e : log_)
        if (e.event == event) out.push_back(e);
    return out;
}

double AudioService::now() const {
    return world_.time().unscaledTime;
}

void AudioService::record(const AudioSource& s, const std::string& clip, float volume, std::string event) {
    SceneObject* o = s.gameObject();
    AudioLogEntry e{now(), o ? o->path() : "", clip, volume, s.mute(), s.loop(), std::move(event)};
    for (auto* v : {&log_, &new_}) {
        // At 8192 entries the oldest 4096 are dropped in one go, so the shifting is paid for once
        // in a while instead of on each push. This also bounds new_ when takeNew is not called.
        if (v->size() >= kMaxLog) v->erase(v->begin(), v->begin() + kMaxLog / 2);
        v->push_back(e);
    }
}

std::vector<AudioLogEntry> AudioService::takeNew() {
    std::vector<AudioLogEntry> out;
    out.swap(new_);
    return out;
}

void AudioService::sendPlay(const AudioSource& s, const AudioClip& clip) {
    record(s, clip.path, s.volume(), "play");
    backend_->play(s.voice(), clip, s.volume(), s.mute(), s.loop());
}

void AudioService::sendStop(const AudioSource& s) {
    record(s, s.clip().path, s.volume(), "stop");
    backend_->stop(s.voice());
}

void AudioService::sendChange(const AudioSource& s, const std::string& event) {
    record(s, s.clip().path, s.volume(), event);
    // Another event name would be logged but reach no backend call.
    if (event == "volume")
        backend_->setVolume(s.voice(), s.volume());
    else if (event == "mute")
        backend_->setMute(s.voice(), s.mute());
    else if (event == "loop")
        backend_->setLoop(s.voice(), s.loop());
}

void AudioService::sendOneShot(const AudioSource& s, const AudioClip& clip, float volume) {
    record(s, clip.path, volume, "oneshot");
    backend_->playOneShot(s.voice(), clip, volume, s.mute());
}

}  // namespace engine
