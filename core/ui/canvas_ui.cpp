#include "core/ui/canvas_ui.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

engine::SceneObject* FindCanvasUI(const engine::SceneObject* from) {
    for (engine::SceneObject* o = from ? from->parent() : nullptr; o; o = o->parent())
        if (o->compareTag("CanvasUI")) return o;
    return engine::world().findWithTag("CanvasUI");
}

}  // namespace kissa
