#pragma once
// The content validator's check of the outbound addresses (kissa-validate runs it): every
// OutboundLinks component of every template and scene, decoded as the game decodes it, with
// each fault as one error naming the file, the component's JSON path and the setting.
#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {
class ContentIndex;
class Report;
}  // namespace engine

namespace kissa {

// The faults of one component as content writes it; none when it is no OutboundLinks.
std::vector<std::string> OutboundLinksComponentFaults(const engine::Json& component);

void CheckOutboundLinksContent(const engine::ContentIndex& index, engine::Report& report);

}  // namespace kissa
