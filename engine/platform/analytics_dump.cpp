// The headless dump's "analytics" section: the events reported since the last dump, oldest first.
#include <nlohmann/json.hpp>

#include "engine/platform/dump_sections.h"
#include "engine/platform/analytics.h"

namespace engine {
namespace {

nlohmann::json analyticsSinceLastDump() {
    static size_t seen = 0;
    if (seen > analyticsEvents().size()) seen = 0;  // cleared meanwhile
    nlohmann::json out = nlohmann::json::array();
    for (const AnalyticsEvent& e : analyticsEventsFrom(seen))
        out.push_back({{"event", e.name}, {e.param, e.value}});
    seen = analyticsEvents().size();
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    DumpSections::add("analytics", analyticsSinceLastDump);
    return true;
}();

}  // namespace
}  // namespace engine
