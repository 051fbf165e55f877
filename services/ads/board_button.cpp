/*
 * Turns a tap into at most one action, run after the punch, using a busy flag that belongs to the
 * caller.
 */
#include "services/ads/board_button.h"

#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

bool BoardButtonTap(bool& busy, engine::SceneObject* picture, float punch, std::function<void()> action) {
    if (busy) return false;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    // Set before the punch so that a second tap within its 0.2 s is ignored. Nothing here clears
    // it, so a board that stays open has to do so itself.
    busy = true;
    if (!picture) {
        if (action) action();
        return true;
    }
    engine::tweens().punchScale(picture, glm::vec3(punch), 0.2, 1, 0.f).onComplete(std::move(action));
    return true;
}

std::function<void()> CloseBoardAction(engine::SceneObject* board) {
    // The handle is resolved when the action runs, so a board already destroyed by then is left
    // alone.
    return [self = board ? board->handle() : engine::ObjectHandle()] {
        if (engine::SceneObject* b = self.get()) engine::world().destroy(b);
    };
}

}  // namespace kissa
