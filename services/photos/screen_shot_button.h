#pragma once
// The camera button of the game screen's photo group, and the group itself.
//   - ScreenShotButton: its tap (bound in the content) sends "OnScreenShotButton" to the
//     photo manager (tag "ScreenShotController"), which opens the notebook or the gate board.
//   - GameScreenShotCanvas: each time the group becomes active, its child "ScreenShotButton"
//     is put where the screen's shape wants it: (310, 418) on 3:4 and 41:59 screens, (260, 468)
//     on 9:19 and 1:2 screens, (260, 418) on every other. These are 540 x 960 layout units,
//     scaled into our canvas by LayoutUnitScale like the rest of the game screen's layout. The
//     button keeps the top right corner: where a place would push it past the canvas's edge
//     (every 9:16-wide canvas, whose half-width is 540 units), it is pulled in to kEdgeMargin
//     from the edge (PlaceInside). The hint button's template place sits to its left, so the
//     row reads "Menu", "Hint", "Photo" at every shape.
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
