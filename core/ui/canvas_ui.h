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

// The aspect-class layouts write their positions for a 540 x 960 reference canvas. Our UI
// canvas may be drawn at another reference size (the built-in one is 1080 x 1920), so those
// positions are scaled by this factor: the canvas's reference height over 960, or 1 when it
// has no scaler. Without it a tall screen's arrows and item bar land mid-screen, over the
// lock buttons and tap areas.
inline constexpr float kLayoutReferenceHeight = 960.f;
float LayoutUnitScale(const engine::SceneObject* canvasUI);

}  // namespace kissa
