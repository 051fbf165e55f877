#pragma once
// A picture drawn in the room on a flat rectangle of `size` world units, tinted by `color`.
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
    KISSA_COMPONENT(SpriteRenderer, Renderer)
public:
    SpriteRef sprite_;
    Color32 color_{255, 255, 255, 255};
    glm::vec2 size_{1.f, 1.f};

    static void bind(Binder<SpriteRenderer>& b) {
        b.setting("sprite", &SpriteRenderer::sprite_);
        b.setting("color", &SpriteRenderer::color_);
        b.setting("size", &SpriteRenderer::size_);
    }

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s) { sprite_ = std::move(s); }
    glm::vec4 color() const { return color_.toFloat(); }
    void setColor(Color32 c) { color_ = c; }
    void setColor(const glm::vec4& c);
    const glm::vec2& size() const { return size_; }
    void setSize(const glm::vec2& s) { size_ = s; }
};

}  // namespace engine
