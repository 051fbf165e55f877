/*
 * Changes item states and bar slots for the zoom boards, working on ApplicationController's shared
 * tables. itemInfo holds a state per item number, itemTBL the item number in each bar slot. A
 * change in place comes in two halves, ChangeItemStates and then ChangeItemInBar, so that a board
 * can swap what it shows in between.
 */
#include "core/inventory/zoom_board_steps.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/item_support.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"

namespace kissa {

namespace {

using AC = ApplicationController;
using Item = Const::Item;

constexpr ZoomTransformation kTransformations[] = {
    {Item::KEY_SPOON, Item::KEY_JIGSAW_PUZZLE, 16},
    {Item::MEMO_SAIKORO_OKIMONO, Item::MEMO_OPEN, 90},
    {Item::CANDLE_TOUCH, Item::CANDLE_TOUCH_FIRE, 88},
};

}  // namespace

const ZoomTransformation* FindZoomTransformation(int itemNo) {
    for (const ZoomTransformation& t : kTransformations)
        if (t.shown == itemNo) return &t;
    return nullptr;
}

void CombineItems(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo) {
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(firstItemNo));
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(secondItemNo));
    SendToTagRequired("ItemController", "GetItem", engine::Arg(combinedItemNo));
    AC::SaveEventInfoProc(eventNo);
}

bool ChangeItemStates(const ChangeItemInfo& info) {
    // Both numbers are tested before either state is written, so a bad pair leaves the table as it
    // was.
    if (!ValidItemNo(info.beforeItemNo, "ChangeItemProc") || !ValidItemNo(info.afterItemNo, "ChangeItemProc"))
        return false;
    AC::itemInfo[size_t(info.beforeItemNo)] = Const::ItemInfo::DELETE_ITEM;
    AC::itemInfo[size_t(info.afterItemNo)] = Const::ItemInfo::ZOOM_ITEM;
    AC::SaveItemInfoProc();
    return true;
}

void ChangeItemInBar(const ChangeItemInfo& info) {
    for (size_t s = 0; s < AC::itemTBL.size(); ++s) {
        // The first slot holding the old item is the one changed and saved; the cells are told
        // after the table is up to date.
        if (AC::itemTBL[s] != info.beforeItemNo) continue;
        AC::itemTBL[s] = info.afterItemNo;
        AC::SaveItemTBLProc(int(s));
        ItemController::SendToItemCells("ChangeItemImage", engine::Arg(info));
        break;
    }
}

void EndZoomBoardMode() {
    // Taken by reference so the write lands in the table. The loop ends at the first zoomed item,
    // and a selected item keeps its state.
    for (int& state : AC::itemInfo) {
        if (state != Const::ItemInfo::ZOOM_ITEM) continue;
        state = Const::ItemInfo::GET_ITEM;
        AC::SaveItemInfoProc();
        break;
    }
    ItemController::SendToItemCells("UnDispFrameImageFromZoomBoard");
    SendToTagRequired("UIController", "DispMenuButtonForZoomBoard");
}

}  // namespace kissa
