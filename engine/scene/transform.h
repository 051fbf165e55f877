#pragma once
// Placement of a scene object. Objects in a canvas also carry rect data
// (anchors, pivot, size, anchored position), like a UI rect transform.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

class SceneObject;

// Euler angles in degrees, applied Z then X then Y (yaw 0 looks along +Z,
// yaw 90 along +X, a positive pitch looks down).
glm::quat quatFromEuler(const glm::vec3& degrees);
// Angles in [0, 360).
glm::vec3 eulerFromQuat(const glm::quat& q);

struct RectData {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.f, 100.f};
    glm::vec2 anchoredPosition{0.f, 0.f};
};

// A rectangle in some local space.
struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    glm::vec3 localPosition() const;
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    glm::vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& e) { localRotation_ = quatFromEuler(e); }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) { localScale_ = s; }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const glm::vec3& e) { setRotation(quatFromEuler(e)); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;

    // Rect data (present on objects in a canvas).
    bool isRect() const { return rect_.has_value(); }
    void makeRect() {
        if (!rect_) rect_.emplace();
    }
    RectData& rectData() {
        makeRect();
        return *rect_;
    }
    const RectData* rectDataIf() const { return rect_ ? &*rect_ : nullptr; }
    glm::vec2 anchoredPosition() const { return rect_ ? rect_->anchoredPosition : glm::vec2(localPosition_); }
    void setAnchoredPosition(glm::vec2 p) { rectData().anchoredPosition = p; }
    glm::vec2 sizeDelta() const { return rect_ ? rect_->sizeDelta : glm::vec2(0); }
    void setSizeDelta(glm::vec2 s) { rectData().sizeDelta = s; }
    // The rectangle in this object's own space (pivot at the origin).
    Rect rect() const;
    // A canvas root's size is set by its scaler rather than by a parent.
    void setRootRectSize(glm::vec2 s) { rootSize_ = s; }

    SceneObject* owner() const { return owner_; }

private:
    glm::vec2 anchorReference() const;  // where anchoredPosition is measured from, in parent space

    SceneObject* owner_;
    glm::vec3 localPosition_{0.f};  // z (and x, y for non-rect objects)
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    std::optional<RectData> rect_;
    std::optional<glm::vec2> rootSize_;
};

}  // namespace engine
