#include "core/ui/canvas_ui.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"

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

}  // namespace kissa
