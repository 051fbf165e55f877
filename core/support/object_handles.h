#pragma once
// Small acts on objects held by handle or by a content reference. An empty handle (a missing or destroyed
// object) is left alone, so callers need no test of their own.
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

inline void SetActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

inline void SetActive(const engine::ObjectRef& ref, bool on) {
    SetActive(ref.target, on);
}

// Destroys the object (at the end of the frame) and empties the handle.
inline void DestroyAndForget(engine::ObjectHandle& h) {
    if (engine::SceneObject* o = h.get()) engine::world().destroy(o);
    h = {};
}

}  // namespace kissa
