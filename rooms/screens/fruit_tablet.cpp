/*
 * Sells four fruits on a tablet board and hands over their baskets, with the TabletFruits table
 * tying each fruit to its flags, item, message and delivery screen. A buy sets the ordered flag
 * and moves to the delivery screen; from then on the basket waits until Screen851 sets the taken
 * flag. The board and the two screens share no objects, only these flags, and FirstWaitingBasket
 * reads them afresh at each call. The board's helpers take a TabletFruitIndex, so the table, the
 * path list and the field lists must all keep that order.
 */
#include "rooms/screens/fruit_tablet.h"

#include <string>

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(ZoomTabletBoard)
KISSA_REGISTER(Screen800)
KISSA_REGISTER(Screen851)

namespace {

using AC = ApplicationController;
using Item = Const::Item;

void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void sound(const char* message) {
    SendToTagRequired("AudioMixerController", message);
}

// Indexed by TabletFruitIndex in awake; an entry out of order would make the wrong button punch on
// a buy.
const char* const kBuyButtonImages[TABLET_FRUIT_COUNT] = {
    "BuyIchigoScreenObj/BuyButton/BuyButtonImage",
    "BuyMuscatScreenObj/BuyButton/BuyButtonImage",
    "BuyKiwiScreenObj/BuyButton/BuyButtonImage",
    "BuyBlueberryScreenObj/BuyButton/BuyButtonImage",
};

bool waits(const TabletFruit& f) {
    return IsEventSet(f.orderedEvent) && !IsEventSet(f.takenEvent);
}

constexpr int kTabletUnlocked = 53;

// Screen800 leads to the basket or to the tablet; the tablet's shop, open once its lock is
// solved, sends the birds.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves([] {
    // The targets are read from the table, so a fruit added there is declared here too. As it
    // stands the list becomes 850, 855, 856, 857.
    ScriptedMove birds{810, {}, kTabletUnlocked};
    for (const TabletFruit& f : TabletFruits()) birds.to.push_back(f.deliveryScreen);
    return std::vector<ScriptedMove>{{800, {810, 851}}, birds};
}());

}  // namespace

// A function-local static is built at the first call. That matters because kScriptedMoves already
// calls this while the program's globals are being initialised.
const std::array<TabletFruit, TABLET_FRUIT_COUNT>& TabletFruits() {
    static const std::array<TabletFruit, TABLET_FRUIT_COUNT> fruits{{
        {54, 55, Item::ICHIGO, "DeleteIchigoKago", 850},
        {102, 103, Item::MUSCAT, "DeleteMuscatKago", 855},
        {105, 106, Item::KIWI, "DeleteKiwiKago", 856},
        {108, 109, Item::BLUE_BERRY, "DeleteBlueberryKago", 857},
    }};
    return fruits;
}

// The order is spelled out because it differs from the table's. With muscat and blueberry both
// waiting, blueberry comes first; once its flag 109 is set, the next call gives muscat. The
// pointer leads into the static table, so it stays valid after the flags change.
const TabletFruit* FirstWaitingBasket() {
    for (int i : {ICHIGO_ORDER, BLUEBERRY_ORDER, MUSCAT_ORDER, KIWI_ORDER})
        if (waits(TabletFruits()[size_t(i)])) return &TabletFruits()[size_t(i)];
    return nullptr;
}

// ---------------------------------------------------------------------------- the board

void ZoomTabletBoard::awake() {
    // A missing object is logged and gives an empty handle; show then skips it, and a buy or close
    // goes on without its punch.
    auto found = [this](const char* path) {
        engine::SceneObject* o = gameObject()->find(path);
        if (!o)
            engine::Log::error(std::string("ZoomTabletBoard: no \"") + path + "\" below " +
                               gameObject()->path());
        return engine::ObjectHandle(o);
    };
    m_CloseImageObj = found("CloseButton/Image");
    m_CloseButtonObj = found("CloseButton");
    for (int f = 0; f < TABLET_FRUIT_COUNT; ++f) BuyButtonImage(f) = found(kBuyButtonImages[f]);
    // The room's own tablet is not part of the board, so it is looked up from the room's
    // controller instead of from gameObject().
    engine::SceneObject* room = engine::world().findWithTag("Cafe2FController");
    engine::SceneObject* tablet = room ? room->find("NoBakeStaticObj/cafe2f_tablet") : nullptr;
    if (!tablet)
        engine::Log::error(
            "ZoomTabletBoard: no room tablet \"NoBakeStaticObj/cafe2f_tablet\" below \"Cafe2FController\"");
    m_TabletObj = engine::ObjectHandle(tablet);
}

void ZoomTabletBoard::start() {
    SendToTagRequired("UIController", "UnDispMenuButtonForZoomBoard");
    show(m_OffScreenObj.get(), true);
    show(m_MenuScreenObj.get(), false);
    // No index equals -1, so every buy screen is hidden.
    ShowBuyScreens(-1);
    show(m_TabletObj.get(), false);  // only the board's tablet is seen
    show(m_CloseButtonObj.get(), true);
}

engine::ObjectRef& ZoomTabletBoard::BuyScreen(int fruit) {
    engine::ObjectRef* screens[] = {&m_BuyIchigoScreenObj, &m_BuyMuscatScreenObj, &m_BuyKiwiScreenObj,
                                    &m_BuyBlueberryScreenObj};
    return *screens[fruit];
}

engine::ObjectRef& ZoomTabletBoard::SoldOutImage(int fruit) {
    engine::ObjectRef* marks[] = {&m_IchigoSoldOutImageObj, &m_MuscatSoldOutImageObj, &m_KiwiSoldOutImageObj,
                                  &m_BlueberrySoldOutImageObj};
    return *marks[fruit];
}

// Returns a reference to the member itself, which lets awake assign through it. The index is not
// checked and must lie from 0 to TABLET_FRUIT_COUNT - 1.
engine::ObjectHandle& ZoomTabletBoard::BuyButtonImage(int fruit) {
    engine::ObjectHandle* images[] = {&m_IchigoBuyButtonImageObj, &m_MuscatBuyButtonImageObj,
                                      &m_KiwiBuyButtonImageObj, &m_BlueberryBuyButtonImageObj};
    return *images[fruit];
}

// Sets all four screens each time, so no earlier one stays up: ShowBuyScreens(2) shows kiwi and
// hides the other three.
void ZoomTabletBoard::ShowBuyScreens(int shown) {
    for (int f = 0; f < TABLET_FRUIT_COUNT; ++f) show(BuyScreen(f).get(), f == shown);
}

// Switches each mark on or off from its flag, so it can be called again whenever the menu comes
// up.
void ZoomTabletBoard::DispSoldOutImage() {
    for (int f = 0; f < TABLET_FRUIT_COUNT; ++f)
        show(SoldOutImage(f).get(), IsEventSet(TabletFruits()[size_t(f)].orderedEvent));
}

void ZoomTabletBoard::OnTabletButton() {
    sound("PlayKidoTabletSound");
    show(m_MenuScreenObj.get(), true);
    show(m_OffScreenObj.get(), false);
    DispSoldOutImage();
}

void ZoomTabletBoard::OnMenu(int fruit) {
    if (IsEventSet(TabletFruits()[size_t(fruit)].orderedEvent)) return;
    sound("PlayPushReziButtonSound");
    show(m_MenuScreenObj.get(), false);
    ShowBuyScreens(fruit);
}

void ZoomTabletBoard::OnBackButton() {
    sound("PlayPushReziButtonSound");
    show(m_MenuScreenObj.get(), true);
    DispSoldOutImage();
    ShowBuyScreens(-1);
}

// The ordered flag is set before the animation, so the order stands even if the board goes away
// before the move. m_OnButton stays set, because from here the board only waits for its end.
void ZoomTabletBoard::OnBuy(int fruit) {
    if (m_OnButton) return;
    m_OnButton = true;
    const TabletFruit& f = TabletFruits()[size_t(fruit)];
    AC::SaveEventInfoProc(f.orderedEvent);
    sound("PlayPushReziButtonSound");
    // The tween's callback may run after the board is gone, so it holds a handle and checks it
    // instead of keeping this. The screen number is copied into the callback.
    const engine::Handle<ZoomTabletBoard> self(this);
    auto next = [self, screen = f.deliveryScreen] {
        if (ZoomTabletBoard* b = self.get()) b->startRoutine(b->CoMoveScreen(screen), "CoMoveScreen");
    };
    if (engine::SceneObject* image = BuyButtonImage(fruit).get())
        engine::tweens().punchScale(image, glm::vec3(0.3f), 0.2, 1, 0.f).onComplete(next);
    else
        next();
}

engine::Routine ZoomTabletBoard::CoMoveScreen(int screenNo) {
    show(m_CloseButtonObj.get(), false);
    SendToTagRequired("UIController", "StartCinema");
    co_await engine::waitSeconds(1.0f);
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(screenNo));
    // start hid the room's tablet, so it has to come back on both ways out, here and in
    // OnCloseButton.
    show(m_TabletObj.get(), true);
    // Last, because this routine was started on the board that is being destroyed.
    engine::world().destroy(gameObject());
}

// Shares m_OnButton with OnBuy: a close tapped during a buy does nothing, and neither does a buy
// tapped during the close.
void ZoomTabletBoard::OnCloseButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    sound("PlaySystemButtonTapSound");
    const engine::Handle<ZoomTabletBoard> self(this);
    auto close = [self] {
        ZoomTabletBoard* b = self.get();
        if (!b) return;
        SendToTagRequired("UIController", "DispMenuButtonForZoomBoard");
        show(b->m_TabletObj.get(), true);
        engine::world().destroy(b->gameObject());
    };
    if (engine::SceneObject* image = m_CloseImageObj.get())
        engine::tweens().punchScale(image, glm::vec3(0.5f), 0.2, 1, 0.f).onComplete(close);
    else
        close();
}

// ---------------------------------------------------------------------------- the screens

void Screen800::OnScreenButton() {
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(FirstWaitingBasket() ? 851 : 810));
}

void Screen851::OnGetItemButton() {
    const TabletFruit* f = FirstWaitingBasket();
    if (!f) return;
    // Setting the taken flag stops this basket from waiting, so the next tap finds the next one.
    // With strawberry and kiwi waiting, the first tap sets 55 and the second 106; a third finds
    // nothing and returns.
    AC::SaveEventInfoProc(f->takenEvent);
    SendToTagRequired("ItemController", "GetItem", engine::Arg(f->itemNo));
    SendToTagRequired("Cafe2FController", f->deleteBasketMessage);
}

}  // namespace kissa
