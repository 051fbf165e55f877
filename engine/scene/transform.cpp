/*
 * Computes placement on demand by walking up the parents; no world matrix is cached, so a change
 * to a parent shows at the next read. Rect objects derive local x and y from the parent's
 * rectangle, the anchors and the pivot, unless a root size is set, in which case the stored
 * position is used. World setters undo the parent's placement and store local values.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

namespace {
// Maps -90 to 270. The last check turns values within 0.0001 of 360 into 0, so a tiny negative
// angle from rounding reads as 0 and not as almost a full turn.
float wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 360.f - 1e-4f) a = 0.f;
    return a;
}
}  // namespace

glm::quat quatFromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from it.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        // Both arguments carry the same factor cos(x), which is positive here, so it cancels in
        // atan2. Near 90 degrees of pitch it vanishes, hence the other branch.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold everything into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Rect Transform::rect() const {
    glm::vec2 size(0.f);
    glm::vec2 pivot(0.5f);
    if (rootSize_) {
        size = *rootSize_;
        if (rect_) pivot = rect_->pivot;
    } else if (rect_) {
        pivot = rect_->pivot;
        size = rect_->sizeDelta;
        SceneObject* p = owner_->parent();
        // The span between the anchors is added to sizeDelta: under a parent 800 wide, anchors 0
        // and 1 with sizeDelta -20 give 780. Equal anchors leave sizeDelta as the size.
        if (p && p->transform().isRect()) size += (rect_->anchorMax - rect_->anchorMin) * p->transform().rect().size;
    }
    return {-pivot * size, size};
}

glm::vec2 Transform::anchorReference() const {
    SceneObject* p = owner_->parent();
    if (!rect_ || rootSize_ || !p || !p->transform().isRect()) return glm::vec2(0.f);
    Rect pr = p->transform().rect();
    // The pivot picks a point between the anchors: 0.25 and 0.75 with pivot 0.5 give 0.5, which on
    // a parent running from -400 to 400 is 0.
    glm::vec2 a = rect_->anchorMin + (rect_->anchorMax - rect_->anchorMin) * rect_->pivot;
    return pr.min + a * pr.size;
}

glm::vec3 Transform::localPosition() const {
    if (!rect_ || rootSize_) return localPosition_;
    glm::vec2 xy = anchorReference() + rect_->anchoredPosition;
    return {xy.x, xy.y, localPosition_.z};
}

void Transform::setLocalPosition(const glm::vec3& p) {
    if (!rect_ || rootSize_) {
        localPosition_ = p;
        return;
    }
    // Inverse of localPosition(), so reading back returns the position that was set.
    rect_->anchoredPosition = glm::vec2(p) - anchorReference();
    localPosition_.z = p.z;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::worldMatrix() const {
    glm::mat4 m = localMatrix();
    for (SceneObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

glm::vec3 Transform::position() const {
    SceneObject* p = owner_->parent();
    if (!p) return localPosition();
    return glm::vec3(p->transform().worldMatrix() * glm::vec4(localPosition(), 1.f));
}

void Transform::setPosition(const glm::vec3& w) {
    SceneObject* p = owner_->parent();
    if (!p) return setLocalPosition(w);
    setLocalPosition(glm::vec3(glm::inverse(p->transform().worldMatrix()) * glm::vec4(w, 1.f)));
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (SceneObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation_ * q;
    return q;
}

void Transform::setRotation(const glm::quat& q) {
    SceneObject* p = owner_->parent();
    if (!p) return setLocalRotation(q);
    setLocalRotation(glm::inverse(p->transform().rotation()) * q);
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    // Multiplies scales axis by axis and leaves rotation out, so a rotated child of an unevenly
    // scaled parent gets an approximation.
    for (SceneObject* p = owner_->parent(); p; p = p->parent()) s *= p->transform().localScale_;
    return s;
}

}  // namespace engine
