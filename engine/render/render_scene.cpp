/*
 * Walks the world's objects once and sorts their enabled components into cameras, renderers and
 * lights, passing over objects that are inactive in the hierarchy.
 */
#include "engine/render/render_scene.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

RenderScene collectRenderScene(const World& w) {
    RenderScene out;
    w.forEachObject([&](SceneObject* o) {
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* cam = dynamic_cast<Camera*>(c.get()))
                out.cameras.push_back(cam);
            else if (auto* r = dynamic_cast<Renderer*>(c.get()))
                out.renderers.push_back(r);
            else if (auto* l = dynamic_cast<Light*>(c.get()))
                out.lights.push_back(l);
        }
    });
    // Stability keeps cameras of equal depth in visiting order: depths 1, 0, 1 become 0, then the
    // two 1s as found.
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

}  // namespace engine
