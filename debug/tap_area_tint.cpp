#include "debug/tap_area_tint.h"

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(DispButtonAreaButton)
KISSA_REGISTER(DebugColorForButton)

glm::vec4 TapAreaTint(bool on) {
    return {1.f, 1.f, 1.f, on ? 150.f / 255.f : 0.f};
}

void DispButtonAreaButton::OnDispButtonAreaButton() {
    ApplicationController::m_OnDispButtonArea = !ApplicationController::m_OnDispButtonArea;
    engine::world().sendToAllWithTag("ScreenButton", "SetDispButtonArea");
}

void DebugColorForButton::awake() {
    if (engine::Image* image = gameObject()->getComponent<engine::Image>()) {
        image->setColor(TapAreaTint(ApplicationController::m_OnDispButtonArea));
    } else {
        engine::Log::error("DebugColorForButton: no image on " + gameObject()->path());
    }
}

}  // namespace kissa
