// The guests of the upstairs cafe on the built-in room: the serving (the cake on the table, the knife
// that leaves with the fourth serve, the move check), the gate, the bird deliveries, the fruit-order
// tablet with its two screens, and the guests' order screens with their wishes.
#include <algorithm>
#include <array>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "rooms/screens/cake_decoration.h"
#include "rooms/screens/fruit_tablet.h"
#include "rooms/screens/guest_order_screens.h"
#include "tests/rooms/cafe2f_test_support.h"

namespace kissa::testing {
namespace {

using Cream = Const::CakeCreamType;
using Fruit = Const::CakeFruitsType;
// Deadlines below are checked a little early and then a few of these frames late, because a delay
// can end between two frames.
constexpr double kFrame = 1.0 / 60.0;

// Counts what the shop script is told (the real one, or a stand-in while the room has none).
class ShopEar : public engine::Component {
    KISSA_COMPONENT(ShopEar, engine::Component)
public:
    int mouseMoves = 0;
    static void bind(engine::Binder<ShopEar>& b) {
        b.message("DispCafe1FNezumi", &ShopEar::DispCafe1FNezumi);
    }
    void DispCafe1FNezumi() { ++mouseMoves; }
};

// The class is defined on the first call; later calls return the same ClassInfo through the static
// reference.
const engine::ClassInfo& ShopEar::staticClass() {
    static const engine::ClassInfo& ci = engine::defineClass<ShopEar, engine::Component>("ShopEar");
    return ci;
}

class GuestsTest : public Cafe2FWorld {
protected:
    void SetUp() override {
        Cafe2FWorld::SetUp();
        play();
        engine::SceneObject* shop = world.findWithTag("ShopController");
        // The ear must sit on an object with this tag to hear the room's messages. A room that has
        // no such object gets a bare one, and this can only be decided once play() has run.
        if (!shop) {
            shop = world.createObject("ShopStandIn");
            shop->setTag("ShopController");
        }
        // Kept as a handle, since the object may go away when a test rebuilds the room.
        // mouseMoves() then answers -1 instead of reading a dead component.
        ear_ = engine::Handle<ShopEar>(shop->addComponent<ShopEar>());
    }
    // Asks for a screen the way a button would, then lets a second pass so that the change is over
    // before the test goes on.
    void visit(int screen) {
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(screen));
        world.advance(1.0);
    }
    void message(const char* m) { world.sendToTag("Cafe2FController", m); }
    // Writes the item state straight into the shared table, without the pick-up that would lead to
    // it in play.
    void hold(int item, int state = Info::GET_ITEM) { AC::itemInfo[size_t(item)] = state; }
    bool set(int e) const { return AC::eventInfo[size_t(e)]; }
    int mouseMoves() const { return ear_ ? ear_->mouseMoves : -1; }
    // The tolerance applies to each axis separately, not to the distance between the points.
    static bool near(const glm::vec3& a, const glm::vec3& b, float eps = 0.02f) {
        return glm::all(glm::epsilonEqual(a, b, eps));
    }

    engine::Handle<ShopEar> ear_;
};

// ---------------------------------------------------------------------------- serving

// A guest's serve as its order screen and the scene content do it: the served flag, the cake used
// up, the knife check, the next sponge; then the cake on the table.
TEST_F(GuestsTest, TheFourthServeInAnyOrderTakesTheKnifeSets111AndMovesTheMouseOnce) {
    // Runs parallel to tableMessages: index 0 is event 67 with the monkey's cake, 1 is 63 with the
    // rabbit's, 2 is 65 with the koala's, 3 is 61 with the cat's. The rows of orders index both,
    // so {2, 0, 3, 1} serves 65, 67, 61, 63. Keep the two lists in step.
    const int served[] = {67, 63, 65, 61};
    const char* const tableMessages[] = {"SetTableCakeSaru", "SetTableCakeUsagi", "SetTableCakeKoara",
                                         "SetTableCakeNeko"};
    const std::array<std::array<int, 4>, 3> orders{{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] * 1000 + order[1] * 100 + order[2] * 10 + order[3]);
        // The event table outlives a round, so the served flags, 111 and the four move flags are
        // cleared before the next order is tried.
        for (int e : {61, 63, 65, 67, 111, 98, 99, 100, 101}) AC::eventInfo[size_t(e)] = false;
        setFlags({23, 51});
        hold(Item::CAKE_PALLET_KNIFE);
        // The ear counts on through all rounds, so each round compares with its own starting
        // value.
        const int before = mouseMoves();
        for (int i = 0; i < 4; ++i) {
            // Checked before each serve, that is after none, one, two and three: the knife has to
            // stay and 111 has to remain clear until the fourth.
            EXPECT_FALSE(set(111));
            EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE_PALLET_KNIFE)], Info::GET_ITEM);
            // The flag is saved before the knife check, because the check has to find all four
            // guests served on the last pass. Swapped, the fourth serve would still look like the
            // third.
            AC::SaveEventInfoProc(served[order[size_t(i)]]);
            message("CheckDeleteItemPalletKnife");
            message(tableMessages[order[size_t(i)]]);
            world.frames(1);
        }
        EXPECT_TRUE(set(111));
        EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE_PALLET_KNIFE)], Info::DELETE_ITEM);
        message("CheckDeleteItemPalletKnife");  // a stray check after the fourth
        EXPECT_EQ(mouseMoves() - before, 1);
        EXPECT_EQ(tagged("HoleCake").size(), 4u);
        rebuild();
    }
}

TEST_F(GuestsTest, ACakeMessageLaysOneCakeSmilesHeartsAndMovesOn) {
    // Flags go in before the rebuild, so that the new room is built from them.
    setFlags({23, 51, 67});
    rebuild();
    // plays() counts from earlier on, so the test keeps a baseline and looks at the difference.
    const int ok = plays("Sound/Se/DobutsuOKSound");
    // The second round repeats the message: the cake must not double, while the hearts add up to
    // two because neither has ended after a frame or so.
    for (int visit = 0; visit < 2; ++visit) {
        message("SetTableCakeSaru");
        world.frames(1);
        EXPECT_EQ(AC::nowScreenNo, 912);
        EXPECT_EQ(tagged("HoleCake").size(), 1u) << "one cake on the monkey's table";
    }
    EXPECT_EQ(copies("EffDobutsuHeart").size(), 2u);  // one heart a message, not kept
    EXPECT_EQ(plays("Sound/Se/DobutsuOKSound") - ok, 2);
    ASSERT_EQ(tagged("CharaSaru").size(), 1u);
    world.advance(2.0);
    EXPECT_TRUE(copies("EffDobutsuHeart").empty()) << "the heart ends by itself";
}

// First nobody is served and none of the move flags may appear. Then only 67 is set, so the check
// may set 101 for the monkey and must leave 98, 99 and 100 alone.
TEST_F(GuestsTest, TheMoveCheckMovesOnlyServedGuestsAndOnlyOnce) {
    setFlags({23, 51});
    rebuild();
    message("CheckMoveDobutsu");
    world.frames(1);
    for (int e : {98, 99, 100, 101}) EXPECT_FALSE(set(e)) << "nobody served yet: " << e;

    AC::SaveEventInfoProc(67);
    message("SetTableCakeSaru");
    world.frames(1);
    // The second pass sends the same check to a guest already moved. One coin, one monkey at the
    // same spot and one cake must still be there, so repeating the check may not add copies.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        message("CheckMoveDobutsu");
        world.frames(1);
        EXPECT_TRUE(set(101));
        for (int e : {98, 99, 100}) EXPECT_FALSE(set(e));
        EXPECT_EQ(copies("GetItemCoin").size(), 1u);
        EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_fork_saru"));
        ASSERT_EQ(tagged("CharaSaru").size(), 1u);
        EXPECT_TRUE(near(tagged("CharaSaru")[0]->transform().position(), {2.918f, 3.57f, -8.641f}));
        ASSERT_EQ(tagged("HoleCake").size(), 1u);
        // The cake object remains on the table, but this child of it has to be gone.
        EXPECT_EQ(tagged("HoleCake")[0]->find("cafe2f_hole_cake_saru_eat"), nullptr);
    }
}

TEST_F(GuestsTest, TheClearScreenShowsTheFourStandingWithoutForkHandrailOrGate) {
    // All four guests count as served and moved before the clear message arrives. The sleep effect
    // is asserted first, so that its absence afterwards proves the message removed it.
    setFlags({23, 51, 61, 63, 65, 67, 98, 99, 100, 101});
    rebuild();
    ASSERT_EQ(copies("EffSleep").size(), 1u);
    message("SetClearDobutu");
    world.frames(1);
    for (const Cafe2FGuestSpots& s : Cafe2FGuests()) {
        SCOPED_TRACE(s.tag);
        ASSERT_EQ(tagged(s.tag).size(), 1u);
        engine::SceneObject* g = tagged(s.tag)[0];
        EXPECT_TRUE(near(g->transform().position(), s.clearSpot));
        engine::SceneObject* fork = g->find("dobutsu_fork");
        // Either way of hiding the fork is accepted: no such child, or one switched off itself.
        // activeSelf() does not look at the parents.
        EXPECT_TRUE(fork == nullptr || !fork->activeSelf());
    }
    EXPECT_TRUE(copies("EffSleep").empty());
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_kaidan_tesuri"));
    EXPECT_FALSE(roomShown("cafe2f_gate_bar"));
}

// ---------------------------------------------------------------------------- gate and birds

TEST_F(GuestsTest, TheGateSeatsTheGuestsTurnsTheBarAndShows707After08Seconds) {
    visit(700);
    AC::SaveEventInfoProc(23);
    const double t0 = now();
    message("OpenGateBar");
    // No frame has run since the message, so the guests must be seated within the call itself;
    // only the screen change waits.
    for (const Cafe2FGuestSpots& s : Cafe2FGuests()) {
        ASSERT_EQ(tagged(s.tag).size(), 1u) << s.tag;
        EXPECT_TRUE(near(tagged(s.tag)[0]->transform().position(), s.seat)) << s.tag;
    }
    // The change is due at 0.8 s: at 0.75 it must not have come, at 0.8 plus two frames (about
    // 0.83 s) it must have.
    until(t0, 0.75);
    EXPECT_NE(AC::nowScreenNo, 707);
    until(t0, 0.8 + 2 * kFrame);
    EXPECT_EQ(AC::nowScreenNo, 707);
    const glm::vec3 e = room("cafe2f_gate_bar")->transform().eulerAngles();
    EXPECT_NEAR(e.z, 90.f, 0.1f);
}

TEST_F(GuestsTest, ADeliveryDropsTheBasketAndReaches851AfterEightSeconds) {
    struct Case {
        const char* message;
        const char* tag;
        glm::vec3 drop;
    };
    const Case cases[] = {
        {"HakobuBird", "IchigoKago", {-1.261f, 4.7549f, -5.428f}},
        {"HakobuBlueberryBird", "blueberryKago", {-1.5743f, 4.7549f, -5.688f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The previous case ends on 851, so each delivery starts again from 800; otherwise the
        // check at 7.9 s would fail at once.
        visit(800);
        const double t0 = now();
        message(c.message);
        world.frames(1);
        ASSERT_EQ(tagged("CharaBird").size(), 1u);
        ASSERT_EQ(tagged(c.tag).size(), 1u);
        EXPECT_NE(tagged(c.tag)[0]->parent(), nullptr) << "in the bird's foot";
        // Just short of the eight seconds the screen must still be another one; two frames past
        // them the bird is gone and the basket stays.
        until(t0, 7.9);
        EXPECT_NE(AC::nowScreenNo, 851);
        until(t0, 8.0 + 2 * kFrame);
        EXPECT_EQ(AC::nowScreenNo, 851);
        EXPECT_TRUE(tagged("CharaBird").empty());
        ASSERT_EQ(tagged(c.tag).size(), 1u);
        engine::SceneObject* basket = tagged(c.tag)[0];
        EXPECT_EQ(basket->parent(), nullptr) << "let go, a root of the room scene";
        // Below the foot at the drop point, at a basket's size.
        const glm::vec3 p = basket->transform().position();
        EXPECT_NEAR(p.x, c.drop.x, 0.03f);
        EXPECT_NEAR(p.z, c.drop.z, 0.03f);
        // Height is compared with a fixed value rather than c.drop.y: the basket ends about 0.26
        // below the 4.7549 of the drop point, while x and z match it.
        EXPECT_NEAR(p.y, 4.49f, 0.03f);
        // Leaving the bird must not leave a carrier's scale on the basket.
        EXPECT_TRUE(near(basket->transform().lossyScale(), glm::vec3(1.f), 1e-3f));
    }
}

// ---------------------------------------------------------------------------- the tablet

class TabletTest : public GuestsTest {
protected:
    static constexpr const char* kBoard = "CanvasUI/ItemCanvas/ZoomTabletBoard";
    // The board opens by a message to the UI controller, with screen 810 beneath it; two frames
    // let it appear before the first tap.
    void open() {
        visit(810);
        send("UIController", "DispZoomTabletBoard");
        world.frames(2);
    }
    // Looked up anew on each call and null once the board has gone, which the closing tests rely
    // on. Don't keep the pointer across a close.
    ZoomTabletBoard* board() const { return get<ZoomTabletBoard>(kBoard); }
    void tapBoard(const std::string& path) { tap(std::string(kBoard) + "/" + path); }
};

TEST_F(TabletTest, ABuySavesAtTheTapThenMovesToTheDeliveryScreenAndEnds) {
    open();
    ASSERT_NE(board(), nullptr) << logText();
    EXPECT_FALSE(roomShown("NoBakeStaticObj/cafe2f_tablet"));
    tapBoard("Tablet/OffScreenObj/StartButton");
    tapBoard("Tablet/MenuScreenObj/MenuIchigoButton");
    EXPECT_TRUE(shown(std::string(kBoard) + "/BuyIchigoScreenObj"));
    const double t0 = now();
    tapBoard("BuyIchigoScreenObj/BuyButton");
    // The saved string has one character per event, indexed by event number. Reading it right
    // after the tap, before the 1.2 s wait is over, shows that the order is stored first and the
    // screen moves later.
    EXPECT_EQ(store.getString(Const::SaveKey::EventInfo).at(54), '1');
    tapBoard("BuyIchigoScreenObj/BuyButton");  // busy: a second buy is dropped
    tapBoard("CloseButton");                   // and so is the close
    until(t0, 1.1);
    EXPECT_EQ(AC::nowScreenNo, 810);
    until(t0, 1.2 + 3 * kFrame);
    EXPECT_EQ(AC::nowScreenNo, 850);
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_tablet"));
    // The board may outlast the change to 850 by a frame, so it is checked one frame later.
    world.frames(1);
    EXPECT_EQ(board(), nullptr);
    // These are the order events of the other three fruits; the dropped second tap and the
    // strawberry buy may not set them.
    for (int e : {102, 105, 108}) EXPECT_FALSE(set(e));
}

TEST_F(TabletTest, ASoldOutFruitShowsItsMarkAndTakesNoTap) {
    // Event 54 is the strawberry order, set before the board opens so that the menu comes up with
    // its mark.
    setFlags({54});
    open();
    tapBoard("Tablet/OffScreenObj/StartButton");
    EXPECT_TRUE(shown(std::string(kBoard) + "/Tablet/MenuScreenObj/IchigoSoldOutImage"));
    EXPECT_FALSE(shown(std::string(kBoard) + "/Tablet/MenuScreenObj/KiwiSoldOutImage"));
    const int reji = plays("Sound/Se/PushReziButtonSound");
    // The handler is called directly instead of tapping the button, so the refusal has to come
    // from the handler and not from a button that is hidden or disabled.
    board()->OnMenuIchigoButton();
    world.frames(1);
    EXPECT_TRUE(shown(std::string(kBoard) + "/Tablet/MenuScreenObj"));
    EXPECT_FALSE(shown(std::string(kBoard) + "/BuyIchigoScreenObj"));
    EXPECT_EQ(plays("Sound/Se/PushReziButtonSound"), reji) << "no sound";
    board()->OnMenuKiwiButton();
    world.frames(1);
    EXPECT_TRUE(shown(std::string(kBoard) + "/BuyKiwiScreenObj"));
    board()->OnBackButton();
    world.frames(1);
    EXPECT_TRUE(shown(std::string(kBoard) + "/Tablet/MenuScreenObj"));
    EXPECT_FALSE(shown(std::string(kBoard) + "/BuyKiwiScreenObj"));
}

TEST_F(TabletTest, TheCloseBringsTheMenuAndTheRoomTabletBack) {
    open();
    tapBoard("CloseButton");
    world.advance(0.3);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(roomShown("NoBakeStaticObj/cafe2f_tablet"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/BackButton"));
    // The board lies over the screen, so closing it leaves the screen number as it was.
    EXPECT_EQ(AC::nowScreenNo, 810);
}

TEST_F(GuestsTest, TheCounterAndTheBasketScreenTakeTheWaitingBasketsInTheirOrder) {
    struct Case {
        const char* why;
        std::vector<int> flags;
        std::vector<int> given;  // fruit items, one a tap, in order
    };
    // Flags are set as raw events, where an order without its taken event means a waiting basket.
    // {54, 55, 102, 103} has both for strawberries and muscats, so nothing waits; {102, 54} must
    // give strawberries first, whatever the order in the list.
    const Case cases[] = {
        {"nothing ordered", {}, {}},
        {"all taken", {54, 55, 102, 103}, {}},
        {"two waiting: strawberries first", {102, 54}, {Item::ICHIGO, Item::MUSCAT}},
        {"blueberries before muscats before kiwis",
         {105, 102, 108},
         {Item::BLUE_BERRY, Item::MUSCAT, Item::KIWI}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Orders, taken events and items carry over from the case before, so all of them are reset
        // for each fruit on the tablet.
        for (const TabletFruit& f : TabletFruits()) {
            AC::eventInfo[size_t(f.orderedEvent)] = false;
            AC::eventInfo[size_t(f.takenEvent)] = false;
            AC::itemInfo[size_t(f.itemNo)] = Info::NO_ITEM;
        }
        for (int e : c.flags) AC::eventInfo[size_t(e)] = true;
        // Rebuilt after the flags are set, so that the room holds the baskets of this case.
        rebuild();
        visit(800);
        tap("PanelWall/PanelWallCanvas/Screen800/CounterButton");
        world.advance(1.0);
        // The counter button leads to the basket screen while something waits there, and to 810
        // when nothing does.
        EXPECT_EQ(AC::nowScreenNo, c.given.empty() ? 810 : 851);
        for (int item : c.given) {
            SCOPED_TRACE(item);
            // Baskets of all four kinds are summed, so the check further down proves that a tap
            // takes exactly one, of whichever kind.
            const size_t baskets = copies("ItemIchigoKago").size() + copies("ItemMuscatKago").size() +
                                   copies("ItemKiwiKago").size() + copies("ItemBlueberryKago").size();
            // The call names no fruit: the screen itself picks the next basket, and the item
            // checked below shows whether it picked the right one.
            get<Screen851>("PanelWall/PanelWallCanvas/Screen851")->OnGetItemButton();
            world.frames(1);
            EXPECT_NE(AC::itemInfo[size_t(item)], Info::NO_ITEM);
            EXPECT_EQ(copies("ItemIchigoKago").size() + copies("ItemMuscatKago").size() +
                          copies("ItemKiwiKago").size() + copies("ItemBlueberryKago").size(),
                      baskets - 1);
            // Taking a basket opens the item's close-up, which is closed before the next tap.
            tap("CanvasUI/ItemCanvas/ZoomItemCameraBoard/CloseButton");
            world.advance(0.5);
        }
        EXPECT_EQ(FirstWaitingBasket(), nullptr);
    }
}

// ---------------------------------------------------------------------------- order screens

class OrderScreenTest : public GuestsTest {
protected:
    static constexpr const char* k970 = "PanelWall/PanelWallCanvas/Screen970";
    // The base fixture has to run first, since it starts the room that is then rebuilt with the
    // flags. The cake is held but not selected, and the cat's screen is visited last.
    void SetUp() override {
        GuestsTest::SetUp();
        setFlags({23, 51});
        rebuild();
        hold(Item::CAKE);
        visit(970);
    }
    void tapCat() { tap(std::string(k970) + "/CharaButton"); }
    bool showing(const char* child) const { return shown(std::string(k970) + "/" + child); }
    // Sets the decoration and marks the cake as selected in one go; a tap on the guest checks the
    // cake only in that state.
    void selectCake(const cake::Decoration& d) {
        cake::Set(d);
        AC::itemInfo[size_t(Item::CAKE)] = Info::SELECT_ITEM;
    }
};

TEST_F(OrderScreenTest, TheFirstTapOnlyShowsTheWishAndTheSecondChecksTheCake) {
    // The right cake is selected from the start, so the first tap proves that it is not served
    // before the wish has been seen: 113 is set and 61 is not.
    selectCake(kNekoOrder.wish);
    EXPECT_TRUE(showing("FukidashiKumo"));
    EXPECT_FALSE(showing("FukidashiCake"));
    tapCat();
    EXPECT_TRUE(set(113));
    EXPECT_FALSE(set(61));
    EXPECT_FALSE(showing("FukidashiKumo"));
    EXPECT_TRUE(showing("FukidashiCake"));
    tapCat();
    EXPECT_TRUE(set(61));
    EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE)], Info::DELETE_ITEM);
    EXPECT_EQ(cake::Current(), (cake::Decoration{0, 0, 0})) << "the next sponge is bare";
    EXPECT_TRUE(roomShown("NoBakeStaticObj/get_item_cake_sponge"));
    // 971 hands the cake to the room script as soon as it is shown, which ends on the smile.
    EXPECT_EQ(AC::nowScreenNo, 972);
    EXPECT_EQ(tagged("HoleCake").size(), 1u);
}

TEST_F(OrderScreenTest, AWrongCakeIsRefusedAndTapsWaitOneAndAHalfSeconds) {
    // With 113 set the wish counts as seen, so a tap with a selected cake goes straight to the
    // check.
    setFlags({113});
    // Each row changes one part of {NAMA_CREAM, ICHIGO, NASHI}, so a comparison that skipped a
    // part would let one of them through.
    const cake::Decoration wrong[] = {
        {Cream::CHOCO_CREAM, Fruit::ICHIGO, Fruit::NASHI},  // the cream
        {Cream::NAMA_CREAM, Fruit::MANGO, Fruit::NASHI},    // the ring
        {Cream::NAMA_CREAM, Fruit::ICHIGO, Fruit::BANANA},  // the middle
    };
    for (const cake::Decoration& d : wrong) {
        SCOPED_TRACE(d.cream * 100 + d.fruitsOut * 10 + d.fruitsIn);
        selectCake(d);
        const double t0 = now();
        tapCat();
        EXPECT_FALSE(showing("FukidashiKumo"));
        EXPECT_FALSE(showing("FukidashiCake"));
        // At 1.4 s the refusal is still running. The right cake is put in now to show that the tap
        // is dropped for the wait and not for the cake.
        until(t0, 1.4);
        selectCake(kNekoOrder.wish);
        tapCat();  // dropped while busy, even with the right cake
        EXPECT_FALSE(set(61));
        EXPECT_FALSE(showing("FukidashiCake"));
        until(t0, 1.5 + 2 * kFrame);
        EXPECT_TRUE(showing("FukidashiCake"));
        // Neither the refusal nor the dropped tap may use up the cake or change its decoration.
        EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE)], Info::SELECT_ITEM);
        EXPECT_EQ(cake::Current(), kNekoOrder.wish);
    }
}

TEST_F(OrderScreenTest, TheLargePictureClosesOnTheNextTapAndOnlyThenTheCakeIsServed) {
    setFlags({113});
    tapCat();  // the cloud becomes the bubble
    tap(std::string(k970) + "/FukidashiCake");
    world.advance(0.3);
    EXPECT_TRUE(showing("ZoomCake"));
    // The right cake is chosen while the large picture is open: the next tap only closes the
    // picture, and it takes another to serve.
    selectCake(kNekoOrder.wish);
    tapCat();
    EXPECT_FALSE(showing("ZoomCake"));
    EXPECT_TRUE(showing("FukidashiCake"));
    EXPECT_FALSE(set(61));
    tapCat();
    EXPECT_TRUE(set(61));
}

TEST_F(OrderScreenTest, AServedGuestIsNotServedAgainBeforeItsCoinIsTaken) {
    // 61 is set but 98 is not, the state between serving and moving on. A second serve would show
    // as a deleted cake or as a screen other than 970.
    setFlags({113, 61});
    hold(Item::CAKE_PALLET_KNIFE);
    selectCake(kNekoOrder.wish);
    GuestOrderScreen* screen = get<Screen970>(k970);
    ASSERT_NE(screen, nullptr);
    screen->OnCakeButton();  // the cloud becomes the bubble
    screen->OnCakeButton();
    world.frames(1);
    EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE)], Info::SELECT_ITEM) << "the cake is kept";
    EXPECT_EQ(AC::nowScreenNo, 970);
}

TEST_F(OrderScreenTest, AfterTheCoinTapsChangeNothingAndEveryVisitStartsWithTheCloud) {
    // Here 98 and 62 are set as well. Unlike in the state before, the tap must not even turn the
    // cloud into the bubble.
    setFlags({113, 61, 98, 62});
    GuestOrderScreen* screen = get<Screen970>(k970);
    ASSERT_NE(screen, nullptr);
    selectCake(kNekoOrder.wish);
    screen->OnCakeButton();
    EXPECT_TRUE(showing("FukidashiKumo"));
    EXPECT_FALSE(showing("FukidashiCake"));
    EXPECT_EQ(AC::itemInfo[size_t(Item::CAKE)], Info::SELECT_ITEM);
}

// Needs no room, as it reads only the order constants. It guards against a wish that no player
// could make, or two guests who would accept the same cake.
TEST(GuestWishes, EachGuestWantsADifferentCakeTheKitchenCanMake) {
    const GuestOrder* orders[] = {&kSaruOrder, &kUsagiOrder, &kKoaraOrder, &kNekoOrder};
    const int makeable[] = {Fruit::NASHI, Fruit::ICHIGO, Fruit::MANGO, Fruit::BANANA};
    for (const GuestOrder* o : orders) {
        SCOPED_TRACE(o->tag);
        EXPECT_TRUE(o->wish.cream == Cream::NAMA_CREAM || o->wish.cream == Cream::CHOCO_CREAM);
        EXPECT_NE(std::find(std::begin(makeable), std::end(makeable), o->wish.fruitsOut), std::end(makeable));
        EXPECT_NE(std::find(std::begin(makeable), std::end(makeable), o->wish.fruitsIn), std::end(makeable));
        EXPECT_NE(o->wish.fruitsOut, Fruit::NASHI) << "the ring goes on first";
        // Tapped ring first, then the middle, the fruit-slot rule makes the wish.
        cake::Decoration d{o->wish.cream, 0, 0};
        d = cake::WithFruit(d, o->wish.fruitsOut);
        // A wish without a middle fruit skips the second tap, so d keeps its 0 there and the
        // comparison holds only if NASHI has that value.
        if (o->wish.fruitsIn != Fruit::NASHI) d = cake::WithFruit(d, o->wish.fruitsIn);
        EXPECT_EQ(d, o->wish);
        for (const GuestOrder* other : orders) {
            if (other != o) {
                EXPECT_NE(other->wish, o->wish);
            }
        }
    }
}

}  // namespace
}  // namespace kissa::testing
