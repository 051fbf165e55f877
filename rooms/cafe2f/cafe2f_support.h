#pragma once
// Small helpers of the upstairs room's scripts: show, hide and destroy through kept handles,
// each a no-op on an empty one.
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa::cafe2f {

inline void Show(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

// Destroys the object (at the end of the frame) and empties the handle.
inline void Destroy(engine::ObjectHandle& h) {
    if (engine::SceneObject* o = h.get()) engine::world().destroy(o);
    h.reset();
}

inline engine::ObjectHandle HandleOf(const engine::SceneObject* o) {
    return o ? o->handle() : engine::ObjectHandle();
}

}  // namespace kissa::cafe2f
