/*
 * Turns the configured shape name and colours into a shape kind and a material when the component
 * awakes. The private material is made there only if a configured colour differs from the shared
 * one. Later writes to the colour fields do not reach the material through this code.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace engine {

KISSA_REGISTER(ShapeRenderer)

namespace {
// The order must match ShapeKind, since parsing casts the index to the enum: "sphere" at index 2
// becomes ShapeKind::Sphere.
constexpr std::string_view kNames[] = {"box", "quad", "sphere", "cylinder", "plane"};
}

std::optional<ShapeKind> parseShapeKind(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (lower == kNames[i]) return ShapeKind(i);
    return std::nullopt;
}

std::string_view shapeKindName(ShapeKind k) {
    size_t i = size_t(k);
    return i < std::size(kNames) ? kNames[i] : "box";
}

void ShapeRenderer::setShape(ShapeKind k) {
    shape_ = k;
    shapeName_ = std::string(shapeKindName(k));
}

glm::vec4 ShapeRenderer::emissionColor() const {
    const Material& m = sharedMaterial();
    return m.hasColor(Material::kEmissionColor) ? m.getColor(Material::kEmissionColor)
                                                : glm::vec4(0, 0, 0, 1);
}

void ShapeRenderer::awake() {
    if (auto k = parseShapeKind(shapeName_)) {
        shape_ = *k;
    } else {
        Log::error("ShapeRenderer on \"" + gameObject()->path() + "\": unknown shape \"" + shapeName_ +
                   "\", drawn as a box");
        // Resets the name along with the kind, so shapeName_ and shape_ agree afterwards.
        setShape(ShapeKind::Box);
    }
    // Objects that keep the shared material's look keep sharing it.
    const Material& shared = sharedMaterial();
    glm::vec4 c = color_.toFloat();
    glm::vec4 e = emission_.toFloat();
    // Falls back to opaque black, as emissionColor() does, so a shared material without emission
    // matches the default setting and forces no copy.
    glm::vec4 sharedEmission = shared.hasColor(Material::kEmissionColor)
                                   ? shared.getColor(Material::kEmissionColor)
                                   : glm::vec4(0, 0, 0, 1);
    if (shared.getColor(Material::kColor) != c || sharedEmission != e) {
        Material& own = material();
        own.setColor(Material::kColor, c);
        own.setColor(Material::kEmissionColor, e);
    }
}

}  // namespace engine
