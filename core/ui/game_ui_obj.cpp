/*
 * Moves the parts of the game screen to places that suit the screen's ratio class. awake looks the
 * parts up once below the UI root and keeps handles; SetInitGameScreen then reads the aspect flags
 * of ApplicationController and writes the positions. With empty handles it moves nothing, so awake
 * has to come first. A screen of no listed class keeps the layout of the content.
 */
#include "core/ui/game_ui_obj.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/ui/canvas_ui.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(GameUIObj)

namespace {

using AC = ApplicationController;

void place(const engine::ObjectHandle& h, float x, float y, float scale) {
    if (engine::SceneObject* o = h.get()) o->transform().setLocalPosition({x * scale, y * scale, 0.f});
}

}  // namespace

void GameUIObj::awake() {
    engine::SceneObject* canvasUI = FindCanvasUI(gameObject());
    if (!canvasUI) {
        engine::Log::error("GameUIObj: no object tagged \"CanvasUI\"");
        return;
    }
    auto find = [canvasUI](const char* path) {
        engine::SceneObject* o = canvasUI->find(path);
        // Each missing path is logged by itself and the others are still looked up.
        if (!o) engine::Log::error(std::string("GameUIObj: no \"CanvasUI/") + path + "\"");
        return engine::ObjectHandle(o);
    };
    m_MenuObj = find("GameUIObj/GameUICanvas/MenuObj");
    m_MoveButtonObj = find("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj");
    m_ItemObj = find("GameUIObj/GameUIItemCanvas/ItemObj");
    m_MenuButtonObj = find("GameUIObj/GameUICanvas/MenuObj/MenuButton");
    m_HintButtonObj = find("GameUIObj/GameUICanvas/MenuObj/HintButton");
    m_LockImageObj = find("GameUIObj/GameUICanvas/LockImageObj");
}

void GameUIObj::SetInitGameScreen() {
    // On a canvas of reference height 1920 the factor is 2, so 468 below becomes 936.
    const float k = LayoutUnitScale(FindCanvasUI(gameObject()));
    if (AC::onAspect34 || AC::onAspect4159) {
        // Inside the screen: a 41:59 canvas is narrower than the 3:4 one these were written for.
        engine::SceneObject* screen = m_MenuObj.get() ? m_MenuObj.get()->parent() : nullptr;
        // The bounds are the parent of the menu group, an ancestor of both buttons; without it
        // they are placed unbounded.
        PlaceInside(m_MenuButtonObj.get(), glm::vec2(-310.f, 0.f) * k, screen);
        PlaceInside(m_HintButtonObj.get(), glm::vec2(210.f, 0.f) * k, screen);
    } else if (AC::onAspect919 || AC::onAspect12) {
        place(m_MenuObj, 0.f, 468.f, k);
        place(m_LockImageObj, 0.f, 468.f, k);
        place(m_MoveButtonObj, 0.f, -320.f, k);
        place(m_ItemObj, 0.f, -428.f, k);
    }
}

}  // namespace kissa
