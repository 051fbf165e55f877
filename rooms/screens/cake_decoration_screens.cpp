/*
 * Turns taps on the two decoration screens into changes of the held cake. A change runs in a fixed
 * order: check the conditions, enter the cut-scene mode, save the new decoration, make the
 * close-up while the game state holds the cake as it should first appear, put the new decoration
 * into the state, then start a routine. Both screens share that routine's body, changeOnModel, and
 * differ only in the message it sends to the model. The routine also ends the cut-scene mode, so a
 * change that has begun must reach it.
 */
#include "rooms/screens/cake_decoration_screens.h"

#include "core/inventory/item_controller.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "rooms/screens/cake_decoration.h"

namespace kissa {

KISSA_REGISTER(Screen830)
KISSA_REGISTER(Screen840)

namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Fruit = Const::CakeFruitsType;

constexpr int kSpongesLaidOut = 51;
constexpr int kGuestsServed[] = {61, 63, 65, 67};

// The second of a change, after the close-up is up: the change on the model with sound and
// sparkle at 0.5 s, the close-up gone and play given back at 1.0 s, the bar cell redrawn.
engine::Routine changeOnModel(engine::ObjectHandle itemCameraGrp, const char* modelMessage) {
    // The handle is a by-value parameter, so it lives in the coroutine's frame across both waits.
    // modelMessage is a bare pointer: pass text that outlives the routine, as the callers' string
    // literals do.
    co_await engine::waitSeconds(0.5f);
    SendToTagRequired("ItemCake", modelMessage);
    cake::DispSoundEffect();
    co_await engine::waitSeconds(0.5f);
    cake::UnDispItemCake(itemCameraGrp);
    SendToTagRequired("UIController", "EndCinema");
    ItemController::SendToItemCells("SetCakeTopping");
}

}  // namespace

// ---------------------------------------------------------------------------- 830

void Screen830::awake() {
    m_ItemCameraGrpObj = cake::FindItemCameraGrp("Screen830");
}

void Screen830::OnGetCakeButton() {
    if (!IsEventSet(kSpongesLaidOut)) return;
    bool allServed = true;
    // One unserved guest is enough to keep the sponge on offer: with 61, 63 and 65 set but 67 not,
    // allServed ends false.
    for (int e : kGuestsServed) allServed = allServed && IsEventSet(e);
    if (allServed || cake::CakeIsHeld()) return;
    SendToTagRequired("ItemController", "GetItem", engine::Arg(Item::CAKE));
    SendToTagRequired("Cafe2FController", "UnDispGetItemCakeSponge");
}

void Screen830::OnNamaCreamButton() {
    NuruCream(Const::CakeCreamType::NAMA_CREAM);
}

void Screen830::OnChocoCreamButton() {
    NuruCream(Const::CakeCreamType::CHOCO_CREAM);
}

void Screen830::NuruCream(int creamType) {
    // Tested before StartCinema, because the matching EndCinema comes only at the end of the
    // routine; a return between the two would leave the player held.
    if (!cake::CakeIsHeld() || !IsItemSelected(Item::CAKE_PALLET_KNIFE)) return;
    SendToTagRequired("UIController", "StartCinema");
    // Cream always takes the fruit off. Saved first; the close-up then shows the bare cake.
    const cake::Decoration bare{Const::CakeCreamType::NASHI, Fruit::NASHI, Fruit::NASHI};
    cake::Decoration next = bare;
    next.cream = creamType;
    // Spreading the cream the cake already has still goes through here, so it clears both fruit
    // slots in the save as well.
    cake::SaveAll(next);
    cake::Set(bare);
    cake::DispItemCake(m_ItemCameraGrpObj);
    cake::Set(next);
    if (creamType == Const::CakeCreamType::NAMA_CREAM)
        startRoutine(CoChangeNamaCream(), "CoChangeNamaCream");
    else
        startRoutine(CoChangeChocoCream(), "CoChangeChocoCream");
}

engine::Routine Screen830::CoChangeNamaCream() {
    return changeOnModel(m_ItemCameraGrpObj, "SetNamaCream");
}

engine::Routine Screen830::CoChangeChocoCream() {
    return changeOnModel(m_ItemCameraGrpObj, "SetChocoCream");
}

// ---------------------------------------------------------------------------- 840

void Screen840::awake() {
    m_ItemCameraGrpObj = cake::FindItemCameraGrp("Screen840");
}

// Adding the fruit returns early, so one tap either fills the bowl and uses up the item or tops
// the cake, not both.
void Screen840::FruitBowl(int itemNo, int addedEvent, const char* roomMessage, int fruit) {
    if (IsItemSelected(itemNo)) {
        AC::SaveEventInfoProc(addedEvent);
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(itemNo));
        SendToTagRequired("Cafe2FController", roomMessage);
        return;
    }
    ToppingFruits(fruit);
}

void Screen840::OnIchigoButton() {
    // The strawberries go on a cake only once they are in their bowl.
    if (!IsItemSelected(Item::ICHIGO) && !IsEventSet(56)) return;
    FruitBowl(Item::ICHIGO, 56, "DispToppingIchigo", Fruit::ICHIGO);
}

void Screen840::OnMuscatButton() {
    FruitBowl(Item::MUSCAT, 104, "DispToppingMuscatAdd", Fruit::MUSCAT);
}

void Screen840::OnKiwiButton() {
    FruitBowl(Item::KIWI, 107, "DispToppingKiwiAdd", Fruit::KIWI);
}

void Screen840::OnBlueberryButton() {
    FruitBowl(Item::BLUE_BERRY, 110, "DispToppingBlueberryAdd", Fruit::BLUE_BERRY);
}

void Screen840::OnMangoButton() {
    ToppingFruits(Fruit::MANGO);
}

void Screen840::OnBananaButton() {
    ToppingFruits(Fruit::BANANA);
}

void Screen840::ToppingFruits(int fruit) {
    if (!cake::CakeIsHeld()) return;
    SendToTagRequired("UIController", "StartCinema");
    const cake::Decoration next = cake::WithFruit(cake::Current(), fruit);
    // Saved first; the close-up shows the cake before the change.
    cake::SaveFruits(next);
    cake::DispItemCake(m_ItemCameraGrpObj);
    // The state changes after the old cake is up and before the routine starts, so the new fruit
    // is in place when SetFruits reaches the model.
    cake::Set(next);
    startRoutine(CoChangeFruits(), "CoChangeFruits");
}

engine::Routine Screen840::CoChangeFruits() {
    return changeOnModel(m_ItemCameraGrpObj, "SetFruits");
}

}  // namespace kissa
