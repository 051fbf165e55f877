#pragma once
// How a root canvas scales with the screen, given the resolution the UI was laid out for.
//   MatchWidthOrHeight: blends (in log space) between matching the width (match 0) and the height (match 1);
//   Expand: the smaller of the two ratios, so the reference size fits inside the screen;
//   Shrink: the larger, so the reference size covers the screen.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
    KISSA_COMPONENT(CanvasScaler, Component)
public:
    glm::vec2 m_referenceResolution{800.f, 600.f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.f;

    static void bind(Binder<CanvasScaler>& b) {
        b.setting("referenceResolution", &CanvasScaler::m_referenceResolution);
        b.setting("screenMatchMode", &CanvasScaler::m_screenMatchMode);
        b.setting("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight);
    }

    glm::vec2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(glm::vec2 r);
    ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void setScreenMatchMode(ScreenMatchMode m);
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void setMatchWidthOrHeight(float m);

    // Canvas units to pixels for a screen of this size. A reference or screen size
    // that is not positive gives 1 (logged once per scaler).
    float scaleFor(glm::vec2 screen) const;

private:
    void changed();
    mutable bool warned_ = false;
};

}  // namespace engine
