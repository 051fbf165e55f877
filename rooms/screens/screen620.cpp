#include "rooms/screens/screen620.h"

#include "core/inventory/item_support.h"
#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/store/store.h"
#include "rooms/scripted_moves.h"
#include "rooms/shop/tenbin_coins.h"

namespace kissa {

KISSA_REGISTER(Screen620)

namespace {

// The last coin onto the scales.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({{620, {621}}});

}  // namespace

void Screen620::OnTenbinButton() {
    using AC = ApplicationController;
    if (!IsItemSelected(Const::Item::COIN_KANRI)) return;
    // A damaged count (below 0, or past six) must not carry over: the pan holds 0 to 6 coins.
    AC::tenbinCoinCount = TenbinCoinsShown(TenbinCoinsShown(AC::tenbinCoinCount) + AC::coinCount);
    AC::coinCount = 0;
    engine::KeyValueStore& s = engine::store();
    s.setInt(Const::SaveKey::CoinCount, AC::coinCount);
    s.setInt(Const::SaveKey::TenbinCoinCount, AC::tenbinCoinCount);
    s.flush();
    SendToTagRequired("ItemController", "DeleteItem", engine::Arg(Const::Item::COIN_KANRI));
    MoveScreen(621);
}

}  // namespace kissa
