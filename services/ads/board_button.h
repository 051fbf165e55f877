#pragma once
// How the advert and photo boards answer a button: ignored while the board is busy; otherwise
// "PlaySystemButtonTapSound", busy, a punch-scale of the tapped picture (vibrato 1,
// elasticity 0, 0.2 s), then the action when the punch ends. The action captures handles; a
// board destroyed meanwhile takes the punch, and the action, with it.
#include <functional>

namespace engine {
class SceneObject;
}

namespace kissa {

// False when the tap was ignored. Without a picture to punch the action runs at once.
bool BoardButtonTap(bool& busy, engine::SceneObject* picture, float punch, std::function<void()> action);
// An action that destroys the board (the object of `board`) if it still exists.
std::function<void()> CloseBoardAction(engine::SceneObject* board);

}  // namespace kissa
