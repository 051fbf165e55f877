/*
 * Turns calls bound in content into messages, sent either to a tag or to the one object a path
 * resolves to; a call with no message or no target is logged and skipped, and the calls after it
 * still run.
 */
#include "engine/ui/ui_call.h"

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

SceneObject* targetOf(const UiCall& call, SceneObject* self, const char* event) {
    const std::string& path = call.target.path;
    if (path.empty()) return self;
    if (SceneObject* t = call.target.get()) return t;
    // A scene path may name an object created after the UI object was.
    if (path[0] == '/')
        if (SceneObject* t = world().find(std::string_view(path).substr(1))) return t;
    Log::error(self->path() + " " + event + ": target \"" + path + "\" of \"" + call.message +
               "\" not found");
    return nullptr;
}

}  // namespace

void invokeUiCalls(const std::vector<UiCall>& calls, SceneObject* self, const char* event, const Arg& value) {
    if (!self) return;
    ObjectHandle keep = self->handle();
    const std::vector<UiCall> list = calls;  // a handler may rebind the list
    for (const UiCall& call : list) {
        // Checked before each call because the log lines and the target lookup below use `self`,
        // which the previous handler may have destroyed.
        if (!keep) return;
        if (call.message.empty()) {
            Log::error(self->path() + " " + event + ": a call without a message");
            continue;
        }
        // The call's own argument wins: with a `value` of 0.5, a call with arg 3 sends 3 and a
        // call without one sends 0.5.
        const Arg& arg = call.arg.isNone() ? value : call.arg;
        if (!call.tag.empty()) {
            if (!world().sendToTag(call.tag, call.message, arg))
                Log::warning(self->path() + " " + event + ": \"" + call.message + "\" to tag \"" + call.tag +
                             "\" found no receiver");
            continue;
        }
        if (SceneObject* t = targetOf(call, self, event))
            world().sendMessage(t, call.message, arg, Require::Yes);
    }
}

}  // namespace engine
