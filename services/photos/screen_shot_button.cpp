#include "services/photos/screen_shot_button.h"

#include <algorithm>
#include <cmath>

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
    at *= LayoutUnitScale(FindCanvasUI(gameObject()));

    // Pulled in to keep kEdgeMargin inside the group's rect (the canvas) when it would stick out.
    const engine::Rect area = transform().rect();
    const engine::Rect own = button->transform().rect();
    const glm::vec2 lo = area.min - own.min + kEdgeMargin, hi = area.max() - own.max() - kEdgeMargin;
    for (int i = 0; i < 2; ++i)
        if (area.size[i] > 0.f && lo[i] <= hi[i]) at[i] = std::clamp(at[i], lo[i], hi[i]);
    // Whole units: a canvas size a hair off its exact value must not move a place that fits.
    button->transform().setLocalPosition({std::round(at.x), std::round(at.y), 0.f});
}

}  // namespace kissa
