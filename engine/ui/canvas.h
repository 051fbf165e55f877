#pragma once
// The root of a UI tree. A root canvas (no canvas above it) covers the screen:
// its rect is the screen size divided by the scale factor of its CanvasScaler,
// and it is placed so that world coordinates of everything below it are screen
// pixels (origin bottom-left, y up). Root canvases draw, and take taps, in
// order of sortOrder, then hierarchy order; a canvas nested in another is part
// of its parent's tree and its sortOrder is not used.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas : public Component {
    KISSA_COMPONENT(Canvas, Component)
public:
    int m_sortOrder = 0;

    static void bind(Binder<Canvas>& b) { b.setting("sortOrder", &Canvas::m_sortOrder); }

    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order) { m_sortOrder = order; }
    bool isRootCanvas() const;
    // Canvas units to screen pixels (1 without a scaler).
    float scaleFactor() const { return scale_; }
    // Sizes and places the root rect for the current screen (nested canvases are left alone).
    void refresh();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    float scale_ = 1.f;
};

// The root canvas an object belongs to (nullptr when it is not in one).
Canvas* rootCanvasOf(const SceneObject* obj);

}  // namespace engine
