#pragma once
// The tap-area tint: makes the invisible tap areas white patches while testing on a device.
// The switch is ApplicationController::m_OnDispButtonArea: off at every start-up, never saved,
// kept across screens, boards, the title and new games. Tinted or not, the areas take taps (an
// image takes taps whatever its alpha).
//
// DispButtonAreaButton flips the switch and has every tap area (tag "ScreenButton") re-tint
// itself at once ("SetDispButtonArea"); a ScreenButton also tints itself when created.
// DebugColorForButton gives the image on its own object the tint of the moment it is created
// and never changes it afterwards: it follows a later switch when its screen is entered again.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

// White with alpha 150 of 255 while the switch is on, fully transparent while it is off.
glm::vec4 TapAreaTint(bool on);

class DispButtonAreaButton : public engine::Component {
    KISSA_COMPONENT(DispButtonAreaButton, engine::Component)
public:
    static void bind(engine::Binder<DispButtonAreaButton>& b) {
        b.message("OnDispButtonAreaButton", &DispButtonAreaButton::OnDispButtonAreaButton);
    }
    // No sound, no busy guard.
    void OnDispButtonAreaButton();
};

class DebugColorForButton : public engine::Component {
    KISSA_COMPONENT(DebugColorForButton, engine::Component)
public:
    static void bind(engine::Binder<DebugColorForButton>&) {}

protected:
    void awake() override;
};

}  // namespace kissa
