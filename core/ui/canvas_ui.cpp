/*
 * Finds the UI root, gives the factor from layout numbers to its units, and places objects so that
 * they stay on the screen. A caller multiplies its position by LayoutUnitScale before handing it
 * to PlaceInside, which does no scaling of its own.
 */
#include "core/ui/canvas_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_geometry.h"

namespace kissa {

engine::SceneObject* FindCanvasUI(const engine::SceneObject* from) {
    for (engine::SceneObject* o = from ? from->parent() : nullptr; o; o = o->parent())
        if (o->compareTag("CanvasUI")) return o;
    return engine::world().findWithTag("CanvasUI");
}

float LayoutUnitScale(const engine::SceneObject* canvasUI) {
    const engine::CanvasScaler* scaler = canvasUI ? canvasUI->getComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler || scaler->referenceResolution().y <= 0.f) return 1.f;
    return scaler->referenceResolution().y / kLayoutReferenceHeight;
}

void PlaceInside(engine::SceneObject* o, glm::vec2 at, engine::SceneObject* area) {
    if (!o) return;
    // Set first, because the rect measured below must be the one at the wanted place.
    o->transform().setLocalPosition({at.x, at.y, 0.f});
    if (area && o->parent()) {
        // On the screen, so that any anchors and scales between the two count.
        const engine::Rect own = engine::screenRectOf(o), bounds = engine::screenRectOf(area);
        // Screen length of one parent unit on each axis; the sign is kept for the division that
        // turns the shift back into parent units.
        const glm::vec2 unit = engine::localToScreen(o->parent(), {1.f, 1.f}) -
                               engine::localToScreen(o->parent(), {0.f, 0.f});
        for (int i = 0; i < 2; ++i) {
            if (bounds.size[i] <= 0.f || std::abs(unit[i]) < 1e-6f) continue;
            const float margin = kEdgeMargin * std::abs(unit[i]);
            const float lo = bounds.min[i] + margin - own.min[i];
            const float hi = bounds.max()[i] - margin - own.max()[i];
            // Clamping 0 gives the smallest shift: with lo 15 and hi 300 it is 15, with lo -40 it
            // is none.
            if (lo <= hi) at[i] += std::clamp(0.f, lo, hi) / unit[i];
        }
    }
    o->transform().setLocalPosition({std::round(at.x), std::round(at.y), 0.f});
}

}  // namespace kissa
