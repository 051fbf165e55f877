#pragma once
// Lays the game screen out for the screen's aspect class ("SetInitGameScreen", on every
// entry into play). Positions are absolute, so repeating it changes nothing.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class GameUIObj : public engine::Component {
    KISSA_COMPONENT(GameUIObj, engine::Component)
public:
    // Found when created, below the object tagged "CanvasUI".
    engine::ObjectHandle m_MenuObj;
    engine::ObjectHandle m_MoveButtonObj;
    engine::ObjectHandle m_ItemObj;
    engine::ObjectHandle m_MenuButtonObj;
    engine::ObjectHandle m_HintButtonObj;
    engine::ObjectHandle m_LockImageObj;

    static void bind(engine::Binder<GameUIObj>& b) {
        b.message("SetInitGameScreen", &GameUIObj::SetInitGameScreen);
    }

    void SetInitGameScreen();

protected:
    void awake() override;
};

}  // namespace kissa
