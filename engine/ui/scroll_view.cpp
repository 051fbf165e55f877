/*
 * Lays the content's active children out in a row, sizes the content to fit and shifts it sideways
 * within its viewport. The normalized position is the state that lasts; applyScroll() derives the
 * content's offset from it after a layout, a drag or a direct set. The component is registered
 * with the UiSystem while enabled.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace engine {

KISSA_REGISTER(ScrollView)

void ScrollView::awake() {
    transform().makeRect();
}

void ScrollView::onEnable() {
    world().service<UiSystem>().add(this);
    layout();
}

void ScrollView::onDisable() {
    if (UiSystem* ui = uiSystemIf()) ui->remove(this);
}

void ScrollView::setContent(SceneObject* c) {
    m_content.target = ObjectHandle(c);
    m_content.path = c ? c->name() : std::string();
}

void ScrollView::setHorizontalNormalizedPosition(float t) {
    // NaN is tested first because clamp would let it through.
    m_horizontalNormalizedPosition = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
    applyScroll();
}

float ScrollView::viewportWidth() const {
    SceneObject* c = content();
    // The content's parent is the viewport; without content or parent, the scroll view's own
    // object stands in.
    SceneObject* viewport = c && c->parent() ? c->parent() : gameObject();
    return viewport->transform().rect().size.x;
}

float ScrollView::scrollRange() const {
    SceneObject* c = content();
    if (!c) return 0.f;
    return std::max(0.f, c->transform().rect().size.x - viewportWidth());
}

void ScrollView::dragBy(glm::vec2 screenDelta) {
    SceneObject* c = content();
    float range = scrollRange();
    if (!c || range <= 0.f) return;
    // Pixels to the viewport's units.
    float unit = c->parent() ? c->parent()->transform().lossyScale().x : 1.f;
    if (unit == 0.f) return;
    // Dragging right lowers the position: at scale 2 and range 400, 80 pixels are 40 units, so it
    // drops by 0.1.
    setHorizontalNormalizedPosition(m_horizontalNormalizedPosition - screenDelta.x / unit / range);
}

void ScrollView::layout() {
    SceneObject* c = content();
    if (!c) return;
    Transform& ct = c->transform();
    ct.makeRect();
    const float left = m_padding.x, right = m_padding.y, top = m_padding.z, bottom = m_padding.w;
    float x = left;
    int placed = 0;
    for (auto& childPtr : c->children()) {
        SceneObject* ch = childPtr.get();
        if (!ch->activeSelf() || ch->pendingDestroy()) continue;  // a destroyed cell leaves at once
        Transform& t = ch->transform();
        // Keep the child's current size, then pin it to the content's left edge.
        glm::vec2 size = t.rect().size;
        RectData& r = t.rectData();
        float w = m_childWidth > 0.f ? m_childWidth : size.x;
        // Spacing goes before each placed child but the first, so none trails the last one.
        if (placed > 0) x += m_spacing;
        r.anchorMin.x = r.anchorMax.x = 0.f;
        r.sizeDelta.x = w;
        // The position is that of the pivot: a left edge at 10, width 100 and pivot 0.5 give 60.
        r.anchoredPosition.x = x + r.pivot.x * w;
        if (r.anchorMin.y != r.anchorMax.y) {
            r.anchorMin.y = 0.f;
            r.anchorMax.y = 1.f;
            r.sizeDelta.y = -(top + bottom);
            // With top 20, bottom 10 and pivot 0.5 the size delta is -30 and this is -5, which
            // leaves 10 below and 20 above.
            r.anchoredPosition.y = bottom - r.pivot.y * (top + bottom);
        } else {
            r.anchorMin.y = r.anchorMax.y = 1.f;
            r.sizeDelta.y = size.y;
            // Measured down from the top edge: top 10, height 40 and pivot 0.5 give -30.
            r.anchoredPosition.y = -top - (1.f - r.pivot.y) * size.y;
        }
        x += w;
        ++placed;
    }
    float width = x + right;
    // The content's own anchors may stretch it with the viewport: size it so the rect is `width`.
    RectData& cr = ct.rectData();
    float stretch = 0.f;
    if (SceneObject* p = c->parent(); p && p->transform().isRect())
        stretch = (cr.anchorMax.x - cr.anchorMin.x) * p->transform().rect().size.x;
    // Anchors from 0 to 1 in a parent 500 wide already give 500, so a width of 800 needs a delta
    // of 300.
    cr.sizeDelta.x = width - stretch;
    // Comes after the sizing, since the scroll range is read from the content's new width.
    applyScroll();
}

void ScrollView::applyScroll() {
    SceneObject* c = content();
    if (!c || !c->transform().isRect()) return;
    SceneObject* viewport = c->parent() ? c->parent() : gameObject();
    Transform& ct = c->transform();
    float viewLeft = viewport->transform().rect().min.x;
    float wantLeft = viewLeft - m_horizontalNormalizedPosition * scrollRange();
    float haveLeft = ct.localPosition().x + ct.rect().min.x;
    // Shifting by the difference works for whatever anchors and pivot the content has. At position
    // 0.25 and range 400 its left edge ends 100 units left of the viewport's.
    ct.rectData().anchoredPosition.x += wantLeft - haveLeft;
}

}  // namespace engine
