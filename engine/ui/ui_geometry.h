#pragma once
// Where UI objects are on the screen. World coordinates of a canvas's objects
// are screen pixels (origin bottom-left, y up), so these go through world matrices.
#include <glm/glm.hpp>

#include "engine/scene/transform.h"

namespace engine {

class SceneObject;

// The axis-aligned screen rectangle around the object's rect (rotation and scale
// included). An object without rect data gives an empty rect at its position.
Rect screenRectOf(SceneObject* obj);
// The screen point of a point in the object's own rect space.
glm::vec2 localToScreen(const SceneObject* obj, glm::vec2 local);
// The point in the object's own rect space under a screen point (looking along +z).
// False when the object is edge-on or collapsed (scale 0), which nothing can hit.
bool screenToLocal(const SceneObject* obj, glm::vec2 screenPoint, glm::vec2& local);
// Whether the object's rect holds the screen point.
bool rectHoldsScreenPoint(const SceneObject* obj, glm::vec2 screenPoint);

}  // namespace engine
