#pragma once
// The camera button of the game screen's photo group, and the group itself.
//   - ScreenShotButton: its tap (bound in the content) sends "OnScreenShotButton" to the
//     photo manager (tag "ScreenShotController"), which opens the notebook or the gate board.
//   - GameScreenShotCanvas: each time the group becomes active, its child "ScreenShotButton"
//     is put where the screen's shape wants it: (310, 418) on 3:4 and 41:59 screens, (260, 468)
//     on 9:19 and 1:2 screens, (260, 418) on every other.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class ScreenShotButton : public engine::Component {
    KISSA_COMPONENT(ScreenShotButton, engine::Component)
public:
    static void bind(engine::Binder<ScreenShotButton>& b) {
        b.message("OnScreenShotButton", &ScreenShotButton::OnScreenShotButton);
    }
    void OnScreenShotButton();
};

class GameScreenShotCanvas : public engine::Component {
    KISSA_COMPONENT(GameScreenShotCanvas, engine::Component)
public:
    static void bind(engine::Binder<GameScreenShotCanvas>&) {}

protected:
    void onEnable() override;
};

}  // namespace kissa
