/*
 * Keeps a value within a range and tells listeners when it changes. Pointer drags become a
 * fraction of the rect's width and pass through setNormalizedValue() to setValue(), the one path
 * that notifies.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

KISSA_REGISTER(Slider)

void Slider::awake() {
    transform().makeRect();
    m_value = clampToRange(m_value);
}

float Slider::clampToRange(float v) const {
    // Content may give the range either way round; a NaN becomes the lower end.
    float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

void Slider::setValueWithoutNotify(float v) {
    m_value = clampToRange(v);
}

void Slider::setRange(float minValue, float maxValue) {
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_value = clampToRange(m_value);
}

void Slider::setValue(float v) {
    float next = clampToRange(v);
    // An unchanged value ends here, so a handler that sets the same value again does not recurse.
    if (next == m_value) return;
    m_value = next;
    // A call or handler may destroy the slider; the handle is tested before each function runs.
    Handle<Component> self = handle();
    invokeUiCalls(m_onValueChanged, gameObject(), "onValueChanged", Arg(next));
    // A copy, because a handler may add handlers while the loop runs.
    const auto copy = changeFns_;
    for (auto& fn : copy) {
        if (!self) return;
        if (fn) fn(next);
    }
}

float Slider::normalizedValue() const {
    float span = m_maxValue - m_minValue;
    // Also holds for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return span == 0.f ? 0.f : (m_value - m_minValue) / span;
}

void Slider::setNormalizedValue(float t) {
    setValue(m_minValue + std::clamp(t, 0.f, 1.f) * (m_maxValue - m_minValue));
}

void Slider::dragTo(glm::vec2 screenPoint) {
    if (!m_interactable || !isActiveAndEnabled()) return;
    glm::vec2 local;
    if (!screenToLocal(gameObject(), screenPoint, local)) return;
    Rect r = transform().rect();
    if (r.size.x <= 0.f) return;
    setNormalizedValue((local.x - r.min.x) / r.size.x);
}

}  // namespace engine
