/*
 * Works out a canvas's scale factor from the screen size and a reference resolution; its setters
 * refresh an active canvas on the same object at once.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

KISSA_REGISTER(CanvasScaler)

void CanvasScaler::setReferenceResolution(glm::vec2 r) {
    m_referenceResolution = r;
    changed();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode m) {
    m_screenMatchMode = m;
    changed();
}

void CanvasScaler::setMatchWidthOrHeight(float m) {
    m_matchWidthOrHeight = m;
    changed();
}

void CanvasScaler::changed() {
    if (!gameObject()) return;
    if (auto* c = gameObject()->getComponent<Canvas>(); c && c->isActiveAndEnabled()) c->refresh();
}

float CanvasScaler::scaleFor(glm::vec2 screen) const {
    glm::vec2 ref = m_referenceResolution;
    if (!(ref.x > 0.f && ref.y > 0.f) || !(screen.x > 0.f && screen.y > 0.f)) {
        // A screen without area also gives 1 but stays silent; only a bad reference warns, once
        // per component.
        if (!warned_ && !(ref.x > 0.f && ref.y > 0.f)) {
            warned_ = true;
            std::string where = gameObject() ? gameObject()->path() : std::string("?");
            Log::warning("CanvasScaler on " + where +
                         ": referenceResolution must be positive, using scale 1");
        }
        return 1.f;
    }
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (m_screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float m = std::clamp(m_matchWidthOrHeight, 0.f, 1.f);
    // Mixing logarithms treats doubling and halving as equal steps: sx = 2, sy = 0.5 and m = 0.5
    // give 1, where a plain average would give 1.25. m = 0 follows the width, 1 the height.
    return std::exp2(std::lerp(std::log2(sx), std::log2(sy), m));
}

}  // namespace engine
