/*
 * Fits root canvases to the screen, when they are enabled and on each refresh(), and finds the
 * root canvas above an object.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace engine {

KISSA_REGISTER(Canvas)

Canvas* rootCanvasOf(const SceneObject* obj) {
    Canvas* found = nullptr;
    // Does not stop at the first hit: each canvas higher up replaces found, so the outermost one
    // wins.
    for (const SceneObject* o = obj; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

bool Canvas::isRootCanvas() const {
    for (SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::awake() {
    transform().makeRect();
}

void Canvas::onEnable() {
    world().service<UiSystem>().add(this);
    refresh();
}

void Canvas::onDisable() {
    if (UiSystem* ui = uiSystemIf()) ui->remove(this);
}

void Canvas::refresh() {
    if (!isRootCanvas()) return;
    glm::vec2 screen(screenSize());
    float s = 1.f;
    if (auto* scaler = gameObject()->getComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->scaleFor(screen);
    // Written as !(s > 0) so that NaN also falls back to 1.
    if (!(s > 0.f) || !std::isfinite(s)) s = 1.f;
    scale_ = s;

    Transform& t = transform();
    glm::vec2 pivot = t.rectData().pivot;
    // At scale 2, a 1920x1080 screen gives a 960x540 rect.
    t.setRootRectSize(screen / s);
    // The rect's lower-left corner sits on the screen's origin, one canvas unit is s pixels.
    glm::vec3 parentScale(1.f);
    if (SceneObject* p = gameObject()->parent()) parentScale = p->transform().lossyScale();
    auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : a; };
    t.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // Divides out the parent's scale so the canvas ends up at s in the world: s = 2 under a parent
    // of 4 gives 0.5.
    t.setLocalScale({safeDiv(s, parentScale.x), safeDiv(s, parentScale.y), safeDiv(1.f, parentScale.z)});
    // The position is the pivot's: 0.5, 0.5 on 1920x1080 lands on (960, 540).
    t.setPosition(glm::vec3(pivot * screen, 0.f));
}

}  // namespace engine
