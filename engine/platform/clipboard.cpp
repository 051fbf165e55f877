/*
 * Sends clipboard reads and writes to a plugged-in backend, or to a string in memory when there is
 * none.
 */
#include "engine/platform/clipboard.h"

namespace engine {

namespace {

// `memory` is left alone while a backend is in place, so its old text shows again once the backend
// is removed.
struct ClipboardState {
    ClipboardBackend backend;
    std::string memory;
};

ClipboardState& state() {
    static ClipboardState s;
    return s;
}

}  // namespace

std::string clipboardText() {
    auto& s = state();
    return s.backend.get ? s.backend.get() : s.memory;
}

void setClipboardText(const std::string& text) {
    auto& s = state();
    if (s.backend.set)
        s.backend.set(text);
    else
        s.memory = text;
}

void setClipboardBackend(ClipboardBackend backend) {
    auto& s = state();
    if (!backend.get || !backend.set) backend = {};  // half a backend would split reads from writes
    s.backend = std::move(backend);
}

}  // namespace engine
