/*
 * Finds the receiver before sending, so that a missing one is logged with both message and tag and
 * gives false; an unanswered message is left to sendMessage through Require::Yes.
 */
#include "core/support/send.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace kissa {

bool SendToTagRequired(std::string_view tag, std::string_view msg, const engine::Arg& arg) {
    engine::World& w = engine::world();
    engine::SceneObject* target = w.findWithTag(tag);
    if (!target) {
        engine::Log::error("message \"" + std::string(msg) + "\": no active object tagged \"" +
                           std::string(tag) + "\"");
        return false;
    }
    return w.sendMessage(target, msg, arg, engine::Require::Yes);
}

}  // namespace kissa
