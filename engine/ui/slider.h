#pragma once
// A horizontal slider between minValue and maxValue. The value is always kept
// inside the range; every change runs onValueChanged (calls get the new value as
// their argument unless they set their own) and the code handlers. Pressing or
// dragging sets the value from the pointer's place along the slider's rect.
#include <functional>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_call.h"

namespace engine {

class Slider : public Component {
    KISSA_COMPONENT(Slider, Component)
public:
    float m_value = 0.f;
    float m_minValue = 0.f;
    float m_maxValue = 1.f;
    bool m_interactable = true;
    std::vector<UiCall> m_onValueChanged;

    static void bind(Binder<Slider>& b) {
        b.setting("value", &Slider::m_value);
        b.setting("minValue", &Slider::m_minValue);
        b.setting("maxValue", &Slider::m_maxValue);
        b.setting("interactable", &Slider::m_interactable);
        b.setting("onValueChanged", &Slider::m_onValueChanged);
        b.message("SetValue", &Slider::setValue);
    }

    float value() const { return m_value; }
    void setValue(float v);
    // Sets the value (clamped) without running the change handlers.
    void setValueWithoutNotify(float v);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    // The range; the value is clamped into it without notifying.
    void setRange(float minValue, float maxValue);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }

    void addOnValueChanged(std::function<void(float)> fn) { changeFns_.push_back(std::move(fn)); }

    // From the pointer (ignored while not interactable).
    void dragTo(glm::vec2 screenPoint);

protected:
    void awake() override;

private:
    float clampToRange(float v) const;
    std::vector<std::function<void(float)>> changeFns_;
};

}  // namespace engine
