#pragma once
// The command-line options of the simulated advert network and the device's network, which
// both executables take (engine/backends/headless/app_options.h):
//   --no-ads                      a run without adverts (tests and bots that do not test them)
//   --network none|carrier|lan    the reachability the device reports (default lan)
//   --ads-load-delay SECONDS      virtual time from an advert's load to its outcome (default 1)
//   --ads-fail-rate R             share of loads that fail, 0 to 1 (default 0)
//   --ads-show-fail-rate R        share of shows that fail, 0 to 1 (default 0)
#include <string>

#include "engine/adverts/advert_network.h"
#include "engine/platform/reachability.h"

namespace engine {

struct AdvertOptions {
    AdvertSettings settings;
    NetworkReachability network = NetworkReachability::ViaLocalAreaNetwork;
};

enum class OptionParse { NotMine, Taken, Bad };

// Looks at argv[i]: one of the options above is read with its value (i moves past it).
// A bad or missing value fills `error`.
OptionParse parseAdvertOption(int argc, char** argv, int& i, AdvertOptions& out, std::string& error);
// Onto the current world's network, and the device's reachability.
void applyAdvertOptions(const AdvertOptions& o);

}  // namespace engine
