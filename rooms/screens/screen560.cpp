/*
 * Answers a tap on the mouse by testing saved flags first and the selected item last. The pictures
 * start from flags 111 and 70 alone, so the balloon starts hidden even when 112 is set. Feeding
 * saves flag 70 before the move, which sends later taps to the coin.
 */
#include "rooms/screens/screen560.h"

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/object_handles.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(Screen560)

namespace {

// The mouse's screen: its seat once fed, or the cut-scene of feeding it.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({{560, {562, 564}}});

bool shown(const engine::ObjectRef& ref) {
    engine::SceneObject* o = ref.get();
    return o && o->activeSelf();
}

}  // namespace

void Screen560::awake() {
    SetActive(m_FukidashiKumoObj, IsEventSet(111) && !IsEventSet(70));
    SetActive(m_FukidashiCheeseObj, false);
}

void Screen560::showBalloon() {
    SetActive(m_FukidashiKumoObj, false);
    SetActive(m_FukidashiCheeseObj, true);
}

void Screen560::OnNezumiButton() {
    if (!IsEventSet(111) || IsEventSet(71)) return;
    if (IsEventSet(70)) {
        MoveScreen(564);
        return;
    }
    // The first tap only records the wish, even with the cheese cake selected, so handing it over
    // takes another tap.
    if (!IsEventSet(112)) {
        ApplicationController::SaveEventInfoProc(112);
        showBalloon();
        return;
    }
    if (IsItemSelected(Const::Item::CHEESE_CAKE)) {
        ApplicationController::SaveEventInfoProc(70);
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(Const::Item::CHEESE_CAKE));
        MoveScreen(562);
        return;
    }
    // A balloon already up means the cloud is hidden, and the tap changes nothing.
    if (shown(m_FukidashiKumoObj)) showBalloon();
}

}  // namespace kissa
