#pragma once
// A horizontal strip that scrolls. Its content object's active children are laid
// out left to right in child order (inactive ones take no room): padding left,
// child, spacing, child, ..., padding right; the content's width becomes exactly
// that. Children are placed from the top by padding top (a child stretched
// vertically fills the height between padding top and bottom). The content's
// parent is the viewport; scrolling moves the content within it.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {

class ScrollView : public Component {
    KISSA_COMPONENT(ScrollView, Component)
public:
    ObjectRef m_content;
    float m_spacing = 0.f;
    glm::vec4 m_padding{0.f};  // left, right, top, bottom
    float m_childWidth = 0.f;  // > 0: every child gets this width; else each keeps its own
    float m_horizontalNormalizedPosition = 0.f;

    static void bind(Binder<ScrollView>& b) {
        b.setting("content", &ScrollView::m_content);
        b.setting("spacing", &ScrollView::m_spacing);
        b.setting("padding", &ScrollView::m_padding);
        b.setting("childWidth", &ScrollView::m_childWidth);
        b.setting("horizontalNormalizedPosition", &ScrollView::m_horizontalNormalizedPosition);
    }

    SceneObject* content() const { return m_content.get(); }
    void setContent(SceneObject* c);
    // 0: content's left edge at the viewport's left; 1: its right edge at the viewport's right.
    float horizontalNormalizedPosition() const { return m_horizontalNormalizedPosition; }
    void setHorizontalNormalizedPosition(float t);
    // Content width minus viewport width (0 when everything fits).
    float scrollRange() const;
    // Moves the content by a pointer drag of `screenDelta` pixels.
    void dragBy(glm::vec2 screenDelta);

    // Places the children, sizes the content and applies the scroll position.
    // Runs each frame; call it to see the result at once.
    void layout();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    float viewportWidth() const;
    void applyScroll();
};

}  // namespace engine
