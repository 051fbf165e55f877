#pragma once
// The root of the game's UI, the object tagged "CanvasUI".
namespace engine {
class SceneObject;
}

namespace kissa {

// The nearest ancestor of `from` tagged "CanvasUI" (so a UI object finds its root while the
// tree is still being created), else the active object with that tag; null (logged by the
// caller) when there is none.
engine::SceneObject* FindCanvasUI(const engine::SceneObject* from = nullptr);

}  // namespace kissa
