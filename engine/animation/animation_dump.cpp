// The headless dump's "animations" section: the states played and triggers set since the last
// dump, with the animator's object, oldest first.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/dump_sections.h"
#include "engine/animation/animator.h"

namespace engine {
namespace {

nlohmann::json animationsSinceLastDump() {
    nlohmann::json out = nlohmann::json::array();
    AnimationLog* log = World::exists() ? World::current().serviceIf<AnimationLog>() : nullptr;
    if (!log) return out;
    for (const AnimationEvent& e : log->takeNew())
        out.push_back({{"time", std::round(e.time * 1000.0) / 1000.0},
                       {"event", e.event},
                       {"object", e.object},
                       {"name", e.name}});
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    DumpSections::add("animations", animationsSinceLastDump);
    return true;
}();

}  // namespace
}  // namespace engine
