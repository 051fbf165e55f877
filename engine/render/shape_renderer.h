#pragma once
// A simple shape drawn with a material: the room's furniture, boxes and panels.
// "color" and "emission" start the material's "_Color" and "_EmissionColor";
// when they differ from the shared material's values the object gets its own copy.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"

namespace engine {

enum class ShapeKind { Box, Quad, Sphere, Cylinder, Plane };

// "box", "quad", "sphere", "cylinder", "plane" (any case); nullopt for anything else.
std::optional<ShapeKind> parseShapeKind(std::string_view name);
std::string_view shapeKindName(ShapeKind k);

class ShapeRenderer : public Renderer {
    KISSA_COMPONENT(ShapeRenderer, Renderer)
public:
    std::string shapeName_ = "box";
    glm::vec3 size_{1.f, 1.f, 1.f};
    Color32 color_{255, 255, 255, 255};
    Color32 emission_{0, 0, 0, 255};

    static void bind(Binder<ShapeRenderer>& b) {
        b.setting("shape", &ShapeRenderer::shapeName_);
        b.setting("size", &ShapeRenderer::size_);
        b.setting("color", &ShapeRenderer::color_);
        b.setting("emission", &ShapeRenderer::emission_);
    }

    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind k);
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& s) { size_ = s; }
    // The drawn material's "_EmissionColor"; black when it has none (getColor would say white).
    glm::vec4 emissionColor() const;

protected:
    void awake() override;

private:
    ShapeKind shape_ = ShapeKind::Box;
};

}  // namespace engine
