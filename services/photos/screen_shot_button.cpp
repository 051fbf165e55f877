/*
 * Sends the camera button's tap on to the photo manager by tag, and places the button anew each
 * time its group is enabled, from the screen-shape flags ApplicationController holds at that
 * moment.
 */
#include "services/photos/screen_shot_button.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "core/ui/canvas_ui.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(ScreenShotButton)
KISSA_REGISTER(GameScreenShotCanvas)

void ScreenShotButton::OnScreenShotButton() {
    SendToTagRequired("ScreenShotController", "OnScreenShotButton");
}

void GameScreenShotCanvas::onEnable() {
    using AC = ApplicationController;
    engine::SceneObject* button = gameObject()->find("ScreenShotButton");
    if (!button) {
        engine::Log::error("GameScreenShotCanvas: no child \"ScreenShotButton\"");
        return;
    }
    glm::vec2 at{260.f, 418.f};
    if (AC::onAspect34 || AC::onAspect4159)
        at = {310.f, 418.f};
    else if (AC::onAspect919 || AC::onAspect12)
        at = {260.f, 468.f};
    // `at` is in layout units, so it is scaled to the canvas before PlaceInside gets it.
    PlaceInside(button, at * LayoutUnitScale(FindCanvasUI(gameObject())), gameObject());
}

}  // namespace kissa
