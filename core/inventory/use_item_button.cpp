/*
 * Runs a tap on a use area: the selection test, then two event guards, then the effects in the
 * order sound, item, event, message, screen move. Each effect has its own switch.
 */
#include "core/inventory/use_item_button.h"

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(UseItemButton)

void UseItemButton::OnUseItemButton() {
    if (!IsItemSelected(m_ItemNo)) {
        if (m_OnLockSound) SendToTagRequired("AudioMixerController", m_SoundName);
        return;
    }
    // These guards come after the selection test, so a tap without the item can still play the
    // lock sound at a used area.
    if (m_OnEvent && IsEventSet(m_EventNo)) return;
    if (m_OnSkipEvent && IsEventSet(m_SkipEventNo)) return;
    if (m_OnUseItemSound) SendToTagRequired("AudioMixerController", m_UseItemSoundName);
    // Tested before this use saves its own event: that event does not count.
    if (m_OnDeleteItem && (!m_OnDeleteCheckEvent || IsEventSet(m_DeleteCheckEventNo)))
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_ItemNo));
    if (m_OnEvent) ApplicationController::SaveEventInfoProc(m_EventNo);
    if (m_OnSendMessage) engine::world().sendToTag(m_SendMessageTag, m_SendMessage);
    if (m_OnMoveScreen) startRoutine(CoMoveScreen(m_MoveScreenDelayTime, m_MoveScreenNo), "CoMoveScreen");
}

}  // namespace kissa
