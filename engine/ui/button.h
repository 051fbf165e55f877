#pragma once
// Something to tap. UiInput sends a tap to the nearest enabled Button at or above
// the image it hit: press runs onDown, release onUp, and a release over the same
// button (without a drag in between) runs onClick. A button that is not
// interactable swallows the pointer and does nothing.
#include <functional>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_call.h"

namespace engine {

class Button : public Component {
    KISSA_COMPONENT(Button, Component)
public:
    bool m_interactable = true;
    std::vector<UiCall> m_onClick;
    std::vector<UiCall> m_onDown;
    std::vector<UiCall> m_onUp;

    static void bind(Binder<Button>& b) {
        b.setting("interactable", &Button::m_interactable);
        b.setting("onClick", &Button::m_onClick);
        b.setting("onDown", &Button::m_onDown);
        b.setting("onUp", &Button::m_onUp);
    }

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }

    // Handlers from code run after the bound calls. Capture handles, not pointers.
    void addOnClick(std::function<void()> fn) { clickFns_.push_back(std::move(fn)); }
    void addOnDown(std::function<void()> fn) { downFns_.push_back(std::move(fn)); }
    void addOnUp(std::function<void()> fn) { upFns_.push_back(std::move(fn)); }
    void removeCodeHandlers();

    // What the pointer does (no-ops while not interactable or not active and enabled).
    void click();
    void pointerDown();
    void pointerUp();

private:
    void run(const std::vector<UiCall>& calls, const std::vector<std::function<void()>>& fns,
             const char* event);

    std::vector<std::function<void()>> clickFns_, downFns_, upFns_;
};

}  // namespace engine
