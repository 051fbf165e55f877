/*
 * Gates a tap on a pick-up area and carries out the pick-up. All gates in OnGetItemButton are
 * tested before its first change, so a refused tap saves no event and sends no message; after them
 * the event is saved, the item controller is told by message, and the optional follow-ups run.
 * Tapping itself is controlled through the image's raycast target, which awake, the delayed
 * routine and a pick-up can each set.
 */
#include "core/inventory/get_item_button.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(GetItemButton)

namespace {
using AC = ApplicationController;
}

engine::Image* GetItemButton::image() const {
    return gameObject()->getComponent<engine::Image>();
}

void GetItemButton::ApplyDisableRaycast() {
    if (!m_OnDisableRaycast || !IsEventSet(m_DisableEventNo)) return;
    if (engine::Image* img = image()) img->setRaycastTarget(false);
}

void GetItemButton::awake() {
    if (!image()) {
        engine::Log::error("GetItemButton: no image to tap on " + gameObject()->path());
        return;
    }
    ApplyDisableRaycast();
    // Kept for CoDelayEnable, which uses the answer from creation; without this rule the field
    // stays true and blocks nothing.
    if (m_OnEnableEvent) enableEventHeld_ = IsEventSet(m_EnableEventNo);
    if (m_OnDelayEnable) {
        image()->setRaycastTarget(false);
        if (!(m_OnDisableRaycast && IsEventSet(m_DisableEventNo)))
            startRoutine(CoDelayEnable(), "CoDelayEnable");
    }
    if (m_OnEnableEvent) image()->setRaycastTarget(enableEventHeld_);
}

// The disable event is tested again after the wait because it may have been set meanwhile.
engine::Routine GetItemButton::CoDelayEnable() {
    co_await engine::waitSeconds(m_OnDelayEnableTime);
    // The delay only postpones taps: an area the event rules keep off stays off.
    if (!enableEventHeld_ || (m_OnDisableRaycast && IsEventSet(m_DisableEventNo))) co_return;
    if (engine::Image* img = image()) img->setRaycastTarget(true);
}

void GetItemButton::OnGetItemButton() {
    if (AC::onMoveLock) return;
    // Must come before the itemInfo lookup, which indexes with this number.
    if (!ValidItemNo(m_ItemNo, "GetItemButton on " + gameObject()->path())) return;
    if (AC::itemInfo[size_t(m_ItemNo)] != Const::ItemInfo::NO_ITEM) return;
    if (m_OnEvent && IsEventSet(m_EventNo)) return;
    if (m_OnUseItem && !IsItemSelected(m_UseItemNo)) return;
    if (m_OnEndEvent && !IsEventSet(m_EndEventNo)) return;
    if (m_OnNotGetEvent && IsEventSet(m_NotGetEventNo)) return;
    // A full bar leaves everything as it was: the area, its event and the room object.
    if (!ItemController::RoomForPickUp(m_ItemNo, "GetItemButton on " + gameObject()->path())) return;

    if (m_OnEvent) AC::SaveEventInfoProc(m_EventNo);
    SendToTagRequired("ItemController", "GetItem", engine::Arg(m_ItemNo));
    if (m_OnUseItem && m_OnDeleteUseItem)
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_UseItemNo));
    // Comes after the event is saved, so an area whose m_DisableEventNo equals its m_EventNo stops
    // taking taps with this pick-up.
    ApplyDisableRaycast();
    if (m_OnSendMessage) engine::world().sendToTag(m_SendMessageTag, m_SendMessage);
    if (m_OnMoveScreen) startRoutine(CoMoveScreen(m_MoveScreenDelayTime, m_MoveScreenNo), "CoMoveScreen");
}

}  // namespace kissa
