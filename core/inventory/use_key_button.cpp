/*
 * Turns a tap with the key selected into an unlock: sound, saved event, used-up key, optional
 * message, cut-scene mode, screen move.
 */
#include "core/inventory/use_key_button.h"

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(UseKeyButton)

void UseKeyButton::OnUseKeyButton() {
    // The selection is the one condition for unlocking; m_UnlockEventNo is written below but not
    // tested here.
    if (!IsItemSelected(m_ItemKeyNo)) {
        SendToTagRequired("AudioMixerController", "PlayLockKeySound");
        return;
    }
    if (m_OnSound) SendToTagRequired("AudioMixerController", "PlayUnlockKeySound");
    ApplicationController::SaveEventInfoProc(m_UnlockEventNo);
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_ItemKeyNo));
    if (m_OnSendMessage) engine::world().sendToTag(m_SendTag, m_SendMessage);
    // The next screen ends the cut-scene.
    SendToTagRequired("UIController", "StartCinema");
    MoveScreen(m_UnlockScreenNo);
}

}  // namespace kissa
