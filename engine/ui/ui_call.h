#pragma once
// A by-name call bound in content to a UI event (a button's tap, a slider's change):
//   {"target": "Child/Path", "tag": "", "message": "OnOKButton", "arg": 3}
// "target" "" is the UI object itself (a leading "/" names an object of the scene);
// a non-empty "tag" sends to the first active object with that tag instead.
#include <string>
#include <vector>

#include "engine/scene/arg.h"
#include "engine/scene/codec.h"

namespace engine {

struct UiCall {
    ObjectRef target;
    std::string tag;
    std::string message;
    Arg arg;

    static void fields(RecordBinder<UiCall>& b) {
        b.field("target", &UiCall::target);
        b.field("tag", &UiCall::tag);
        b.field("message", &UiCall::message);
        b.field("arg", &UiCall::arg);
    }
};

// Runs the calls in order on behalf of `self`; `value` (when not none) replaces the
// argument of calls that set none. Stops if `self` is destroyed by one of them.
// `event` names the list in log lines ("onClick").
void invokeUiCalls(const std::vector<UiCall>& calls, SceneObject* self, const char* event,
                   const Arg& value = {});

}  // namespace engine
