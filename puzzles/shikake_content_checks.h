#pragma once
// The content validator's checks of the lock widgets (kissa-validate runs them): answers
// and path lists of another length than the widget reads, answer values it cannot enter,
// event, hint and item numbers out of range, configured messages nobody answers, room
// props missing from the room (when the content has one). Each
// fault is one error naming the file, the JSON path of the component and the setting.
// A move-on screen without template is a warning, as for every other screen link while
// the content is made zone by zone.
#include <string>
#include <vector>

#include "engine/scene/codec.h"
#include "puzzles/shikake_frame.h"

namespace engine {
class ContentIndex;
class Report;
}  // namespace engine

namespace kissa {

// The faults of one component as content writes it ({"type": ..., settings...}); none when
// it is not a lock widget. Settings that do not decode are left at their defaults (the
// loader reports those itself).
std::vector<std::string> ShikakeComponentFaults(const engine::Json& component,
                                                const ShikakeContentContext& ctx);
// The same component's warnings: a move-on screen whose template is not made yet.
std::vector<std::string> ShikakeComponentWarnings(const engine::Json& component,
                                                  const ShikakeContentContext& ctx);

// Every widget of every template and scene of the folder.
void CheckShikakeContent(const engine::ContentIndex& index, engine::Report& report);

}  // namespace kissa
