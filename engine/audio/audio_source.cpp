/*
 * Tracks one current clip by its start time and length, and tells the AudioService when something
 * audible changes. No timer ends a pass: ended compares the service's clock with startedAt_ when
 * asked, so playing_ can stay true after the sound ran out, and isPlaying combines the two. The
 * volume, mute and loop setters send a change only while the clip is playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

KISSA_REGISTER(AudioSource)

namespace {
float clampVolume(float v) {
    // NaN and infinity become 0; clamp alone would let NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
}  // namespace

AudioService& AudioSource::service() const {
    return world().service<AudioService>();
}

bool AudioSource::ended() const {
    return !loop_ && service().now() - startedAt_ >= length_;
}

void AudioSource::awake() {
    volume_ = clampVolume(volume_);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + (gameObject() ? gameObject()->path() : std::string()) +
                     "\": cannot play while disabled");
        return;
    }
    if (playing_) stop();
    if (clip_.empty()) return;
    AudioService& s = service();
    const AudioClip* c = s.clips().find(clip_.path);
    if (!c) return;
    if (!voice_) voice_ = s.newVoice();
    playing_ = true;
    startedAt_ = s.now();
    length_ = c->length;
    s.sendPlay(*this, *c);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    // A pass that ran out on its own has stopped already; only a sounding voice is told.
    if (!ended()) service().sendStop(*this);
}

bool AudioSource::isPlaying() const {
    return playing_ && !ended();
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    if (!isActiveAndEnabled() || clip.empty()) return;
    AudioService& s = service();
    const AudioClip* c = s.clips().find(clip.path);
    if (!c) return;
    if (!voice_) voice_ = s.newVoice();
    // The scale is clamped first, so a one-shot is at most as loud as the source.
    s.sendOneShot(*this, *c, clampVolume(volume_ * clampVolume(volumeScale)));
}

void AudioSource::setClip(ClipRef clip) {
    if (clip.path == clip_.path) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
    v = clampVolume(v);
    if (v == volume_) return;
    volume_ = v;
    if (isPlaying()) service().sendChange(*this, "volume");
}

void AudioSource::setMute(bool on) {
    if (on == mute_) return;
    mute_ = on;
    if (isPlaying()) service().sendChange(*this, "mute");
}

void AudioSource::setLoop(bool on) {
    if (on == loop_) return;
    // Must come before loop_ changes: ended is false for a looping source, so a pass that ran out
    // would come back to life.
    if (playing_ && ended()) playing_ = false;
    if (isPlaying() && !on) {
        // Count the current pass as the one that ends.
        double elapsed = service().now() - startedAt_;
        // With length 2, start 10 and now 15, two whole passes are skipped: start becomes 14 and
        // the sound ends at 16. A zero length cannot be divided by, so start moves to now.
        startedAt_ += length_ > 0 ? std::floor(elapsed / length_) * length_ : elapsed;
    }
    loop_ = on;
    if (isPlaying()) service().sendChange(*this, "loop");
}

}  // namespace engine
