/*
 * Runs the exit as one chain: OpenTobira sends its four messages and starts the swing, and the end
 * of the swing sends DispGameClear.
 */
#include "core/props/last_door.h"

#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(LastDoor)

void LastDoor::OpenTobira() {
    if (m_OnOpening) return;
    m_OnOpening = true;
    engine::World& w = engine::world();
    w.sendToTag("UIController", "UnDispMenuButton");
    w.sendToTag("PanelWall", "UnDispMoveButton");
    w.sendToTag("ItemController", "SetActiveItemSlot", engine::Arg(false));
    w.sendToTag("AudioMixerController", "PlayOpenDoorSound");
    // The callback holds a handle, not this, since the door may be gone when the swing ends; the
    // clear message goes out either way.
    engine::Handle<LastDoor> self(this);
    engine::tweens().rotate(gameObject(), m_OpenAngle, m_OpenTime).onComplete([self] {
        if (LastDoor* door = self.get()) door->m_OnOpening = false;
        engine::world().sendToTag("UIController", "DispGameClear");
    });
}

}  // namespace kissa
