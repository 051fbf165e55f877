// The rearrangement locks: start orders, lifts, put-downs and swaps with the array after each,
// taps dropped while a motion runs, the check and its "pass = " line, and the objects always
// left at rest and in step with the array: when the lock goes mid-motion, when it is hidden
// and shown again, and when a room rebuild resets the array.
#include "puzzles/narabikae.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

constexpr float kLift = 0.05f;
constexpr double kSwapSeconds = 0.65;  // three stages of 0.2 s, and a frame to spare

// Place p lies at x = 0.3 p, z = 0.1; object k rests at its own height 0.01 k.
glm::vec3 PlacePos(int place, int obj) {
    return {0.3f * float(place), 0.01f * float(obj), 0.1f};
}

class NarabikaeTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        AC::NoSaveGameDataInit();
        // The rows stand in their start arrangements, as a new game finds them.
        for (int p = 0; p < 4; ++p) {
            const int k = kNarabikae4Start[size_t(p)];
            Prop("row4/o" + std::to_string(k + 1), PlacePos(p, k));
        }
        for (int p = 0; p < 5; ++p) {
            const int k = kNarabikae5Start[size_t(p)];
            Prop("row5/o" + std::to_string(k + 1), PlacePos(p, k));
        }
    }
    SceneObject* Obj(int kind, int k) {
        return room->find("row" + std::to_string(kind) + "/o" + std::to_string(k + 1));
    }
    std::vector<int> Input(int kind) {
        if (kind == 4)
            return {kissa_test::In("shikakeNarabikae4Pass").begin(),
                    kissa_test::In("shikakeNarabikae4Pass").end()};
        return {kissa_test::In("shikakeNarabikae5Pass").begin(),
                kissa_test::In("shikakeNarabikae5Pass").end()};
    }
    ShikakeNarabikaeLock* Make(int kind, SceneObject* lock, std::vector<int> kaito = {}) {
        if (kind == 4)
            return Attach<UnitShikakeNarabikae4>(lock, [&](UnitShikakeNarabikae4& n) {
                n.m_NarabikaeObjPass[0] = "row4/o1";
                n.m_NarabikaeObjPass[1] = "row4/o2";
                n.m_NarabikaeObjPass[2] = "row4/o3";
                n.m_NarabikaeObjPass[3] = "row4/o4";
                n.m_Answer = kaito.empty() ? std::vector<int>{0, 1, 2, 3} : kaito;
                n.m_EventNo = 44;
                n.m_HintNo = {32};
            });
        return Attach<UnitShikakeNarabikae5>(lock, [&](UnitShikakeNarabikae5& n) {
            n.m_NarabikaeObjPass[0] = "row5/o1";
            n.m_NarabikaeObjPass[1] = "row5/o2";
            n.m_NarabikaeObjPass[2] = "row5/o3";
            n.m_NarabikaeObjPass[3] = "row5/o4";
            n.m_NarabikaeObjPass[4] = "row5/o5";
            n.m_Answer = kaito.empty() ? std::vector<int>{0, 1, 2, 3, 4} : kaito;
            n.m_EventNo = 45;
            n.m_HintNo = {32};
        });
    }
    static std::vector<int> Start(int kind) {
        if (kind == 4) return {kNarabikae4Start.begin(), kNarabikae4Start.end()};
        return {kNarabikae5Start.begin(), kNarabikae5Start.end()};
    }
    void Tap(SceneObject* lock, int place) {
        w.sendMessage(lock, ("OnButton" + std::to_string(place + 1)).c_str());
    }
    // Every object resting at the place the array gives it.
    ::testing::AssertionResult InStep(int kind) {
        const std::vector<int> in = Input(kind);
        for (int p = 0; p < kind; ++p) {
            const glm::vec3 at = Obj(kind, in[size_t(p)])->transform().localPosition();
            const glm::vec3 want = PlacePos(p, in[size_t(p)]);
            if (glm::length(at - want) > 1e-5f)
                return ::testing::AssertionFailure()
                       << "object " << in[size_t(p)] << " at place " << p << " stands at (" << at.x << ", "
                       << at.y << ", " << at.z << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(NarabikaeTest, LiftsPutDownsAndSwaps) {
    struct Case {
        const char* name;
        int kind;
        std::vector<int> taps;  // places, each motion run to its end
        std::vector<int> after;
        int lifted;  // object left lifted, or 9
    };
    const Case cases[] = {
        {"four: start order", 4, {}, {2, 3, 1, 0}, 9},
        {"four: a lift changes nothing", 4, {0}, {2, 3, 1, 0}, 2},
        {"four: put down again", 4, {0, 0}, {2, 3, 1, 0}, 9},
        {"four: place 0 with place 3", 4, {0, 3}, {0, 3, 1, 2}, 9},
        {"four: place 1 with place 2", 4, {1, 2}, {2, 1, 3, 0}, 9},
        {"four: two swaps", 4, {0, 3, 3, 1}, {0, 2, 1, 3}, 9},
        {"five: start order", 5, {}, {4, 2, 0, 1, 3}, 9},
        {"five: place 4 with place 0", 5, {4, 0}, {3, 2, 0, 1, 4}, 9},
        {"five: put down again", 5, {2, 2}, {4, 2, 0, 1, 3}, 9},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::NoSaveGameDataInit();
        w.frames(1);
        SceneObject* lock = LockObject(0, "Row" + std::to_string(n++));
        ShikakeNarabikaeLock* row = Make(c.kind, lock);
        w.sendMessage(lock, "MoveEnd");
        for (int place : c.taps) {
            Tap(lock, place);
            w.advance(kSwapSeconds);
            EXPECT_FALSE(row->Busy());
        }
        EXPECT_EQ(Input(c.kind), c.after);
        EXPECT_EQ(row->PickUpObjNo(), c.lifted);
        for (int k = 0; k < c.kind; ++k) {
            SCOPED_TRACE(k);
            const float lift = k == c.lifted ? kLift : 0.f;
            EXPECT_NEAR(Obj(c.kind, k)->transform().localPosition().y, 0.01f * float(k) + lift, 1e-5f);
        }
        if (c.lifted == 9) {
            EXPECT_TRUE(InStep(c.kind));
        }
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(NarabikaeTest, TapsWaitForTheMotionButOkDoesNot) {
    SceneObject* lock = LockObject(0);
    ShikakeNarabikaeLock* row = Make(4, lock, {0, 3, 1, 2});
    w.sendMessage(lock, "MoveEnd");
    Tap(lock, 0);
    Tap(lock, 2);  // during the lift: no sound, nothing
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    w.advance(0.25);
    EXPECT_EQ(row->PickUpObjNo(), 2);

    Tap(lock, 3);    // the swap of object 2 (lifted) with object 0
    w.advance(0.3);  // in the second stage: the tapped object passes above the lifted one
    EXPECT_GT(Obj(4, 0)->transform().localPosition().y, Obj(4, 2)->transform().localPosition().y);
    Tap(lock, 1);
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 2);
    w.sendMessage(lock, "OnOKButton");  // the array has not changed yet
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);

    w.advance(0.35);
    EXPECT_EQ(Input(4), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_TRUE(InStep(4));
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_TRUE(AC::eventInfo[44]);
}

TEST_F(NarabikaeTest, TheFourObjectLockLogsItsOrderEvenBehindAClosedGate) {
    for (int kind : {4, 5}) {
        SCOPED_TRACE(kind);
        engine::Log::clear();
        notes().clear();
        SceneObject* lock = LockObject(0, "Row" + std::to_string(kind));
        ShikakeNarabikaeLock* row =
            Make(kind, lock, kind == 4 ? std::vector<int>{2, 3, 1, 0} : std::vector<int>{4, 2, 0, 1, 3});
        row->m_OnHint = true;
        w.sendMessage(lock, "MoveEnd");
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(engine::Log::contains("pass = 2 3 1 0"), kind == 4);
        EXPECT_FALSE(engine::Log::contains("pass = 4"));
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
        AC::eventInfo[32] = true;
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
        AC::eventInfo[32] = false;
        w.destroy(lock);
        w.frames(1);
    }
}

// Leaving the screen (or a board hiding it) in the middle of a motion must leave the row at rest
// and agreeing with the array; a swap cut short counts as made.
TEST_F(NarabikaeTest, LeavingMidMotionLeavesTheRowAtRestAndInStep) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        double wait;  // after the last tap
        bool hide;    // hidden and shown again instead of destroyed
        std::vector<int> after4;
    };
    const Case cases[] = {
        {"during the lift", {0}, 0.1, false, {2, 3, 1, 0}},
        {"lifted", {0}, 0.3, false, {2, 3, 1, 0}},
        {"during the put-down", {0, 0}, 0.1, false, {2, 3, 1, 0}},
        {"swap, rising", {0, 3}, 0.1, false, {0, 3, 1, 2}},
        {"swap, passing", {0, 3}, 0.3, false, {0, 3, 1, 2}},
        {"swap, lowering", {0, 3}, 0.5, false, {0, 3, 1, 2}},
        {"lifted, zoom board", {0}, 0.3, true, {2, 3, 1, 0}},
        {"swap, zoom board", {0, 3}, 0.3, true, {0, 3, 1, 2}},
    };
    int n = 0;
    for (int kind : {4, 5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + ", " + c.name);
            AC::NoSaveGameDataInit();
            w.frames(1);
            SceneObject* lock = LockObject(0, "Row" + std::to_string(n++));
            ShikakeNarabikaeLock* row = Make(kind, lock);
            w.sendMessage(lock, "MoveEnd");
            for (size_t i = 0; i < c.taps.size(); ++i) {
                Tap(lock, c.taps[i]);
                w.advance(i + 1 < c.taps.size() ? 0.25 : c.wait);
            }
            if (c.hide) {
                lock->setActive(false);
                w.advance(1.0);  // the board is open a while
                lock->setActive(true);
                EXPECT_EQ(row->PickUpObjNo(), 9);
                EXPECT_FALSE(row->Busy());
            } else {
                w.destroy(lock);
            }
            w.advance(1.0);  // nothing left running moves anything
            // The five-object row: the same taps swap its places 0 and 3 as well.
            const bool swapped = c.after4 != Start(4);
            const std::vector<int> after5 = swapped ? std::vector<int>{1, 2, 0, 4, 3} : Start(5);
            EXPECT_EQ(Input(kind), kind == 4 ? c.after4 : after5);
            EXPECT_TRUE(InStep(kind));

            // The next visit starts with nothing lifted: the first tap lifts.
            SceneObject* again = c.hide ? lock : LockObject(0, "Again" + std::to_string(n++));
            ShikakeNarabikaeLock* next = c.hide ? row : Make(kind, again);
            w.sendMessage(again, "MoveEnd");
            const int first = Input(kind)[1];
            Tap(again, 1);
            w.advance(0.25);
            EXPECT_EQ(next->PickUpObjNo(), first);
            EXPECT_NEAR(Obj(kind, first)->transform().localPosition().y, 0.01f * float(first) + kLift, 1e-5f);
            w.destroy(again);
            w.frames(1);
            EXPECT_TRUE(InStep(kind));
        }
    }
}

TEST_F(NarabikaeTest, ARoomRebuildPutsTheRowBackInItsStartArrangement) {
    for (int kind : {4, 5}) {
        SCOPED_TRACE(kind);
        SceneObject* lock = LockObject(0, "Row" + std::to_string(kind));
        Make(kind, lock);
        w.sendMessage(lock, "MoveEnd");
        for (int place : {0, 2, 1, 3}) {
            Tap(lock, place);
            w.advance(kSwapSeconds);
        }
        ASSERT_NE(Input(kind), Start(kind));
        w.destroy(lock);
        w.frames(1);
        AC::NoSaveGameDataInit();
        w.frames(1);
        EXPECT_TRUE(InStep(kind));
    }
    // A rebuild with the lock on screen, in the middle of a second swap: the reset array wins and
    // the cut swap is dropped, not exchanged into it.
    SceneObject* lock = LockObject(0, "OnScreen");
    Make(4, lock);
    w.sendMessage(lock, "MoveEnd");
    Tap(lock, 0);
    w.advance(0.25);
    Tap(lock, 3);
    w.advance(kSwapSeconds);
    Tap(lock, 1);
    w.advance(0.25);
    Tap(lock, 2);
    w.advance(0.3);
    AC::NoSaveGameDataInit();
    w.frames(1);
    EXPECT_TRUE(InStep(4));
    w.destroy(lock);
    w.advance(1.0);
    EXPECT_EQ(Input(4), Start(4));
    EXPECT_TRUE(InStep(4));
}

TEST_F(NarabikaeTest, AnswersOfOtherLengthsAreReportedAndNeverReadPast) {
    struct Case {
        std::vector<int> kaito;
        const char* fault;
    };
    const Case cases[] = {
        {{2, 3, 1}, "m_Kaito has 3 entries, 4 expected"},
        {{2, 3, 1, 0, 4}, "m_Kaito has 5 entries, 4 expected"},
        {{2, 2, 1, 0}, "m_Kaito does not name each object 0 to 3 once"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        notes().clear();
        SceneObject* lock = LockObject(0, "Row" + std::to_string(n++));
        ShikakeNarabikaeLock* row = Make(4, lock, c.kaito);
        const std::vector<std::string> faults = row->ContentFaults();
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        w.sendMessage(lock, "MoveEnd");
        w.sendMessage(lock, "OnOKButton");
        // The start order matches the first four entries of the long answer only.
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.kaito.size() == 5 ? 1 : 0);
        w.destroy(lock);
        w.frames(1);
    }
}

}  // namespace
}  // namespace kissa::test
