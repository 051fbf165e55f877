#pragma once
// What both zoom boards do to the items: the transformations a tap on the shown item makes,
// the combination of two items, the change in place and the end of zoom-board mode.
#include "core/inventory/item_records.h"

namespace kissa {

// An item that turns into another when tapped on its board, and the event that records it.
struct ZoomTransformation {
    int shown;
    int given;
    int eventNo;
};
// The transformation of `itemNo`, or null.
const ZoomTransformation* FindZoomTransformation(int itemNo);

// The zoomed item is the first, the selected one the second: both are used up, the combined
// item is picked up (its own board opens) and the event is saved.
void CombineItems(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo);

// The shown item turns into another in place: first the states (the old item used up, the new
// one zoomed), then the bar (the old item's slot and cell take the new item; nothing when the
// old item had no slot). False (logged) for an item number out of range.
bool ChangeItemStates(const ChangeItemInfo& info);
void ChangeItemInBar(const ChangeItemInfo& info);

// Closing a board: the zoomed item is held again, the cells drop their frames (the selected
// one keeps it) and the UI hub leaves zoom-board mode.
void EndZoomBoardMode();

}  // namespace kissa
