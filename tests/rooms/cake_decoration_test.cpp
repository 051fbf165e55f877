// The kitchen cake's decoration: the fruit-slot rule, and the two decoration screens on the built-in
// room (830: a sponge taken, cream spread; 840: fruit put on, delivered fruit added to the bowls),
// with each change's one-second close-up.
#include "rooms/screens/cake_decoration.h"

#include "engine/scene/object.h"
#include "rooms/screens/cake_decoration_screens.h"
#include "tests/rooms/cafe2f_test_support.h"

namespace kissa::testing {
namespace {

using Key = Const::SaveKey;
using Fruit = Const::CakeFruitsType;
using Cream = Const::CakeCreamType;
using cake::Decoration;
// One frame at 60 frames a second. Timed changes are checked two frames before or one frame after
// their moment, so rounding to whole frames cannot decide the result.
constexpr double kFrame = 1.0 / 60.0;

// A Decoration is written as cream, outer fruit, inner fruit, and NASHI marks an empty slot. Whole
// values are compared, so a rule that touched the cream would fail too.
TEST(CakeFruitSlotRule, TheFirstRuleThatAppliesDecides) {
    struct Case {
        const char* why;
        Decoration before;
        int fruit;
        Decoration after;
    };
    // A fruit already on the cake comes off before an empty slot is looked for: mango on {mango,
    // empty} gives a bare cake, not mango in both slots. The inner slot is compared first, so
    // muscat on {muscat, muscat} empties the inside.
    const Case cases[] = {
        {"into the empty outer slot first",
         {0, Fruit::NASHI, Fruit::NASHI},
         Fruit::ICHIGO,
         {0, Fruit::ICHIGO, Fruit::NASHI}},
        {"then into the empty inner slot",
         {0, Fruit::ICHIGO, Fruit::NASHI},
         Fruit::KIWI,
         {0, Fruit::ICHIGO, Fruit::KIWI}},
        {"both full: outside, the inside empties",
         {0, Fruit::ICHIGO, Fruit::KIWI},
         Fruit::MANGO,
         {0, Fruit::MANGO, Fruit::NASHI}},
        {"the outer fruit again comes off",
         {0, Fruit::MANGO, Fruit::NASHI},
         Fruit::MANGO,
         {0, Fruit::NASHI, Fruit::NASHI}},
        {"the inner fruit again comes off",
         {0, Fruit::BANANA, Fruit::ICHIGO},
         Fruit::ICHIGO,
         {0, Fruit::BANANA, Fruit::NASHI}},
        {"inner before outer when both match",
         {0, Fruit::MUSCAT, Fruit::MUSCAT},
         Fruit::MUSCAT,
         {0, Fruit::MUSCAT, Fruit::NASHI}},
        {"an empty outer slot with the inner full",
         {0, Fruit::NASHI, Fruit::KIWI},
         Fruit::BANANA,
         {0, Fruit::BANANA, Fruit::KIWI}},
        {"the cream is left alone",
         {Cream::CHOCO_CREAM, Fruit::NASHI, Fruit::NASHI},
         Fruit::BLUE_BERRY,
         {Cream::CHOCO_CREAM, Fruit::BLUE_BERRY, Fruit::NASHI}},
    };
    for (const Case& c : cases) EXPECT_EQ(cake::WithFruit(c.before, c.fruit), c.after) << c.why;
}

class CakeDecorationTest : public Cafe2FWorld {
protected:
    // Event 51 is set after the game has started, and the rebuild has to follow it, because the
    // sponges are laid out from the flags only when the room is restored.
    void SetUp() override {
        Cafe2FWorld::SetUp();
        play();
        setFlags({51});
        rebuild();
    }
    // Asks the panel wall for the screen by number, then runs a second of frames before the test
    // uses a button on it.
    void visit(int screen) {
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(screen));
        world.advance(1.0);
    }
    void decorate(int cream, int out, int in) { cake::Set({cream, out, in}); }
    // Reads what is in the store, not the live values that cake::Current gives. A missing key
    // reads as -1, which matches no expected decoration.
    Decoration saved() const {
        return {store.getInt(Key::CakeCreamType, -1), store.getInt(Key::CakeFruitsOutType, -1),
                store.getInt(Key::CakeFruitsInType, -1)};
    }
    // The close-up's cake model (tag "ItemCake"), or null.
    engine::SceneObject* model() const {
        // A model already marked for destroying may still be found by its tag, so it is passed
        // over and counts as gone.
        for (engine::SceneObject* o : world.findAllWithTag("ItemCake"))
            if (!o->pendingDestroy()) return o;
        return nullptr;
    }
    // False as well when there is no model or no such part, so the tests check that the model
    // exists before they rely on a part being hidden. A part under a hidden parent also counts as
    // hidden.
    bool modelShows(const char* part) const {
        engine::SceneObject* m = model();
        engine::SceneObject* p = m ? m->find(part) : nullptr;
        return p && p->activeInHierarchy();
    }
};

// Two conditions must hold together: the cake's state is NO_ITEM or DELETE_ITEM, and at least one
// of the events 61, 63, 65 and 67 is unset. The last row fails only the second.
TEST_F(CakeDecorationTest, ASpongeIsGivenOnlyWhileNoCakeIsHeldAndGuestsWait) {
    struct Case {
        const char* name;
        int cake;
        std::vector<int> flags;
        bool given;
    };
    const Case cases[] = {
        {"no cake yet", Info::NO_ITEM, {}, true},
        {"the last one served", Info::DELETE_ITEM, {61}, true},
        {"held", Info::GET_ITEM, {}, false},
        {"selected", Info::SELECT_ITEM, {}, false},
        {"zoomed", Info::ZOOM_ITEM, {}, false},
        {"put down", Info::PUT_ITEM, {}, false},
        {"all four served", Info::DELETE_ITEM, {61, 63, 65, 67}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        setFlags({51});
        for (int e : c.flags) AC::eventInfo[size_t(e)] = true;
        // A cake given in one case would still be held, and its bar slot taken, in the next, so
        // items and slots are emptied before the case sets its own cake state.
        AC::itemInfo.fill(Info::NO_ITEM);
        AC::itemTBL.fill(AC::EMPTY_SLOT);
        AC::itemInfo[Item::CAKE] = c.cake;
        rebuild();
        // The screen's own handler: once all four are served its switch rule leaves 830 for 832.
        visit(830);
        // Sent straight to the screen object, so the handler is reached even when the wall has
        // moved on to 832.
        world.sendMessage(find("PanelWall/PanelWallCanvas/Screen830"), "OnGetCakeButton");
        world.frames(1);
        // A refused try has to leave the item's state exactly as the case set it, not merely
        // different from GET_ITEM.
        EXPECT_EQ(AC::itemInfo[Item::CAKE], c.given ? Info::GET_ITEM : c.cake);
        if (c.given) {
            EXPECT_FALSE(roomShown("NoBakeStaticObj/get_item_cake_sponge")) << "taken from the table";
        }
        // The zoom view can still be open after a cake was given. It is removed here so that the
        // next case does not start behind it.
        if (engine::SceneObject* board = find("CanvasUI/ItemCanvas/ZoomItemCameraBoard"))
            world.destroy(board);
        world.frames(1);
    }
}

TEST_F(CakeDecorationTest, CreamTakesTheFruitOffSavedBeforeTheCakeShowsIt) {
    AC::itemInfo[Item::CAKE] = Info::GET_ITEM;
    AC::itemInfo[Item::CAKE_PALLET_KNIFE] = Info::SELECT_ITEM;
    // Starts with the other cream and both fruit slots filled, so the new cream and the loss of
    // each fruit can all be seen in the saved values.
    decorate(Cream::NAMA_CREAM, Fruit::ICHIGO, Fruit::KIWI);
    visit(830);
    // Taken before the tap, since the half second and the full second below are counted from it.
    const double t0 = now();
    tap("PanelWall/PanelWallCanvas/Screen830/ChocoCreamButton");
    // Saved and flushed at once; the close-up shows the cake bare.
    EXPECT_EQ(saved(), (Decoration{Cream::CHOCO_CREAM, Fruit::NASHI, Fruit::NASHI}));
    EXPECT_EQ(store.writesSinceFlush(), 0);
    EXPECT_EQ(cake::Current(), (Decoration{Cream::CHOCO_CREAM, Fruit::NASHI, Fruit::NASHI}));
    EXPECT_TRUE(AC::onMoveLock) << "the cut-scene mode holds the player";
    ASSERT_NE(model(), nullptr);
    EXPECT_FALSE(modelShows("ChocoCreamUe"));
    EXPECT_FALSE(modelShows("NamaCreamUe"));
    EXPECT_FALSE(modelShows("FruitsGrp/IchigoOutObj"));
    const size_t toppings = playTimes("Sound/Se/ToppingSound").size();
    // The state was saved at once, but the model gets its cream only half a second in. The check
    // before that moment and the one after it hold the change to a few frames.
    until(t0, 0.5 - 2 * kFrame);
    EXPECT_FALSE(modelShows("ChocoCreamUe"));
    until(t0, 0.5 + kFrame);
    EXPECT_TRUE(modelShows("ChocoCreamUe"));
    EXPECT_EQ(playTimes("Sound/Se/ToppingSound").size(), toppings + 1);
    // At one second the close-up ends as a whole: the model is gone, the player can move again and
    // the item camera is off.
    until(t0, 1.0 + kFrame);
    EXPECT_EQ(model(), nullptr);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_FALSE(shown("Room/ItemCameraGrp"));

    // Fresh cream over the chocolate takes the fruit off again.
    decorate(Cream::CHOCO_CREAM, Fruit::BANANA, Fruit::NASHI);
    tap("PanelWall/PanelWallCanvas/Screen830/NamaCreamButton");
    EXPECT_EQ(saved(), (Decoration{Cream::NAMA_CREAM, Fruit::NASHI, Fruit::NASHI}));
    world.advance(1.1);
}

TEST_F(CakeDecorationTest, CreamNeedsTheCakeHeldAndTheKnifeSelected) {
    visit(830);
    decorate(Cream::NASHI, Fruit::ICHIGO, Fruit::NASHI);
    // Each pass lacks one condition. In the first the cake is held but the knife is only owned; in
    // the second the knife is selected but there is no cake.
    for (int knife : {Info::GET_ITEM, Info::SELECT_ITEM}) {
        AC::itemInfo[Item::CAKE] = knife == Info::GET_ITEM ? Info::GET_ITEM : Info::NO_ITEM;
        AC::itemInfo[Item::CAKE_PALLET_KNIFE] = knife;
        // Cleared after the decoration and items are set up, so the count of cream writes covers
        // the tap alone.
        store.clearJournal();
        tap("PanelWall/PanelWallCanvas/Screen830/NamaCreamButton");
        EXPECT_EQ(store.writes(Key::CakeCreamType), 0) << knife;
        EXPECT_EQ(cake::Current(), (Decoration{Cream::NASHI, Fruit::ICHIGO, Fruit::NASHI}));
        EXPECT_EQ(model(), nullptr);
    }
}

// The strawberry takes the outer slot and the kiwi the inner. Mango finds both full, so it goes
// outside and empties the inside; mango again matches the outer fruit and comes off.
TEST_F(CakeDecorationTest, FruitGoesOnTheCakeByTheSlotRuleAfterTheCloseUpShowsItBefore) {
    AC::itemInfo[Item::CAKE] = Info::GET_ITEM;
    setFlags({56});  // the strawberries in their bowl
    visit(840);
    struct Tap {
        const char* button;
        Decoration after;
    };
    // Strawberry, kiwi and mango on a cake without fruit, then mango again.
    const Tap taps[] = {{"IchigoButton", {0, Fruit::ICHIGO, Fruit::NASHI}},
                        {"KiwiButton", {0, Fruit::ICHIGO, Fruit::KIWI}},
                        {"MangoButton", {0, Fruit::MANGO, Fruit::NASHI}},
                        {"MangoButton", {0, Fruit::NASHI, Fruit::NASHI}}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.button);
        // Kept from before the tap, because the live decoration changes at once while the close-up
        // model still starts from the old one.
        const Decoration before = cake::Current();
        const double t0 = now();
        world.sendMessage(find("PanelWall/PanelWallCanvas/Screen840"), std::string("On") + t.button);
        EXPECT_EQ(cake::Current(), t.after);
        EXPECT_EQ(saved().fruitsOut, t.after.fruitsOut);
        EXPECT_EQ(saved().fruitsIn, t.after.fruitsIn);
        ASSERT_NE(model(), nullptr);
        // The model was made from the decoration before the change.
        EXPECT_EQ(modelShows("FruitsGrp/MangoOutObj"), before.fruitsOut == Fruit::MANGO);
        // Lets each close-up finish, so that the model found after the next tap is a new one and
        // not left over from this tap.
        until(t0, 1.0 + kFrame);
        EXPECT_EQ(model(), nullptr);
    }
}

// A selected fruit is used up by its button, sets its event and shows its topping in the bowl. No
// cake is held here, so adding to the bowls must not depend on one.
TEST_F(CakeDecorationTest, DeliveredFruitIsAddedToTheBowlsWithoutACake) {
    visit(840);
    struct Case {
        const char* button;
        int item;
        int event;
        const char* topping;
    };
    const Case cases[] = {{"OnIchigoButton", Item::ICHIGO, 56, "cafe2f_topping_ichigo"},
                          {"OnMuscatButton", Item::MUSCAT, 104, "cafe2f_topping_muscat_add"},
                          {"OnKiwiButton", Item::KIWI, 107, "cafe2f_topping_kiwi_add"},
                          {"OnBlueberryButton", Item::BLUE_BERRY, 110, "cafe2f_topping_blueberry_add"}};
    engine::SceneObject* screen = find("PanelWall/PanelWallCanvas/Screen840");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        AC::itemInfo[size_t(c.item)] = Info::SELECT_ITEM;
        world.sendMessage(screen, c.button);
        EXPECT_TRUE(AC::eventInfo[size_t(c.event)]);
        EXPECT_EQ(AC::itemInfo[size_t(c.item)], Info::DELETE_ITEM);
        EXPECT_TRUE(roomShown(std::string("NoBakeStaticObj/topping/") + c.topping));
        EXPECT_EQ(model(), nullptr) << "no cake, no close-up";
    }
}

// The strawberry button needs event 56 before it puts fruit on a cake, while muscat goes on
// without its own event 104.
TEST_F(CakeDecorationTest, StrawberriesWaitForTheirBowlOtherFruitDoesNot) {
    AC::itemInfo[Item::CAKE] = Info::GET_ITEM;
    visit(840);
    engine::SceneObject* screen = find("PanelWall/PanelWallCanvas/Screen840");
    world.sendMessage(screen, "OnIchigoButton");  // before 56: nothing
    EXPECT_EQ(cake::Current(), (Decoration{0, 0, 0}));
    EXPECT_EQ(model(), nullptr);
    world.sendMessage(screen, "OnMuscatButton");  // muscat not yet added: still on the cake
    EXPECT_EQ(cake::Current(), (Decoration{0, Fruit::MUSCAT, 0}));
    world.advance(1.1);
    // The decoration outlives the held cake, so the refusal can be seen: an accepted banana would
    // have gone into the empty inner slot beside the muscat.
    AC::itemInfo[Item::CAKE] = Info::NO_ITEM;
    world.sendMessage(screen, "OnBananaButton");  // no cake held: nothing
    EXPECT_EQ(cake::Current(), (Decoration{0, Fruit::MUSCAT, 0}));
}

}  // namespace
}  // namespace kissa::testing
