/*
 * Runs a button's handlers: the three pointer events share run(), which makes the bound calls
 * first and then those added from code.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"

namespace engine {

KISSA_REGISTER(Button)

void Button::removeCodeHandlers() {
    clickFns_.clear();
    downFns_.clear();
    upFns_.clear();
}

void Button::click() {
    run(m_onClick, clickFns_, "onClick");
}
void Button::pointerDown() {
    run(m_onDown, downFns_, "onDown");
}
void Button::pointerUp() {
    run(m_onUp, upFns_, "onUp");
}

void Button::run(const std::vector<UiCall>& calls, const std::vector<std::function<void()>>& fns,
                 const char* event) {
    if (!m_interactable || !isActiveAndEnabled()) return;
    Handle<Component> self = handle();
    const auto copy = fns;  // a handler may add handlers or destroy this button
    invokeUiCalls(calls, gameObject(), event);
    for (auto& fn : copy) {
        // Tested before each handler, since the bound calls or an earlier handler may have
        // destroyed this button; the rest are then skipped.
        if (!self) return;
        if (fn) fn();
    }
}

}  // namespace engine
