// The headless dump's "adverts" section: what the simulated advert network did since the
// last dump, oldest first.
#include <nlohmann/json.hpp>

#include "engine/adverts/advert_network.h"
#include "engine/platform/dump_sections.h"

namespace engine {
namespace {

nlohmann::json advertsSinceLastDump() {
    nlohmann::json out = nlohmann::json::array();
    AdvertNetwork* net = World::exists() ? World::current().serviceIf<AdvertNetwork>() : nullptr;
    if (!net) return out;
    for (const AdvertRecord& r : net->takeNew()) {
        nlohmann::json e = {{"time", r.time}, {"event", r.event}, {"format", r.format}, {"unit", r.unit}};
        if (!r.detail.empty()) e["detail"] = r.detail;
        out.push_back(std::move(e));
    }
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    DumpSections::add("adverts", advertsSinceLastDump);
    return true;
}();

}  // namespace
}  // namespace engine
