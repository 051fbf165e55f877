#pragma once
// The root of the game's UI, the object tagged "CanvasUI".
#include <glm/glm.hpp>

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

// A corner button's layout place would push it past the edge of a narrow canvas (a 41:59 screen
// is narrower than the 3:4 one its place was written for), so it is pulled in to this many
// canvas units from the edge, the margin the 3:4 places leave.
inline constexpr float kEdgeMargin = 25.f;

// Puts `o` at `at` (its parent's units), moved the least that keeps its rect kEdgeMargin inside
// the rect of `area` (one of its ancestors) on each axis where it fits; whole units, so a canvas
// size a hair off its exact value does not move a place that fits.
void PlaceInside(engine::SceneObject* o, glm::vec2 at, engine::SceneObject* area);

}  // namespace kissa
