/*
 * Builds a camera's left-handed view and projection matrices and picks the main camera. The
 * matrices are computed afresh on each call from the transform, the settings and the screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

KISSA_REGISTER(Camera)

void Camera::setFieldOfView(float degrees) {
    // A tween overshooting past 0 or 180 would flip the picture; keep it drawable.
    fieldOfView_ = std::clamp(degrees, 1.f, 179.f);
}

bool Camera::sees(const Renderer& r) const {
    return cullingMask_.empty() || r.layer_ == cullingMask_;
}

float Camera::aspect() {
    glm::ivec2 s = screenSize();
    return s.y > 0 ? float(s.x) / float(s.y) : 1.f;
}

glm::mat4 Camera::projectionMatrix() const {
    // Settings are bound straight to the fields, so the limits are applied again here. Far stays
    // beyond near to avoid dividing by zero: near 0.3 with far 0.1 gives about 0.3003.
    float n = std::max(near_, 1e-4f);
    float f = std::max(far_, n * 1.001f);
    return glm::perspectiveLH(glm::radians(std::clamp(fieldOfView_, 1.f, 179.f)), aspect(), n, f);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    glm::vec3 p = t.position();
    return glm::lookAtLH(p, p + t.forward(), t.up());
}

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    for (SceneObject* o : world().findAllWithTag("MainCamera")) {
        // A disabled camera is skipped and the search goes on.
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

}  // namespace engine
