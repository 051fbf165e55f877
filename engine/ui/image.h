#pragma once
// A picture on a canvas: a sprite tinted by a colour. With raycastTarget on, its
// rectangle catches taps (and blocks whatever lies below it); alpha plays no part.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_color.h"

namespace engine {

class Image : public Component {
    KISSA_COMPONENT(Image, Component)
public:
    SpriteRef m_sprite;
    UiColor m_color;
    bool m_raycastTarget = true;

    static void bind(Binder<Image>& b) {
        b.setting("sprite", &Image::m_sprite);
        b.setting("color", &Image::m_color);
        b.setting("raycastTarget", &Image::m_raycastTarget);
    }

    glm::vec4 color() const { return m_color.value; }
    void setColor(const glm::vec4& c) { m_color.value = c; }
    float alpha() const { return m_color.value.a; }
    void setAlpha(float a) { m_color.value.a = a; }
    const SpriteRef& sprite() const { return m_sprite; }
    void setSprite(SpriteRef s) { m_sprite = std::move(s); }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }

protected:
    void awake() override { transform().makeRect(); }
};

}  // namespace engine
