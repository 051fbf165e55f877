/*
 * Turns a tap on the bowl or the oven plate into one step of the baking. Each handler looks at the
 * selected item, and takeStep then saves the flag, deletes the item and asks for the next screen.
 * The bowl's steps come from the table in Rules(), which also feeds the move declaration, so a new
 * rule declares its own move. The plate's two steps are written out in its handler.
 */
#include "rooms/cafe2f/kitchen_screens.h"

#include <algorithm>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(Screen730)
KISSA_REGISTER(Screen750)

namespace {

using AC = ApplicationController;
using Item = Const::Item;

// The step's flag, then the item used up, then the move.
void takeStep(int eventNo, int itemNo, int screenNo) {
    AC::SaveEventInfoProc(eventNo);
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(itemNo));
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(screenNo));
}

// The bowl leads to the cut-scene of the item used on it; the plate to the batter's.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves([] {
    ScriptedMove bowl{730, {}};
    for (const Screen730::Rule& r : Screen730::Rules()) bowl.to.push_back(r.screenNo);
    return std::vector<ScriptedMove>{bowl, {750, {751}}};
}());

}  // namespace

// The table is built on the first call, so it is ready however early the move declaration asks for
// it.
const std::array<Screen730::Rule, 6>& Screen730::Rules() {
    static const std::array<Rule, 6> rules{{
        {Item::HAKURIKIKO, 27, 731},
        {Item::SATO, 28, 732},
        {Item::TAMAGO, 29, 733},
        {Item::MILK, 30, 734},
        {Item::BUTTER, 96, 737},
        {Item::HAND_MIXER_KANSEI, 35, 735},
    }};
    return rules;
}

void Screen730::OnUseItemButton() {
    for (const Rule& r : Rules()) {
        if (!IsItemSelected(r.itemNo)) continue;
        // With 27 to 30 saved but not 96, for example, the tap ends here: no flag is saved and the
        // mixer is kept.
        if (r.itemNo == Item::HAND_MIXER_KANSEI &&
            !std::all_of(kIngredientEvents.begin(), kIngredientEvents.end(), IsEventSet))
            return;
        takeStep(r.eventNo, r.itemNo, r.screenNo);
        return;
    }
}

void Screen750::OnOvenPlateButton() {
    if (IsItemSelected(Item::CAKE_KIJI)) {
        takeStep(93, Item::CAKE_KIJI, 751);
        return;
    }
    // The return above keeps one tap from both pouring the batter and taking the plate. Once 94 is
    // saved the plate is not given again.
    if (IsEventSet(93) && !IsEventSet(94)) {
        AC::SaveEventInfoProc(94);
        SendToTagRequired("ItemController", "GetItem", engine::Arg(Item::OVEN_PLATE));
    }
}

}  // namespace kissa
