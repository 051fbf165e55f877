// The loaded game state in the headless runner's dump.
#include <nlohmann/json.hpp>

#include "core/state/application_controller.h"
#include "engine/backends/headless/script.h"
#include "engine/platform/localization/localization.h"

namespace kissa {
namespace {

using AC = ApplicationController;

[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpFields::add("events", [] { return nlohmann::json(AC::EventInfoString(AC::eventInfo)); });
    engine::DumpFields::add("items", [] { return nlohmann::json(AC::ItemInfoString()); });
    engine::DumpFields::add("bar", [] { return nlohmann::json(AC::itemTBL); });
    engine::DumpFields::add("settings", [] {
        return nlohmann::json{{"versionNo", AC::versionNo},
                              {"buildNo", AC::buildNo},
                              {"soundOn", AC::soundOn},
                              {"musicVolume", AC::musicVolume},
                              {"effectVolume", AC::effectVolume},
                              {"language", AC::language},
                              {"localization", engine::localization().language()},
                              {"saveGameOn", AC::saveGameOn},
                              {"noAds", AC::noAds},
                              {"onDebugMode", AC::onDebugMode}};
    });
    engine::DumpFields::add("cake", [] {
        return nlohmann::json{{"cream", AC::cakeCreamType},
                              {"fruitsOut", AC::cakeFruitsOutType},
                              {"fruitsIn", AC::cakeFruitsInType},
                              {"coinCount", AC::coinCount},
                              {"tenbinCoinCount", AC::tenbinCoinCount}};
    });
    return true;
}();

}  // namespace
}  // namespace kissa
