#pragma once
// A light for the room's simple shading: "directional" shines along the object's
// forward axis, "point" from the object's position out to `range`.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
    KISSA_COMPONENT(Light, Component)
public:
    std::string typeName_ = "directional";
    Color32 color_{255, 255, 255, 255};
    float intensity_ = 1.f;
    float range_ = 10.f;

    static void bind(Binder<Light>& b) {
        b.setting("lightType", &Light::typeName_);
        b.setting("color", &Light::color_);
        b.setting("intensity", &Light::intensity_);
        b.setting("range", &Light::range_);
    }

    LightType type() const { return type_; }
    void setType(LightType t);
    glm::vec4 color() const { return color_.toFloat(); }
    void setColor(Color32 c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float v) { intensity_ = v < 0.f ? 0.f : v; }
    float range() const { return range_; }

protected:
    void awake() override;

private:
    LightType type_ = LightType::Directional;
};

}  // namespace engine
