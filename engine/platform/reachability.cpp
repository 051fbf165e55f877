/*
 * Stores one simulated network state for the whole process and converts it to and from words.
 * Setting it notifies nobody, so callers see a change when they next ask.
 */
#include "engine/platform/reachability.h"

namespace engine {

namespace {
NetworkReachability g_reachability = NetworkReachability::ViaLocalAreaNetwork;
}

NetworkReachability internetReachability() {
    return g_reachability;
}

void setInternetReachability(NetworkReachability r) {
    g_reachability = r;
}

bool networkReachable() {
    return g_reachability != NetworkReachability::NotReachable;
}

// The match is exact and case-sensitive: "lan" is accepted, "LAN" gives nullopt. Keep the words in
// step with reachabilityName, its inverse.
std::optional<NetworkReachability> parseReachability(std::string_view word) {
    if (word == "none") return NetworkReachability::NotReachable;
    if (word == "carrier") return NetworkReachability::ViaCarrierDataNetwork;
    if (word == "lan") return NetworkReachability::ViaLocalAreaNetwork;
    return std::nullopt;
}

std::string_view reachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "none";
        case NetworkReachability::ViaCarrierDataNetwork:
            return "carrier";
        case NetworkReachability::ViaLocalAreaNetwork:
            return "lan";
    }
    return "none";
}

}  // namespace engine
