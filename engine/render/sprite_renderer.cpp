#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

KISSA_REGISTER(SpriteRenderer)

void SpriteRenderer::setColor(const glm::vec4& c) {
    auto byte = [](float v) {
        if (!std::isfinite(v)) v = 0.f;  // a NaN from a broken tween must not reach the cast
        return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    color_ = Color32{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
