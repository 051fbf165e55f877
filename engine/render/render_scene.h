#pragma once
// What a backend draws this frame, gathered from the world: cameras in draw
// order (depth, then scene order), visible renderers and lights in scene order.
// The pointers are good for the current frame only.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

class World;

struct RenderScene {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
};

RenderScene collectRenderScene(const World& w);

}  // namespace engine
