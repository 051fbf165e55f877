// The shop's single-screen scripts on their built-in screens: the balance (620), the jigsaw board
// (680) and the knocks before the little door opens (686).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "tests/rooms/shop_world.h"

namespace kissa::shoptest {
namespace {

using ShopScreensTest = ShopWorld;

// The same message is sent twice, first with the purse merely held and another item selected, then
// with the purse selected, so the selection alone decides the outcome.
TEST_F(ShopScreensTest, TheBalanceTakesThePurseOnlyWhenItIsSelected) {
    engine::SceneObject* s = visit(620);
    world.frames(1);
    AC::coinCount = 6;
    AC::itemInfo[Item::COIN_KANRI] = ItemInfo::GET_ITEM;
    AC::itemInfo[Item::JIGSAW_PUZZLE1] = ItemInfo::SELECT_ITEM;
    // Both logs are emptied after the setup, so the checks for emptiness see nothing but what the
    // button message itself causes.
    store.clearJournal();
    heard().clear();
    world.sendMessage(s, "OnTenbinButton");
    EXPECT_EQ(store.journal(), std::vector<std::string>{});
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(AC::coinCount, 6);

    select(Item::COIN_KANRI);
    world.sendMessage(s, "OnTenbinButton");
    EXPECT_EQ(AC::coinCount, 0);
    EXPECT_EQ(AC::tenbinCoinCount, 6);
    // The journal keeps order: both counts are set before the single flush, so the coins leaving
    // the purse and reaching the balance are written out together.
    EXPECT_EQ(store.journal(), (std::vector<std::string>{"set:CoinCount", "set:TenbinCoinCount", "flush"}));
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store.getInt("CoinCount", -1), 0);
    EXPECT_EQ(store.getInt("TenbinCoinCount", -1), 6);
    EXPECT_EQ(heardWhat(), (std::vector<std::string>{"DeleteItem(34)", "OnScreenButton(621)"}));
}

// Coins join those already there; a damaged count on either side never leaves the balance's 0..6.
TEST_F(ShopScreensTest, TheBalanceAddsThePurseToItsCoins) {
    struct Case {
        int onBalance, inPurse, want;
    };
    // The balance is limited before the sum: -3 counts as 0, so adding 2 gives 2, where limiting
    // only the sum of -1 would give 0. The sum is limited as well: 2 and -5 make -3, which becomes
    // 0.
    const Case cases[] = {{0, 4, 4}, {4, 2, 6}, {0, 6, 6}, {-3, 2, 2}, {9, 1, 6}, {2, -5, 0}};
    engine::SceneObject* s = visit(620);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.onBalance << " + " << c.inPurse);
        AC::tenbinCoinCount = c.onBalance;
        AC::coinCount = c.inPurse;
        select(Item::COIN_KANRI);
        world.sendMessage(s, "OnTenbinButton");
        EXPECT_EQ(AC::tenbinCoinCount, c.want);
        EXPECT_EQ(store.getInt("TenbinCoinCount", -1), c.want);
        EXPECT_EQ(AC::coinCount, 0);
    }
}

// The pieces in every order: each placement records its flag, uses its piece up and shows it on the
// board; only the one that completes the four records 89 and moves on to 681.
TEST_F(ShopScreensTest, TheJigsawTakesItsPiecesInAnyOrder) {
    // The array starts sorted because next_permutation stops after the last ordering; from 1,2,3,4
    // the loop runs through 4! = 24 orders.
    std::array<int, 4> order{1, 2, 3, 4};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        setFlags({});
        AC::itemInfo.fill(ItemInfo::NO_ITEM);
        for (int piece = 1; piece <= 4; ++piece)
            AC::itemInfo[size_t(Item::JIGSAW_PUZZLE1 + piece - 1)] = ItemInfo::GET_ITEM;
        // Sent only after the flags are cleared, so the room starts this pass from an empty record
        // and not from the full board of the last one.
        send("SetInitRoom");
        engine::SceneObject* s = visit(680);
        heard().clear();
        for (size_t k = 0; k < order.size(); ++k) {
            const int piece = order[k];
            const std::string place = "OnSetItemButton" + std::to_string(piece);
            // another piece selected: nothing
            const int other = order[(k + 1) % order.size()];
            // The wrong piece is the next one in the order, wrapping at the end: for 1,2,3,4 the
            // last round tries piece 1, which has already been placed.
            select(Item::JIGSAW_PUZZLE1 + other - 1);
            world.sendMessage(s, place);
            EXPECT_FALSE(AC::eventInfo[size_t(16 + piece)]);
            select(Item::JIGSAW_PUZZLE1 + piece - 1);
            world.sendMessage(s, place);
            EXPECT_TRUE(AC::eventInfo[size_t(16 + piece)]);
            EXPECT_TRUE(shown("NoBakeStaticObj/shop_jigsaw_puzzle/set_item_jigsaw" + std::to_string(piece)));
            EXPECT_EQ(AC::eventInfo[89], k == 3);
            EXPECT_EQ(countHeard("OnScreenButton(681)"), k == 3 ? 1 : 0);
        }
        // The log must match exactly: two entries for each piece and one move, nine in all, so an
        // attempt with the wrong piece may not leave a sound or a deletion.
        std::vector<std::string> want;
        for (int piece : order) {
            want.push_back("DeleteItem(" + std::to_string(Item::JIGSAW_PUZZLE1 + piece - 1) + ")");
            want.push_back("PlaySetJigsawSound");
        }
        want.push_back("OnScreenButton(681)");
        EXPECT_EQ(heardWhat(), want);
        world.destroy(s);
        // The frame lets the destroyed screen go before the next pass builds its own.
        world.frames(1);
    } while (std::next_permutation(order.begin(), order.end()));
}

class KnockTest : public ShopScreensTest {
protected:
    // Needs `screen` set by the test first. It reads the picture's own switch, whatever the state
    // of its parents.
    bool knockShown(int i) const { return screen->find("KonKon" + std::to_string(i))->activeSelf(); }
    engine::SceneObject* screen = nullptr;
};

TEST_F(KnockTest, KnocksThreeTimesAndMovesOnBy3Point2SecondsAfterArriving) {
    // Visiting 685 first makes it the previous screen number when 686 is created.
    visit(685);
    world.frames(1);
    screen = visit(686);
    heard().clear();
    world.frames(1);  // its set-up: knocks hidden, the camera off towards the door
    const double start = now();
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(knockShown(i));
    // Long enough for the 0.8 s tween, yet short of the first knock, due about 1.8 s after the
    // start.
    world.advance(0.9);
    const double arrived = heardAt("DispMoveButton");
    EXPECT_NEAR(arrived - start, 0.8, 2 * kFrame) << "the camera tweens to the door in 0.8 s";
    ASSERT_EQ(heardAt("OnScreenButton(687)"), -1);
    struct At {
        double t;
        const char* shown;  // knock pictures 1..3
        int knocks;
    };
    // One digit stands for each picture, so "110" means the first two are showing. The times must
    // rise, as the world only runs forwards. By 2.7 s the pictures are hidden again while the
    // count stays at 3.
    for (const At& at : {At{1.0 - kFrame, "000", 0}, At{1.0 + kFrame, "100", 1}, At{1.6 + kFrame, "110", 2},
                         At{2.2 + kFrame, "111", 3}, At{2.7 + kFrame, "000", 3}}) {
        until(arrived, at.t);
        std::string s;
        for (int i = 1; i <= 3; ++i) s += knockShown(i) ? '1' : '0';
        EXPECT_EQ(s, at.shown) << "at " << at.t << " s";
        EXPECT_EQ(countHeard("PlayKnockDoorSound"), at.knocks) << "at " << at.t << " s";
    }
    until(arrived, 3.2 - 2 * kFrame);
    EXPECT_EQ(heardAt("OnScreenButton(687)"), -1);
    until(arrived, 3.2 + 2 * kFrame);
    EXPECT_EQ(countHeard("OnScreenButton(687)"), 1);
}

TEST_F(KnockTest, LeavingBeforeTheKnocksAreDoneStopsThem) {
    screen = visit(686);
    heard().clear();
    // 1.7 s after arriving lies between the second knock at 1.6 s and the third at 2.2 s.
    world.advance(0.8 + 1.7);  // arrived, two knocks heard
    ASSERT_EQ(countHeard("PlayKnockDoorSound"), 2);
    world.destroy(screen);
    // Runs well past 3.2 s after arrival, so a knock or move still pending would be heard.
    world.advance(5.0);
    EXPECT_EQ(countHeard("PlayKnockDoorSound"), 2);
    EXPECT_EQ(heardAt("OnScreenButton(687)"), -1);
}

}  // namespace
}  // namespace kissa::shoptest
