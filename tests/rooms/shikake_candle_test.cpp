// The candle lock: the entry the cup taps fill with the lit candle selected, the flames kept equal
// to it, the OK with its gate and the success steps in their order, a visit that starts afresh,
// and answers that can never be entered (reported by the validator, never opened at run time).
#include "rooms/shop/shikake_candle.h"

#include <gtest/gtest.h>

#include "core/state/const.h"
#include "engine/resources/validator.h"
#include "tests/rooms/room_locks_stage.h"

namespace kissa::test {

KISSA_REGISTER(TestCupFlames)

namespace {

using AC = ApplicationController;
using Item = Const::Item;
using ItemInfo = Const::ItemInfo;

// Each test sets the shared state in ApplicationController first, then opens a lock with Lock,
// taps cups, sometimes sends "OnOKButton", and compares the lock's entry with the flames the room
// shows. The item and event tables are static, so a value set for one case stays until something
// overwrites it.
class CandleTest : public RoomLockStage {
protected:
    ShikakeCandle* Candle(engine::SceneObject* lock) { return lock->getComponent<ShikakeCandle>(); }
    // Writes the item state straight into the static table. The tests call it before the lock is
    // opened and tapped, because only SELECT_ITEM lets a tap light a cup.
    void HoldCandle(int state) { AC::itemInfo[Item::CANDLE_TOUCH_FIRE] = state; }
    void TapCups(engine::SceneObject* lock, const std::vector<int>& cups) {
        for (int cup : cups) Tap(lock, cup);
    }
    // The cups in the entry as a set, for comparison with flames->lit. Zeros are empty slots and
    // are dropped, and tap order is lost: {4, 1, 5, 0, 0} gives {1, 4, 5}.
    std::set<int> InEntry(engine::SceneObject* lock) {
        std::set<int> cups;
        for (int v : Candle(lock)->InputAngo())
            if (v != 0) cups.insert(v);
        return cups;
    }
};

TEST_F(CandleTest, CupTapsFillTheEntryAndTheFlamesFollowIt) {
    struct Case {
        const char* name;
        const char* lock;
        int candle;  // the item state of the lit candle
        std::vector<int> taps;
        std::vector<int> entry;
        // Counts the taps that lit a cup, not the taps made. The same number is expected for the
        // tap sound and for the flame effect, so an ignored tap must cause neither.
        int tapSounds;
    };
    // The entry is as long as the lock's answer and pads with 0. In {2, 2, 3, 2} the second and
    // fourth taps hit a lit cup, leaving 2, 3 and two sounds. With two slots, 1 and 3 fill the
    // entry, then 4 clears it and takes the first slot, so three taps sound but one cup stays lit.
    const Case cases[] = {
        {"the lit candle held but not selected", "Candle", ItemInfo::GET_ITEM, {1, 2}, {0, 0, 0, 0, 0}, 0},
        {"no candle at all", "Candle", ItemInfo::NO_ITEM, {3}, {0, 0, 0, 0, 0}, 0},
        {"cups go in tap order", "Candle", ItemInfo::SELECT_ITEM, {4, 1, 5}, {4, 1, 5, 0, 0}, 3},
        {"a lit cup is lit once", "Candle", ItemInfo::SELECT_ITEM, {2, 2, 3, 2}, {2, 3, 0, 0, 0}, 2},
        {"all five", "Candle", ItemInfo::SELECT_ITEM, {5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}, 5},
        // Two slots: the third cup starts the entry over, with every flame out first.
        {"a full entry starts over", "CandleShort", ItemInfo::SELECT_ITEM, {1, 3, 4}, {4, 0}, 3},
        {"a lit cup of a full entry stays ignored",
         "CandleShort",
         ItemInfo::SELECT_ITEM,
         {1, 3, 3},
         {1, 3},
         2},
        {"no answer: nothing to light", "CandleEmpty", ItemInfo::SELECT_ITEM, {1, 2}, {}, 0},
        {"six slots: five cups, the sixth stays empty",
         "CandleLong",
         ItemInfo::SELECT_ITEM,
         {1, 2, 3, 4, 5, 1},
         {1, 2, 3, 4, 5, 0},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        HoldCandle(c.candle);
        engine::SceneObject* lock = Lock(c.lock);
        // Stops the test here, since the lines below dereference the lock.
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(flames->lit.empty());  // a new lock puts out what an earlier visit left
        TapCups(lock, c.taps);
        EXPECT_EQ(Candle(lock)->InputAngo(), c.entry);
        // After a full entry starts over this must be {4} alone; flames of 1 and 3 still burning
        // would fail here even though the entry is right.
        EXPECT_EQ(flames->lit, InEntry(lock));
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), c.tapSounds);
        EXPECT_EQ(countNotes("ShopController.DispEffCandleCupFlame"), c.tapSounds);
        Leave(lock);
    }
}

TEST_F(CandleTest, TheRightOrderOpensAndRunsTheSuccessInOrder) {
    AC::eventInfo[40] = true;
    HoldCandle(ItemInfo::SELECT_ITEM);
    engine::SceneObject* lock = Lock("Candle");
    TapCups(lock, {4, 1, 5, 3, 2});
    // Drops the notes of the five taps, so that the exact list below holds only what the OK
    // caused.
    notes().clear();
    // The probe's answer is kept as the state of each note at the time it is recorded. That lets
    // the checks below place the saving of event 41 between the first and the second call.
    probe = [] { return AC::eventInfo[41] ? "saved" : "not saved"; };
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "BoxController.OpenBox()",
                                        "ItemController.DeleteItem(27)", "PanelWall.UnDispMoveButton()"}));
    EXPECT_EQ(notes().front().state, "not saved");  // the lock icon opens first, then the flag is saved
    EXPECT_EQ(notes()[1].state, "saved");
    EXPECT_FALSE(lock->find("GrpButtonObj")->activeSelf());
    EXPECT_EQ(flames->lit, (std::set<int>{1, 2, 3, 4, 5}));  // the flames stay lit
    // The two steps bracket the delay: nothing at 0.9, and the screen button must have come by
    // 1.1.
    w.advance(0.9);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 0);
    w.advance(0.2);
    EXPECT_EQ(noteTexts().back(), "PanelWall.OnScreenButton(421)");
}

TEST_F(CandleTest, AWrongOkPlaysTheLockSoundAndPutsEveryFlameOut) {
    struct Case {
        const char* name;
        const char* lock;
        bool clueSeen;  // event 40, the gate of "Candle"
        std::vector<int> taps;
        bool opens;
    };
    // "CandleShort" opens with event 40 off, so the gate belongs to "Candle" alone. For
    // "CandleEmpty" the empty entry equals the empty answer, so comparing the two would not be
    // enough to keep it shut. "CandleLong" has six slots but five cups, so its last slot stays 0
    // and cannot match.
    const Case cases[] = {
        {"the clue's order", "Candle", true, {4, 1, 5, 3, 2}, true},
        {"four of five", "Candle", true, {4, 1, 5, 3}, false},
        {"another order", "Candle", true, {4, 1, 5, 2, 3}, false},
        {"the right order before the clue", "Candle", false, {4, 1, 5, 3, 2}, false},
        {"two cups, no gate", "CandleShort", false, {2, 5}, true},
        {"two cups the other way", "CandleShort", false, {5, 2}, false},
        {"no answer opens nothing", "CandleEmpty", false, {}, false},
        {"six cups can never be entered", "CandleLong", false, {1, 2, 3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        // The first row opens the lock and sets event 41. Without this reset the later rows that
        // expect it to be false would fail. It must come before event 40 is set for the row.
        AC::eventInfo.fill(false);
        AC::eventInfo[40] = c.clueSeen;
        HoldCandle(ItemInfo::SELECT_ITEM);
        engine::SceneObject* lock = Lock(c.lock);
        TapCups(lock, c.taps);
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(AC::eventInfo[41], c.opens);
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
        if (!c.opens) {
            // The entry goes back to zeros at its full length, one for each number of the answer;
            // for "CandleEmpty" that is an empty vector.
            EXPECT_EQ(Candle(lock)->InputAngo(), std::vector<int>(Candle(lock)->m_Kaito.size(), 0));
            EXPECT_TRUE(flames->lit.empty());
            // Putting the flames out is the last call, after the lock sound, and it is made even
            // when no cup was lit.
            EXPECT_EQ(noteTexts().back(), "ShopController.DeleteAllEffCandleCupFlame()");
        }
        Leave(lock);
    }
}

TEST_F(CandleTest, LeavingKeepsTheFlamesUntilTheNextVisitStartsAfresh) {
    HoldCandle(ItemInfo::SELECT_ITEM);
    engine::SceneObject* first = Lock("Candle");
    TapCups(first, {4, 1, 5});
    Leave(first);
    EXPECT_EQ(flames->lit, (std::set<int>{1, 4, 5}));  // the room's, not the lock's

    engine::SceneObject* again = Lock("Candle");
    EXPECT_TRUE(flames->lit.empty());
    EXPECT_EQ(Candle(again)->InputAngo(), std::vector<int>(5, 0));
    AC::eventInfo[40] = true;
    // 4, 1 and 5 were already tapped on the first visit and must be accepted again: the entry is
    // empty, so it takes all five taps to complete the answer.
    TapCups(again, {4, 1, 5, 3, 2});
    w.sendMessage(again, "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[41]);
}

// Each answer that can never be entered is an error of the content, with file and path; the
// candle's own setting names are used in its lines.
TEST(CandleContentChecks, AnswersThatCanNeverBeEnteredAreErrors) {
    const std::string dir = KISSA_SOURCE_DIR "/tests/fixtures/room_locks/broken";
    engine::Report report;
    // The result is 1 although eleven errors are reported, so it is a status and not a count.
    EXPECT_EQ(engine::validateContent(dir, report), 1);
    struct Want {
        int child;
        const char* type;
        const char* fault;
    };
    // One child can give several lines: child 1 has six entries and also repeats cup 1 at index 5,
    // counted from 0. For values out of range the message shows the whole answer, so the valid 2
    // appears beside 0 and 6.
    const Want want[] = {
        {0, "ShikakeCandle", "m_Kaito is empty: the lock has no answer and never opens"},
        {1, "ShikakeCandle", "m_Kaito has 6 entries, more than the 5 cups: the lock never opens"},
        {1, "ShikakeCandle", "m_Kaito[5] is 1, a cup already in the answer: each cup is lit once"},
        {2, "ShikakeCandle", "m_Kaito [0, 2, 6] holds values outside 1 to 5"},
        {3, "ShikakeCandle", "m_Kaito[2] is 3, a cup already in the answer: each cup is lit once"},
        {4, "ShikakeCandle", "m_OnSendMsg is set but m_SendTag is empty"},
        {5, "ShikakeTokeiDial", "Type 5 is not an axis (0 x, 1 y, 2 z)"},
        {6, "ShikakeTokeiDial", "m_Tag is empty: no object to find the dials below"},
        {7, "ShikakeTokeiDial",
         "m_Dial3Pass \"cafe2f_chubo_desk_hiraki/no_such_dial\" names no object below the object tagged "
         "\"Cafe2FController\""},
        {8, "ShikakeSaikoro", "m_EventNo 158 is outside the events 0 to 149"},
        {8, "ShikakeSaikoro",
         "m_SaikoroObj5 \"shop_saikoro_yukidaruma/shop_saikoro_orange\" names no object below the object "
         "tagged \"ShopController\""},
    };
    for (const Want& x : want) {
        const std::string line = dir + "/Locks/Bad.json: /children/" + std::to_string(x.child) +
                                 "/components/0: " + x.type + ": " + x.fault;
        EXPECT_TRUE(report.hasError(line)) << line;
    }
    // The loop only notices missing lines. As the wanted lines all differ, an equal count shows
    // that nothing else was reported.
    EXPECT_EQ(report.errors().size(), std::size(want)) << ::testing::PrintToString(report.errors());
}

}  // namespace
}  // namespace kissa::test
