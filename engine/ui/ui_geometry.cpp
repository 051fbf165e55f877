/*
 * Converts points between an object's rect space and screen pixels through its world matrix, and
 * builds the hit check and the screen bounds on that. screenRectOf refreshes the layout first; the
 * other functions take the transforms as they stand, so a caller that needs the current layout
 * must refresh beforehand.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace engine {

glm::vec2 localToScreen(const SceneObject* obj, glm::vec2 local) {
    return glm::vec2(obj->transform().worldMatrix() * glm::vec4(local, 0.f, 1.f));
}

bool screenToLocal(const SceneObject* obj, glm::vec2 screenPoint, glm::vec2& local) {
    // Project the object's plane onto the screen along z and solve
    // origin + a * xAxis + b * yAxis = point in x and y (a z scale of 0 changes nothing).
    glm::mat4 m = obj->transform().worldMatrix();
    glm::vec2 o(m[3]), u(m[0]), v(m[1]);
    float det = u.x * v.y - u.y * v.x;
    // The limit grows with both axis lengths, so it measures the angle between the projected axes
    // and not their size: a very small but square object still passes.
    if (!std::isfinite(det) || std::fabs(det) <= 1e-6f * glm::length(u) * glm::length(v) || det == 0.f)
        return false;
    glm::vec2 d = screenPoint - o;
    // Cramer's rule. With o = (10, 10), u = (2, 0), v = (0, 2) and the point (14, 16), d is (4,
    // 6), det is 4 and local becomes (2, 3).
    local = {(d.x * v.y - d.y * v.x) / det, (u.x * d.y - u.y * d.x) / det};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool rectHoldsScreenPoint(const SceneObject* obj, glm::vec2 screenPoint) {
    if (!obj->transform().isRect()) return false;
    glm::vec2 local;
    return screenToLocal(obj, screenPoint, local) && obj->transform().rect().contains(local);
}

Rect screenRectOf(SceneObject* obj) {
    if (!obj) return {};
    if (UiSystem* ui = uiSystemIf()) ui->refresh();
    if (!obj->transform().isRect()) return {glm::vec2(obj->transform().position()), glm::vec2(0.f)};
    Rect r = obj->transform().rect();
    glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
    // Starts inside out, so the first corner sets both bounds.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (glm::vec2 c : corners) {
        glm::vec2 s = localToScreen(obj, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo, hi - lo};
}

}  // namespace engine
