/*
 * Sets the canvas scaler once from the screen's ratio class, either matching with a fixed factor
 * or expanding. At most one class holds for a screen, so the order of the branches does not
 * matter.
 */
#include "core/support/set_canvas_scale.h"

#include "core/support/get_aspect.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"

namespace kissa {

KISSA_REGISTER(SetCanvasScale)

void SetCanvasScale::start() {
    engine::CanvasScaler* scaler = gameObject()->getComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::error("SetCanvasScale: no CanvasScaler on " + gameObject()->path());
        return;
    }
    const GetAspect aspect;
    // A 1536 x 2048 screen (1.333) gets factor 1, a 1080 x 2160 one (2.0) factor 0, and 1080 x
    // 1920 (1.78) fits no class and expands.
    if (aspect.CheckAspect34()) {
        scaler->setScreenMatchMode(engine::ScreenMatchMode::MatchWidthOrHeight);
        scaler->setMatchWidthOrHeight(1.0f);
    } else if (aspect.CheckAspect12() || aspect.CheckAspect919()) {
        scaler->setScreenMatchMode(engine::ScreenMatchMode::MatchWidthOrHeight);
        scaler->setMatchWidthOrHeight(0.0f);
    } else if (aspect.CheckAspect4159()) {
        scaler->setScreenMatchMode(engine::ScreenMatchMode::MatchWidthOrHeight);
        scaler->setMatchWidthOrHeight(1.0f);
    } else {
        // The match factor stays as the content set it.
        scaler->setScreenMatchMode(engine::ScreenMatchMode::Expand);
    }
}

}  // namespace kissa
