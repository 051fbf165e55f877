#pragma once
// A camera: vertical field of view in degrees, clip planes, draw order (depth).
// Camera::main() is the first enabled camera on an active object tagged "MainCamera".
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

class Camera : public Component {
    KISSA_COMPONENT(Camera, Component)
public:
    float fieldOfView_ = 60.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    int depth_ = 0;
    std::string cullingMask_;  // layer name; "" draws everything
    Color32 clearColor_{49, 77, 121, 255};

    static void bind(Binder<Camera>& b) {
        b.setting("fieldOfView", &Camera::fieldOfView_);
        b.setting("near", &Camera::near_);
        b.setting("far", &Camera::far_);
        b.setting("depth", &Camera::depth_);
        b.setting("cullingMask", &Camera::cullingMask_);
        b.setting("clearColor", &Camera::clearColor_);
    }

    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClip() const { return near_; }
    void setNearClip(float v) { near_ = v; }
    float farClip() const { return far_; }
    void setFarClip(float v) { far_ = v; }
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    const std::string& cullingMask() const { return cullingMask_; }
    void setCullingMask(std::string layer) { cullingMask_ = std::move(layer); }
    Color32 clearColor() const { return clearColor_; }
    void setClearColor(Color32 c) { clearColor_ = c; }

    // An empty mask sees every layer; otherwise only renderers of that layer.
    bool sees(const Renderer& r) const;

    // Width / height of the screen.
    static float aspect();
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewMatrix() const;

    // The first enabled camera on an active object tagged "MainCamera" in the current world.
    static Camera* main();
};

}  // namespace engine
