/*
 * Places a jigsaw piece and checks whether the board is complete. The four button handlers share
 * one method, which turns the place number into an item and a flag. Progress lives only in the
 * saved flags, so pieces may go in any order.
 */
#include "rooms/screens/screen680.h"

#include <string>

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(Screen680)

namespace {

constexpr int kFirstPieceItem = Const::Item::JIGSAW_PUZZLE1;  // piece i is item kFirstPieceItem + i - 1
constexpr int kFirstPlacedEvent = 17;                         // piece i placed: flag 16 + i
constexpr int kAllPlacedEvent = 89;

// The last piece placed.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({{680, {681}}});

}  // namespace

void Screen680::SetItemProc(int piece) {
    // Place 3 takes item kFirstPieceItem + 2 and sets flag 19.
    const int item = kFirstPieceItem + piece - 1;
    if (!IsItemSelected(item)) return;
    ApplicationController::SaveEventInfoProc(kFirstPlacedEvent + piece - 1);
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(item));
    SendToTagRequired("ShopController", "SetItemJigsawPuzzle" + std::to_string(piece));
    // Flags 17 to 20 are read after this piece's own was saved, so the last piece counts itself.
    for (int e = kFirstPlacedEvent; e < kFirstPlacedEvent + 4; ++e)
        if (!IsEventSet(e)) return;
    ApplicationController::SaveEventInfoProc(kAllPlacedEvent);
    MoveScreen(681);
}

}  // namespace kissa
