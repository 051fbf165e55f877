// The headless dump's "audio" section: the clips played and stopped since the last dump,
// with their source, oldest first.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_service.h"
#include "engine/platform/dump_sections.h"

namespace engine {
namespace {

nlohmann::json audioSinceLastDump() {
    nlohmann::json out = nlohmann::json::array();
    AudioService* audio = World::exists() ? World::current().serviceIf<AudioService>() : nullptr;
    if (!audio) return out;
    for (const AudioLogEntry& e : audio->takeNew())
        if (e.event == "play" || e.event == "stop" || e.event == "oneshot")
            out.push_back({{"time", std::round(e.time * 1000.0) / 1000.0},
                           {"event", e.event},
                           {"source", e.source},
                           {"clip", e.clip}});
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    DumpSections::add("audio", audioSinceLastDump);
    return true;
}();

}  // namespace
}  // namespace engine
