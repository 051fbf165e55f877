#pragma once
// Network reachability as the device reports it: none, a carrier's data network or a local
// network. There is no network here, so it is simulated: the executables take it from the
// command line (--network), tests set it. Adverts load only while it is reachable.
#include <optional>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

NetworkReachability internetReachability();
void setInternetReachability(NetworkReachability r);
// A carrier or a local-area connection.
bool networkReachable();

// "none", "carrier", "lan" (the command line's words); nullopt for anything else.
std::optional<NetworkReachability> parseReachability(std::string_view word);
std::string_view reachabilityName(NetworkReachability r);

}  // namespace engine
