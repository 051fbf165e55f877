// The dice lock and the clock-dial lock: a turn of one step under the move lock with taps ignored
// until it ends, the dice rule over the face tables, the two dial combinations, the dials' array
// shared with the four-dial widget, and the dice and dials turned back when a room rebuild resets
// their positions.
#include <gtest/gtest.h>

#include "puzzles/dial.h"
#include "rooms/shop/shikake_saikoro.h"
#include "rooms/shop/shikake_tokei_dial.h"
#include "tests/rooms/room_locks_stage.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;

class TurningLocksTest : public RoomLockStage {
protected:
    engine::SceneObject* Turned(const char* lock, int i) {
        return std::string(lock) == "Dice" ? Die(i) : DeskDial(i);
    }
};

struct TurnKind {
    const char* lock;
    const char* input;
    int buttons;
    int steps;   // positions round the table
    float step;  // degrees a tap turns
    DialAxis axis;
};
const TurnKind kKinds[] = {
    {"Dice", "shikakeSaikoro", 7, 4, 90.f, DialAxis::y},
    {"Dials", "shikakeDial4Pass", 4, 8, -45.f, DialAxis::x},
};

TEST_F(TurningLocksTest, ATapTurnsOneStepWhileTheMoveLockHoldsAndOtherTapsWait) {
    for (const TurnKind& k : kKinds) {
        SCOPED_TRACE(k.lock);
        notes().clear();
        engine::SceneObject* lock = Lock(k.lock);
        engine::SceneObject* first = Turned(k.lock, 0);
        Tap(lock, 1);
        EXPECT_EQ(kissa_test::In(k.input)[0], 1);  // the position goes on at the tap
        EXPECT_TRUE(AC::onMoveLock);
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
        w.frames(4);
        EXPECT_TRUE(DialAt(first, k.axis, k.step * 4.f * 8.f / 60.f));
        Tap(lock, 1);  // mid-turn, the same or another: no sound, no step
        Tap(lock, k.buttons);
        EXPECT_EQ(kissa_test::InputOf(k.input)[0], 1);
        EXPECT_EQ(kissa_test::InputOf(k.input)[size_t(k.buttons - 1)], 0);
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
        w.frames(3);
        EXPECT_TRUE(AC::onMoveLock);
        w.frames(1);
        EXPECT_FALSE(AC::onMoveLock);
        EXPECT_TRUE(DialAt(first, k.axis, k.step));

        // Round the table, each step the same way, the wrap from the last position to the first too.
        for (int tap = 2; tap <= k.steps; ++tap) {
            SCOPED_TRACE(tap);
            Tap(lock, 1);
            w.frames(4);
            EXPECT_TRUE(DialAt(first, k.axis, k.step * float(tap - 1) + k.step * 4.f * 8.f / 60.f));
            w.frames(4);
        }
        EXPECT_EQ(kissa_test::In(k.input)[0], 0);
        EXPECT_TRUE(DialAt(first, k.axis, 0.f));
        EXPECT_FALSE(AC::onMoveLock);
        Leave(lock);
    }
}

TEST_F(TurningLocksTest, TheDiceOpenOnTheSumsOfTheirFaces) {
    struct Case {
        const char* name;
        std::vector<int> positions;  // red1, red2, green1, green2, orange, blue1, blue2
        bool opens;
    };
    const Case cases[] = {
        {"at rest: red 3, green 8, orange 2, blue 8", {0, 0, 0, 0, 0, 0, 0}, false},
        {"the answer's pose: red 6+4, green 5+4, orange 5, blue 4+6", {2, 1, 0, 2, 2, 1, 0}, true},
        {"green 6+3", {2, 1, 3, 0, 2, 1, 0}, true},
        {"blue 5+5", {2, 1, 0, 2, 2, 2, 3}, true},
        {"red 6+3", {2, 3, 0, 2, 2, 1, 0}, false},
        {"green 5+6", {2, 1, 0, 1, 2, 1, 0}, false},
        {"orange 4", {2, 1, 0, 2, 1, 1, 0}, false},
        {"blue 4+5", {2, 1, 0, 2, 2, 1, 3}, false},
        // A position the table does not have shows and counts as position 0.
        {"blue2 at 4 stands at 0: 4+6", {2, 1, 0, 2, 2, 1, 4}, true},
        {"red1 at 6 stands at 0: 1+4", {6, 1, 0, 2, 2, 1, 0}, false},
    };
    AC::eventInfo[90] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        AC::eventInfo[58] = false;
        kissa_test::SetIn("shikakeSaikoro", c.positions);
        engine::SceneObject* lock = Lock("Dice");
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(AC::eventInfo[58], c.opens);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
        EXPECT_EQ(countNotes("ItemController.DeleteItem(28)"), c.opens ? 1 : 0);  // the memo, with the lock
        EXPECT_EQ(kissa_test::InputOf("shikakeSaikoro"), c.positions);  // the dice stay where they are
        Leave(lock);
    }
}

TEST_F(TurningLocksTest, TheDialsOpenOnEitherCombinationAndNothingNear) {
    struct Case {
        const char* name;
        std::vector<int> positions;
        bool opens;
    };
    const Case cases[] = {
        {"3, 10:30, 6, 7:30", {2, 7, 4, 5}, true},
        {"the bar knob at 4:30", {2, 3, 4, 5}, true},
        {"three dials of the first", {2, 7, 4, 6}, false},
        {"three dials of the second", {1, 3, 4, 5}, false},
        {"dial 2 between the two", {2, 5, 4, 5}, false},
        {"at rest", {0, 0, 0, 0}, false},
        {"a position past the eight shows as 0", {2, 15, 4, 5}, false},
    };
    for (bool gated : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (gated ? ", the clocks seen" : ", no gate"));
            notes().clear();
            AC::eventInfo.fill(false);
            for (int e : {43, 44, 45, 46}) AC::eventInfo[size_t(e)] = gated;
            kissa_test::SetIn("shikakeDial4Pass", c.positions);
            engine::SceneObject* lock = Lock(gated ? "Dials" : "DialsNoGate");
            w.sendMessage(lock, "OnOKButton");
            EXPECT_EQ(AC::eventInfo[47], c.opens);
            EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
            EXPECT_EQ(countNotes("ItemController"), 0);  // nothing used up
            Leave(lock);
        }
    }
    // One clock not yet seen closes the gate, right combination or not.
    AC::eventInfo.fill(false);
    for (int e : {43, 44, 45}) AC::eventInfo[size_t(e)] = true;
    kissa_test::SetIn("shikakeDial4Pass", {2, 7, 4, 5});
    engine::SceneObject* lock = Lock("Dials");
    w.sendMessage(lock, "OnOKButton");
    EXPECT_FALSE(AC::eventInfo[47]);
}

// The four-dial widget and the clock-dial lock on the same dials: one array, one mirror of it.
TEST_F(TurningLocksTest, TheFourDialWidgetAndTheClockDialsShareTheirPositions) {
    engine::SceneObject* widget = Lock("Dial4");
    TapAndTurn(widget, 1, 2);
    TapAndTurn(widget, 2, 7);
    Leave(widget);
    ASSERT_EQ(kissa_test::InputOf("shikakeDial4Pass"), (std::vector<int>{2, 7, 0, 0}));

    for (int e : {43, 44, 45, 46}) AC::eventInfo[size_t(e)] = true;
    engine::SceneObject* dials = Lock("Dials");
    EXPECT_TRUE(DialAt(DeskDial(1), DialAxis::x, -315.f));  // as the widget left it
    Tap(dials, 3);
    // Each frame of the turn shows the turn: no second registration of the same dials poses them
    // from the array (which already holds the end) behind the turn's back.
    for (int f = 1; f < kTurnFrames; ++f) {
        w.frames(1);
        EXPECT_TRUE(DialAt(DeskDial(2), DialAxis::x, -45.f * float(f) * 8.f / 60.f)) << f;
    }
    w.frames(1);
    TapAndTurn(dials, 3, 3);
    TapAndTurn(dials, 4, 5);
    w.sendMessage(dials, "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[47]);
    Leave(dials);

    // And back: the widget checks what the clock-dial lock left.
    AC::eventInfo[60] = false;
    kissa_test::SetIn("shikakeDial4Pass", {0, 0, 0, 0});
    engine::SceneObject* clocks = Lock("DialsNoGate");
    TapAndTurn(clocks, 1);
    Leave(clocks);
    engine::SceneObject* again = Lock("Dial4");
    w.sendMessage(again, "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[60]);
}

// A rebuild (title, new game, stage skip) resets the positions with no lock on screen; the dice and
// the dials must not go on showing the old ones while the lock checks zeros.
TEST_F(TurningLocksTest, ARebuildAfterTurningTurnsThemBackWithTheirPositions) {
    for (const TurnKind& k : kKinds) {
        SCOPED_TRACE(k.lock);
        engine::SceneObject* lock = Lock(k.lock);
        TapAndTurn(lock, 1, 2);
        TapAndTurn(lock, 2);
        Leave(lock);
        ASSERT_TRUE(DialAt(Turned(k.lock, 0), k.axis, 2.f * k.step));

        AC::NoSaveGameDataInit();  // what the room builder does first
        w.frames(1);
        for (int i = 0; i < k.buttons; ++i) EXPECT_TRUE(DialAt(Turned(k.lock, i), k.axis, 0.f)) << i;

        // What the player sees is what the lock takes: the next tap turns from rest.
        engine::SceneObject* again = Lock(k.lock);
        TapAndTurn(again, 1);
        EXPECT_EQ(kissa_test::In(k.input)[0], 1);
        EXPECT_TRUE(DialAt(Turned(k.lock, 0), k.axis, k.step));
        Leave(again);
        AC::NoSaveGameDataInit();
        w.frames(1);
    }
}

// Leaving and coming back: the dice and the positions are as they were left.
TEST_F(TurningLocksTest, TheNextVisitFindsTheDiceAsTheyWereLeft) {
    engine::SceneObject* lock = Lock("Dice");
    TapAndTurn(lock, 5, 2);
    TapAndTurn(lock, 7, 3);
    Leave(lock);
    engine::SceneObject* again = Lock("Dice");
    EXPECT_EQ(kissa_test::InputOf("shikakeSaikoro"), (std::vector<int>{0, 0, 0, 0, 2, 0, 3}));
    EXPECT_TRUE(DialAt(Die(4), DialAxis::y, 180.f));
    EXPECT_TRUE(DialAt(Die(6), DialAxis::y, 270.f));
    TapAndTurn(again, 7);
    EXPECT_TRUE(DialAt(Die(6), DialAxis::y, 0.f));
}

}  // namespace
}  // namespace kissa::test
