/*
 * Handles a tap on a put-on area as one chain: item, event, sound, room objects, then the optional
 * screen move. The event number is both guard and record, so after a put the first test turns
 * further taps away.
 */
#include "core/inventory/set_item_button.h"

#include "core/inventory/item_records.h"
#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(SetItemButton)

void SetItemButton::OnSetItemButton() {
    if (m_EventNo == 0 || IsEventSet(m_EventNo) || !IsItemSelected(m_ItemNo)) return;
    if (m_ChangeItem) {
        SendToTagRequired("ItemController", "ChangeItem",
                          engine::Arg(ChangeItemInfo(m_ItemNo, m_ChangeItemNo)));
    } else {
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_ItemNo));
    }
    ApplicationController::SaveEventInfoProc(m_EventNo);
    if (m_OnPlaySound) SendToTagRequired("AudioMixerController", m_PlaySoundName);
    SendToTagRequired("RoomController", "DispSetItemObj", engine::Arg(m_EventNo));
    if (!m_OnMoveScreen) return;
    if (m_OnCinema) SendToTagRequired("UIController", "StartCinema");
    SendToTagRequired("PanelWall", "UnDispMoveButton");
    // A delay of zero or less moves within this call; the routine would put the move off to a
    // later frame.
    if (m_DelayTime > 0.f) {
        startRoutine(CoMoveScreen(m_DelayTime, m_MoveScreenNo), "CoMoveScreen");
    } else {
        MoveScreen(m_MoveScreenNo);
    }
}

}  // namespace kissa
