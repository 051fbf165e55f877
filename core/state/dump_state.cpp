// The loaded game state in the headless runner's dump.
#include <nlohmann/json.hpp>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/lock_inputs.h"
#include "engine/platform/dump_sections.h"
#include "engine/ui/localization.h"

namespace kissa {
namespace {

using AC = ApplicationController;

// The initialiser of this constant does the registering, before anything has to call into this
// code. Each section is a function without captures that reads the static state when it is called,
// so the values are those of that moment and not of start-up.
[[maybe_unused]] const bool kRegistered = [] {
    engine::DumpSections::add("events", [] { return nlohmann::json(AC::EventInfoString(AC::eventInfo)); });
    engine::DumpSections::add("items", [] { return nlohmann::json(AC::ItemInfoString()); });
    engine::DumpSections::add("bar", [] { return nlohmann::json(AC::itemTBL); });
    engine::DumpSections::add("settings", [] {
        // The saved language number and the language the localisation is using are listed side by
        // side, so a dump shows when the two disagree.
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
    engine::DumpSections::add("cake", [] {
        return nlohmann::json{{"cream", AC::cakeCreamType},
                              {"fruitsOut", AC::cakeFruitsOutType},
                              {"fruitsIn", AC::cakeFruitsInType},
                              {"coinCount", AC::coinCount},
                              {"tenbinCoinCount", AC::tenbinCoinCount}};
    });
    engine::DumpSections::add("inputs", [] {
        // Starting from an explicit object makes the section {} when no lock input is declared; a
        // default json value would be null.
        nlohmann::json inputs = nlohmann::json::object();
        for (const LockInput* in : LockInputs::All())
            inputs[in->Name()] = std::vector<int>(in->Values().begin(), in->Values().end());
        return inputs;
    });
    // The value carries no meaning; the lambda needs a result to initialise the constant.
    return true;
}();

}  // namespace
}  // namespace kissa
