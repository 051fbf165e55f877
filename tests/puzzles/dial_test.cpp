// Turning dials and the clock hands: the shorter-arc turn and its timing under the move lock,
// the step through the angle table, the check with its log lines, a turn cut short by hiding
// or destroying the lock, and the dials kept in step with their input across room rebuilds.
#include "puzzles/dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "puzzles/frame/dial_turn.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

constexpr float kFrame = 1.f / 60.f;
constexpr int kTurnFrames = 8;  // 8 per second at 60 frames: the progress passes 1 in the 8th frame
// Four frames give 32/60, about 0.533, so this is a little past the true middle: a 45 degree turn
// stands at 24 degrees.
constexpr float kHalfway = 4.f * 8.f / 60.f;  // the progress after four frames

// The dial stands at `deg` about `axis` and at 0 about the other two.
const auto At = DialAt;

// The delta lies above -180 and up to 180, after whole circles are taken out. From -315 to 0 the
// plain difference is 315, which becomes -45, so a dial at the end of its table goes on the way it
// was turning.
TEST(DialTurnMaths, ShorterArcTable) {
    struct Case {
        float start, end, delta;
    };
    const Case cases[] = {
        {0, -45, -45}, {-45, -90, -45}, {-315, 0, -45},  // the wrap keeps the direction
        {330, 0, 30},  {0, 30, 30},     {300, 330, 30},    {0, 270, -90},  {270, 0, 90},
        {0, 180, 180}, {180, 0, 180},   {-90, 90, 180},  // half a turn goes the positive way
        {10, 370, 0},  {720, 0, 0},     {-180, -225, -45}, {0, -181, 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.end);
        EXPECT_FLOAT_EQ(ShortArcDelta(c.start, c.end), c.delta);
        // The angle runs on from the start and is not brought back into one circle: halfway from
        // -315 to 0 it is -337.5.
        EXPECT_FLOAT_EQ(ShortArcAngle(c.start, c.end, 0.5f), c.start + c.delta / 2);
        EXPECT_FLOAT_EQ(ShortArcAngle(c.start, c.end, -1.f), c.start);  // progress is clamped
        EXPECT_FLOAT_EQ(ShortArcAngle(c.start, c.end, 1.7f), c.start + c.delta);
    }
}

// A position that is not in the table counts as 0 here, unlike in the cycle rules, where a value
// past the end counts as the last. So 7 of 3 steps forward to 1, and -4 of 3 steps back to 2.
TEST(DialTurnMaths, PositionsAndAnglesNeverReadOutsideTheTable) {
    const std::vector<float> table{0, -45, -90};
    EXPECT_EQ(StepPosition(0, 3, +1), 1);
    EXPECT_EQ(StepPosition(2, 3, +1), 0);
    EXPECT_EQ(StepPosition(0, 3, -1), 2);
    EXPECT_EQ(StepPosition(7, 3, +1), 1);  // left at 7 by a longer table: steps as from 0
    EXPECT_EQ(StepPosition(-4, 3, -1), 2);
    // An empty table has only position 0, and stepping stays there.
    EXPECT_EQ(StepPosition(5, 0, +1), 0);
    EXPECT_FLOAT_EQ(TableAngle(table, 2), -90.f);
    EXPECT_FLOAT_EQ(TableAngle(table, 7), 0.f);
    EXPECT_FLOAT_EQ(TableAngle(table, -1), 0.f);
    EXPECT_FLOAT_EQ(TableAngle({}, 0), 0.f);
}

// Provides two sets of dials: one among the room's props, found by path, and one in a separate
// tagged box. The inputs are static arrays shared by all locks of a kind, so a test can destroy
// its lock and still read them.
class DialTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // Clears the inputs left by the test before, as they belong to no fixture.
        AC::NoSaveGameDataInit();
        for (int i = 1; i <= 6; ++i) Prop("dials/d" + std::to_string(i));
        // The box is made outside the room, so its dials can be reached only through the tag.
        box = w.createObject("Box");
        box->setTag("DialBox");
        for (int i = 1; i <= 6; ++i) w.createObject("b" + std::to_string(i), box);
        Prop("clock/hari1");
        Prop("clock/hari2");
    }
    SceneObject* Dial(int i) { return room->find("dials/d" + std::to_string(i)); }
    // Sets no angle table, so the widget's own default applies: eight positions, 45 degrees apart,
    // in the negative direction. The answer holds positions in that table and not angles, so a 3
    // stands for -135.
    UnitShikakeDial3* MakeDial3(SceneObject* lock, std::vector<int> ango, DialAxis axis = DialAxis::x) {
        return Attach<UnitShikakeDial3>(lock, [&](UnitShikakeDial3& d) {
            d.m_DialPass[0] = "dials/d1";
            d.m_DialPass[1] = "dials/d2";
            d.m_DialPass[2] = "dials/d3";
            d.m_Answer = ango;
            d.Type = axis;
            d.m_EventNo = 40;
        });
    }
    UnitShikakeDial5* MakeDial5(SceneObject* lock, std::vector<int> kaito) {
        return Attach<UnitShikakeDial5>(lock, [&](UnitShikakeDial5& d) {
            d.m_DialPass[0] = "dials/d1";
            d.m_DialPass[1] = "dials/d2";
            d.m_DialPass[2] = "dials/d3";
            d.m_DialPass[3] = "dials/d4";
            d.m_DialPass[4] = "dials/d5";
            d.m_Answer = kaito;
            d.m_EventNo = 41;
            // Opening this lock uses up item 12. MakeDial6 asks for no such thing, and CheckTable
            // relies on the difference.
            d.m_OnDeleteItem = true;
            d.m_DeleteItemNo = 12;
        });
    }
    UnitShikakeDial6* MakeDial6(SceneObject* lock, std::vector<int> ango) {
        return Attach<UnitShikakeDial6>(lock, [&](UnitShikakeDial6& d) {
            // With this tag the names below are looked up in the box and not in the room.
            d.m_Tag = "DialBox";
            d.m_DialPass[0] = "b1";
            d.m_DialPass[1] = "b2";
            d.m_DialPass[2] = "b3";
            d.m_DialPass[3] = "b4";
            d.m_DialPass[4] = "b5";
            d.m_DialPass[5] = "b6";
            d.m_Answer = ango;
            d.m_HintNo = {};
            d.m_EventNo = 42;
        });
    }
    void Tap(SceneObject* lock, int button) {
        // The temporary string lives until the call returns, so the pointer stays good for the
        // whole send.
        w.sendMessage(lock, ("OnButton" + std::to_string(button)).c_str());
    }
    // Waits out each turn, because a tap while a dial turns is dropped and the count of steps
    // would be short.
    void TapAndTurn(SceneObject* lock, int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(lock, button);
            w.frames(kTurnFrames);
        }
    }
    std::vector<std::string> AngoLines() {
        std::vector<std::string> out;
        // The match is made at position 0 only, so a line that merely contains the words further
        // in is not taken.
        for (const auto& l : engine::Log::lines())
            if (l.text.rfind("ango = ", 0) == 0) out.push_back(l.text);
        return out;
    }

    SceneObject* box = nullptr;
};

// Steps frame by frame to pin down both the angle and the moment the lock is released. Eight turns
// a second over 45 degrees make 6 degrees a frame.
TEST_F(DialTest, ATurnTakesAnEighthOfASecondUnderTheMoveLock) {
    SceneObject* lock = LockObject(0);
    UnitShikakeDial3* dial = MakeDial3(lock, {1, 0, 0});
    w.sendMessage(lock, "MoveEnd");
    // Later checks tell only that the lock is held, so it must be free before the tap for them to
    // prove anything.
    ASSERT_FALSE(AC::onMoveLock);

    Tap(lock, 1);
    // The input leads: it is advanced at the tap, before anything turns.
    EXPECT_EQ(kissa_test::In("shikakeDial3Pass")[0], 1);
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_TRUE(dial->Busy());
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);

    // Covers the seven frames before the end, from -6 to -42 degrees, with the move lock held in
    // each.
    for (int f = 1; f < kTurnFrames; ++f) {
        w.step(kFrame);
        SCOPED_TRACE(f);
        EXPECT_TRUE(At(Dial(1), DialAxis::x, -45.f * 8.f * kFrame * float(f)));
        EXPECT_TRUE(AC::onMoveLock);
    }
    Tap(lock, 2);  // another dial while one turns: no sound, no change
    EXPECT_EQ(kissa_test::In("shikakeDial3Pass")[1], 0);
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);

    // The eighth frame would reach 48 degrees. Progress stops at 1, so the dial lands on exactly
    // -45 and the move lock is released in the same frame.
    w.step(kFrame);
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -45.f));
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_FALSE(dial->Busy());
    EXPECT_TRUE(At(Dial(2), DialAxis::x, 0.f));
}

TEST_F(DialTest, EveryTapTurnsOneStepTheSameWayRoundTheTable) {
    SceneObject* lock = LockObject(0);
    MakeDial3(lock, {0, 0, 0});
    w.sendMessage(lock, "MoveEnd");
    // Nine taps on eight positions go once round and one step further, so the wrap and the step
    // after it are both seen.
    for (int tap = 1; tap <= 9; ++tap) {
        SCOPED_TRACE(tap);
        // The angle the dial stands at before this tap. For the eighth it is -315, and the end is
        // given as -360, the same orientation as the table's 0.
        const float from = -45.f * float((tap - 1) % 8);
        Tap(lock, 1);
        w.frames(kTurnFrames / 2);
        // Only a look in mid-turn shows the direction, since both ways round end at the same
        // angle.
        EXPECT_TRUE(At(Dial(1), DialAxis::x, from - 45.f * kHalfway));  // always the negative way
        w.frames(kTurnFrames / 2);
        EXPECT_TRUE(At(Dial(1), DialAxis::x, from - 45.f));
    }
    // Nine steps on eight positions leave the input at 1.
    EXPECT_EQ(kissa_test::In("shikakeDial3Pass")[0], 1);
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -45.f));
}

// The clock has twelve positions in steps of 30 degrees in the positive direction, so its wrap is
// the mirror image of the dials': from 330 on to 360, not back through 180.
TEST_F(DialTest, ClockHandsGoOnForwardFromTheLastHourToTheFirst) {
    SceneObject* lock = LockObject(0);
    auto* clock = Attach<UnitShikakeTokei2>(lock, [](UnitShikakeTokei2& t) {
        t.m_DialPass[0] = "clock/hari1";
        t.m_DialPass[1] = "clock/hari2";
        t.Type = UnitShikakeTokei2::DialAngle::z;
        t.m_Answer = {0, 3};
        t.m_EventNo = 43;
    });
    w.sendMessage(lock, "MoveEnd");
    SceneObject* hari1 = room->find("clock/hari1");
    // Eleven steps bring the hand to the last position, so the next tap is the one that wraps.
    TapAndTurn(lock, 1, 11);
    EXPECT_TRUE(At(hari1, DialAxis::z, 330.f));
    Tap(lock, 1);
    w.frames(kTurnFrames / 2);
    // Halfway the hand stands at 330 + 16 = 346 degrees. Turning back the long way, it would be
    // near 154.
    EXPECT_TRUE(At(hari1, DialAxis::z, 330.f + 30.f * kHalfway));
    w.frames(kTurnFrames / 2);
    EXPECT_TRUE(At(hari1, DialAxis::z, 0.f));
    TapAndTurn(lock, 2, 3);
    EXPECT_TRUE(At(room->find("clock/hari2"), DialAxis::z, 90.f));
    // The first hand has gone full circle to position 0 and the second has made three steps, which
    // is the answer 0 3.
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_TRUE(AC::eventInfo[43]);
    EXPECT_FALSE(clock->Busy());
}

TEST_F(DialTest, OnlyTheTurningAxisKeepsAnAngle) {
    // A dial that stands askew on all three axes, so that what the turn does to the other two can
    // be seen.
    Dial(1)->transform().setLocalEulerAngles({20, 35, 50});
    SceneObject* lock = LockObject(0);
    MakeDial3(lock, {0, 0, 0}, DialAxis::y);
    w.sendMessage(lock, "MoveEnd");
    EXPECT_FALSE(At(Dial(1), DialAxis::y, 0.f));  // created: the widget leaves the dial alone
    TapAndTurn(lock, 1);
    // The turn takes its angles from the table and not from where the dial stood. It ends at -45
    // about y, and the 20 and 50 about the other axes are gone.
    EXPECT_TRUE(At(Dial(1), DialAxis::y, -45.f));
}

// Both kinds log the entry when they compare it, the five with spaces between the positions and
// the six without. A missing hint event fails the check before the comparison, so nothing is
// logged even when the entry is right.
TEST_F(DialTest, CheckTable) {
    struct Case {
        const char* name;
        int kind;  // 5 or 6
        bool hintOn;
        // Whether event 30, the one listed in m_HintNo, has happened. It matters only in the rows
        // where hintOn is true.
        bool hintSet;
        // A dial listed twice is turned two steps: 1 3 3 5 enters 1 0 2 0 1.
        std::vector<int> taps;  // dial numbers, one step each
        std::vector<int> answer;
        bool opens;
        const char* logLine;  // "" when none
    };
    const Case cases[] = {
        {"five, right", 5, false, false, {1, 3, 3, 5}, {1, 0, 2, 0, 1}, true, "ango = 1 0 2 0 1"},
        {"five, wrong", 5, false, false, {1, 3}, {1, 0, 2, 0, 1}, false, "ango = 1 0 1 0 0"},
        {"five, gate closed", 5, true, false, {1, 3, 3, 5}, {1, 0, 2, 0, 1}, false, ""},
        {"five, gate open", 5, true, true, {1, 3, 3, 5}, {1, 0, 2, 0, 1}, true, "ango = 1 0 2 0 1"},
        {"six, right", 6, false, false, {2, 6, 6}, {0, 1, 0, 0, 0, 2}, true, "ango = 010002"},
        {"six, wrong", 6, false, false, {2}, {0, 1, 0, 0, 0, 2}, false, "ango = 010000"},
        {"six, listed event missing", 6, true, false, {2, 6, 6}, {0, 1, 0, 0, 0, 2}, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        engine::Log::clear();
        // All rows of a kind share one input array, so without the reset the taps would add to the
        // row before.
        AC::NoSaveGameDataInit();
        // A lock that opens sets its event, so the whole array is cleared and only event 30 is set
        // for the row.
        AC::eventInfo.fill(false);
        AC::eventInfo[30] = c.hintSet;
        SceneObject* lock = LockObject(0, "Dial" + std::to_string(n++));
        if (c.kind == 5) {
            UnitShikakeDial5* d = MakeDial5(lock, c.answer);
            d->m_OnHint = c.hintOn;
            d->m_HintNo = {30};
        } else {
            UnitShikakeDial6* d = MakeDial6(lock, c.answer);
            d->m_OnHint = c.hintOn;
            d->m_HintNo = {30};
        }
        w.sendMessage(lock, "MoveEnd");
        for (int t : c.taps) TapAndTurn(lock, t);
        // The input as it stands before OK, to show that the check leaves it alone. The crank
        // handle differs here: it clears its entry after a wrong answer.
        std::vector<int> before;
        if (c.kind == 5)
            before.assign(kissa_test::In("shikakeDial5Pass").begin(),
                          kissa_test::In("shikakeDial5Pass").end());
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
        EXPECT_EQ(countNotes("ItemController.DeleteItem(12)"), c.opens && c.kind == 5 ? 1 : 0);
        // Compares the whole list, so a second line from the same check fails the row as well.
        EXPECT_EQ(AngoLines(),
                  c.logLine[0] ? std::vector<std::string>{c.logLine} : std::vector<std::string>{});
        if (c.kind == 5) {  // a wrong answer moves nothing
            EXPECT_EQ(std::vector<int>(kissa_test::In("shikakeDial5Pass").begin(),
                                       kissa_test::In("shikakeDial5Pass").end()),
                      before);
        }
        w.destroy(lock);
        w.frames(1);
    }
}

// The dials enter a step at the tap and the crank only at the end of its turn. So OK opens this
// lock while the dial is still at about -12 degrees.
TEST_F(DialTest, OkDuringATurnChecksTheAdvancedInput) {
    SceneObject* lock = LockObject(0);
    MakeDial3(lock, {0, 0, 1});
    w.sendMessage(lock, "MoveEnd");
    Tap(lock, 3);
    w.frames(2);
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_TRUE(AC::eventInfo[40]);
    // Opening does not cut the turn short; it runs to its end and then gives back the move lock.
    w.frames(kTurnFrames);
    EXPECT_TRUE(At(Dial(3), DialAxis::x, -45.f));
    EXPECT_FALSE(AC::onMoveLock);
}

// Taps and move-on aside, a lock can go mid-turn: a hint board hides the screen, or the screen
// is destroyed. The turn must not keep the move lock for good.
TEST_F(DialTest, HiddenOrDestroyedMidTurnGivesTheMoveLockBack) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        AC::NoSaveGameDataInit();
        // The hidden pass ends with dial 2 two steps round. The reset above clears the input, so
        // the dials are set to match it before the second pass.
        for (int i = 1; i <= 3; ++i) Dial(i)->transform().setLocalEulerAngles({0, 0, 0});
        SceneObject* lock = LockObject(0, destroy ? "Gone" : "Hidden");
        UnitShikakeDial3* dial = MakeDial3(lock, {0, 0, 0});
        w.sendMessage(lock, "MoveEnd");
        Tap(lock, 2);
        // Three of eight frames, so the dial is about 18 degrees into its turn when the lock goes.
        w.frames(3);
        ASSERT_TRUE(AC::onMoveLock);
        if (destroy)
            w.destroy(lock);
        else
            lock->setActive(false);
        w.frames(1);
        EXPECT_FALSE(AC::onMoveLock);
        // The turn is finished at once and not left partway, because the input was already
        // advanced at the tap and the two must agree.
        EXPECT_TRUE(At(Dial(2), DialAxis::x, -45.f));  // landed where the input says
        EXPECT_EQ(kissa_test::In("shikakeDial3Pass")[1], 1);
        if (!destroy) {
            lock->setActive(true);
            // Shown again, the lock does not take up the old turn. It is free, and the next tap
            // goes on from position 1 to 2.
            EXPECT_FALSE(dial->Busy());
            TapAndTurn(lock, 2);
            EXPECT_TRUE(At(Dial(2), DialAxis::x, -90.f));
            w.destroy(lock);
            w.frames(1);
        }
    }
}

// Input and dials both outlive the lock. Three steps on the first visit and one on the second add
// up to position 4, which is the second lock's answer.
TEST_F(DialTest, TheNextVisitContinuesFromWhereTheDialsStand) {
    SceneObject* first = LockObject(0, "First");
    MakeDial3(first, {0, 0, 0});
    w.sendMessage(first, "MoveEnd");
    TapAndTurn(first, 1, 3);
    w.destroy(first);
    w.frames(1);
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -135.f));

    SceneObject* second = LockObject(0, "Second");
    MakeDial3(second, {4, 0, 0});
    w.sendMessage(second, "MoveEnd");
    // Creating the second lock moves nothing, as the dial already stands where the stored input
    // says.
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -135.f));
    TapAndTurn(second, 1);
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -180.f));
    w.sendMessage(second, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

// The rebuild resets the inputs with no lock on screen; the dials must not keep showing the
// old positions while the lock checks zeros.
TEST_F(DialTest, ARoomRebuildTurnsTheDialsBackToTheResetInput) {
    // Dial 1 is left at position 2 and dial 3 at position 5, and then the lock goes. When the
    // inputs are reset there is no widget to turn the dials, so following the input must not
    // depend on a live lock.
    SceneObject* lock = LockObject(0, "First");
    MakeDial3(lock, {0, 0, 0});
    w.sendMessage(lock, "MoveEnd");
    TapAndTurn(lock, 1, 2);
    TapAndTurn(lock, 3, 5);
    w.destroy(lock);
    w.frames(1);
    ASSERT_TRUE(At(Dial(3), DialAxis::x, -225.f));

    AC::NoSaveGameDataInit();
    // The dials are checked one frame after the reset, with still no lock on screen.
    w.frames(1);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(At(Dial(i), DialAxis::x, 0.f));

    // What the player now sees is what the lock checks.
    SceneObject* again = LockObject(0, "Again");
    // One tap from a cleared input gives 1 0 0. Had any of the old 2 0 5 survived, OK would fail.
    MakeDial3(again, {1, 0, 0});
    w.sendMessage(again, "MoveEnd");
    TapAndTurn(again, 1);
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -45.f));
    w.sendMessage(again, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

TEST_F(DialTest, TwoLocksOfOneKindBothShowTheSharedInput) {
    // Both locks are of the same kind and so share one input array, but each names its own four
    // dials through its own tag.
    auto make4 = [&](SceneObject* lock, const char* tag, std::vector<std::string> paths) {
        return Attach<UnitShikakeDial4>(lock, [&](UnitShikakeDial4& d) {
            d.m_Tag = tag;
            d.m_DialPass[0] = paths[0];
            d.m_DialPass[1] = paths[1];
            d.m_DialPass[2] = paths[2];
            d.m_DialPass[3] = paths[3];
            d.m_Answer = {2, 0, 0, 0};
        });
    };
    SceneObject* a = LockObject(0, "A");
    make4(a, "RoomController", {"dials/d1", "dials/d2", "dials/d3", "dials/d4"});
    // The first lock is gone before any tap. Having been created once is enough for its dials to
    // go on following the array.
    w.destroy(a);
    w.frames(1);
    SceneObject* b = LockObject(0, "B");
    make4(b, "DialBox", {"b1", "b2", "b3", "b4"});
    w.sendMessage(b, "MoveEnd");
    TapAndTurn(b, 1, 2);
    EXPECT_TRUE(At(box->find("b1"), DialAxis::x, -90.f));
    EXPECT_TRUE(At(Dial(1), DialAxis::x, -90.f));  // the other lock's dial follows the array
}

// Faults in the settings are reported but do not stop the lock from working, so each row is also
// played through to OK.
TEST_F(DialTest, SettingsOfOtherLengthsAreReportedAndNeverReadPast) {
    struct Case {
        const char* name;
        std::vector<int> ango;
        std::vector<float> table;
        // A part of the message is enough. It names the setting, and for an entry outside the
        // table also its index and the allowed positions.
        const char* fault;  // "" when none
    };
    // The table 0, -120, -240 has positions 0 to 2, so an answer of 5 can never be entered. That
    // lock is usable but does not open.
    const Case cases[] = {
        {"answer short",
         {1, 1},
         {0, -45, -90, -135, -180, -225, -270, -315},
         "m_Ango has 2 entries, 3 expected"},
        {"answer long",
         {1, 1, 1, 1},
         {0, -45, -90, -135, -180, -225, -270, -315},
         "m_Ango has 4 entries, 3 expected"},
        {"answer past the table", {1, 1, 5}, {0, -120, -240}, "m_Ango[2] is 5, outside the positions 0 to 2"},
        {"no angles", {0, 0, 0}, {}, "m_KaitenKakudo is empty"},
        {"fine", {1, 1, 1}, {0, -120, -240}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        engine::Log::clear();
        AC::NoSaveGameDataInit();
        kissa_test::In("shikakeDial3Pass")[2] = 9;  // no table has this position: it steps as from 0
        SceneObject* lock = LockObject(0, "Lock" + std::to_string(n++));
        UnitShikakeDial3* dial = Attach<UnitShikakeDial3>(lock, [&](UnitShikakeDial3& d) {
            d.m_DialPass[0] = "dials/d1";
            d.m_DialPass[1] = "dials/d2";
            d.m_DialPass[2] = "dials/d3";
            d.m_Answer = c.ango;
            d.m_KaitenKakudo = c.table;
        });
        const std::vector<std::string> faults = dial->ContentFaults();
        if (c.fault[0]) {
            bool named = false;
            // Looks for the expected fault among all that are reported, so a row may bring others
            // with it.
            for (const std::string& f : faults) named |= f.find(c.fault) != std::string::npos;
            EXPECT_TRUE(named) << ::testing::PrintToString(faults);
            EXPECT_TRUE(engine::Log::contains(c.fault));  // named when the lock is created
        } else {
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
        w.sendMessage(lock, "MoveEnd");
        // One step on each dial enters 1 1 1, the third starting from the odd 9. With no angles
        // the steps stay at 0 0 0.
        TapAndTurn(lock, 1);
        TapAndTurn(lock, 2);
        TapAndTurn(lock, 3);
        // Holds for the empty table too: a tap with nothing to turn must not keep the move lock.
        EXPECT_FALSE(AC::onMoveLock);
        w.sendMessage(lock, "OnOKButton");
        // Only the first three entries count; with no angles every dial stays at position 0.
        const std::string name = c.name;
        // The long answer opens because its first three entries match and the fourth is not
        // compared. The short one has no third entry to match, so it stays shut.
        const bool opens = name == "answer long" || name == "no angles" || name == "fine";
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), opens ? 1 : 0);
        w.destroy(lock);
        w.frames(1);
    }
}

}  // namespace
}  // namespace kissa::test
