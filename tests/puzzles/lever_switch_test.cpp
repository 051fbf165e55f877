// Levers and slide toggles: taps step the shared input and the lever's pose, one busy flag
// for all levers of a widget, the shortest turn, the OK during a motion, leaving mid-motion,
// and levers that follow their input through a room rebuild.
#include "puzzles/lever_switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;

constexpr int kMoveFrames = 7;  // a lever's 0.1 s motion is over after this many frames

// The tolerance applies to the length of the whole difference. Angles must go through Signed
// first: 325 and -35 are the same tilt but lie 360 apart here.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-3f;
}

// Euler angles as signed degrees (-180, 180].
glm::vec3 Signed(glm::vec3 e) {
    // One subtraction per axis covers readings up to 540: 325 becomes -35, while exactly 180 stays
    // as it is. Readings of -180 or less pass through unchanged.
    for (int i = 0; i < 3; ++i)
        if (e[i] > 180.f) e[i] -= 360.f;
    return e;
}

// The levers and knobs are props of the room, not children of the lock, so a test can destroy the
// lock and still read their poses. The values sit in the shared input, which also outlives the
// lock; a second Make therefore continues from the first one's taps unless the game data is reset.
class LeverTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        for (int i = 1; i <= 6; ++i)
            Prop("switch/lever" + std::to_string(i), glm::vec3(0.1f * float(i), 0.f, 0.f));
        // The knobs start at x = 0 while Make sets the centre to 0.02, so a knob found at 0.02 was
        // put there by the lock. Their y and z differ from zero to show that sliding leaves both
        // alone.
        for (int i = 1; i <= 5; ++i)
            Prop("toggle/knob" + std::to_string(i), glm::vec3(0.f, 0.1f * float(i), 0.3f));
    }
    // A kind other than "Switch5" or "Switch6" yields the five-knob toggle, which ignores the
    // axis. Each variant raises event 30, so tests can check the opening the same way for all of
    // them.
    ShikakeLeverLock* Make(const std::string& kind, const std::vector<int>& answer,
                           ShikakeSwitchLock::SwitchAngle axis = ShikakeSwitchLock::SwitchAngle::x) {
        engine::SceneObject* lock = LockObject(0);
        if (kind == "Switch5")
            return Attach<UnitShikakeSwitch5>(lock, [&](UnitShikakeSwitch5& c) {
                c.m_LeverPass[0] = "switch/lever1", c.m_LeverPass[1] = "switch/lever2";
                c.m_LeverPass[2] = "switch/lever3", c.m_LeverPass[3] = "switch/lever4";
                c.m_LeverPass[4] = "switch/lever5";
                c.m_Answer = answer, c.Type = axis, c.m_EventNo = 30;
            });
        if (kind == "Switch6")
            return Attach<UnitShikakeSwitch6>(lock, [&](UnitShikakeSwitch6& c) {
                c.m_LeverPass[0] = "switch/lever1", c.m_LeverPass[1] = "switch/lever2";
                c.m_LeverPass[2] = "switch/lever3", c.m_LeverPass[3] = "switch/lever4";
                c.m_LeverPass[4] = "switch/lever5", c.m_LeverPass[5] = "switch/lever6";
                c.m_Answer = answer, c.Type = axis, c.m_EventNo = 30;
            });
        // With centre 0.02 and step 0.03 a knob can stand at x = -0.01, 0.02 or 0.05.
        return Attach<UnitShikakeToggle5>(lock, [&](UnitShikakeToggle5& c) {
            c.m_LeverPass[0] = "toggle/knob1", c.m_LeverPass[1] = "toggle/knob2";
            c.m_LeverPass[2] = "toggle/knob3", c.m_LeverPass[3] = "toggle/knob4";
            c.m_LeverPass[4] = "toggle/knob5";
            c.m_Answer = answer, c.m_CenterPos = 0.02f, c.m_MoveValue = 0.03f, c.m_EventNo = 30;
        });
    }
    // Levers count from 1 here, but their values are stored from index 0. The wait after each
    // message is needed because a tap sent while a lever still moves is dropped.
    void Tap(ShikakeLeverLock* lock, int lever, int times = 1) {
        for (int i = 0; i < times; ++i) {
            w.sendMessage(lock->gameObject(), "OnButton" + std::to_string(lever));
            w.frames(kMoveFrames);
        }
    }
    engine::SceneObject* Lever(int i) { return room->find("switch/lever" + std::to_string(i)); }
    engine::SceneObject* Knob(int i) { return room->find("toggle/knob" + std::to_string(i)); }
    // The digits are joined without a separator, which stays unambiguous because lever values run
    // from 0 to 3.
    static std::string Values(std::span<int> input) {
        std::string s;
        for (int v : input) s += std::to_string(v);
        return s;
    }
    void Destroy(ShikakeLeverLock* lock) {
        w.destroy(lock->gameObject());
        w.frames(1);
    }
};

// The value cycles 0, 1, 2, 3 and back to 0, with the poses neutral, -35, neutral, +35. Neutral
// thus belongs to two values, so both value and pose are checked.
TEST_F(LeverTest, TapsStepValueAndPose) {
    struct Case {
        ShikakeSwitchLock::SwitchAngle axis;
        int taps;
        int value;
        glm::vec3 euler;
    };
    using A = ShikakeSwitchLock::SwitchAngle;
    const Case cases[] = {
        {A::x, 1, 1, {-35, 0, 0}}, {A::x, 2, 2, {0, 0, 0}},   {A::x, 3, 3, {35, 0, 0}},
        {A::x, 4, 0, {0, 0, 0}},   {A::y, 1, 1, {0, -35, 0}}, {A::y, 3, 3, {0, 35, 0}},
        {A::z, 1, 1, {0, 0, -35}}, {A::z, 3, 3, {0, 0, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << int(c.axis) << " taps " << c.taps);
        // The input outlives the destroyed lock, so without this reset a case would go on counting
        // from the taps of the one before.
        AC::NoSaveGameDataInit();
        notes().clear();
        ShikakeLeverLock* lock = Make("Switch5", {1, 1, 1, 1, 1}, c.axis);
        Tap(lock, 2, c.taps);
        EXPECT_EQ(kissa_test::In("shikakeSwitch5Pass")[1], c.value);
        EXPECT_TRUE(Near(Signed(Lever(2)->transform().eulerAngles()), c.euler))
            << Lever(2)->transform().eulerAngles().x;
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), c.taps);
        Destroy(lock);
    }

    // The toggle slides along local X only: left of centre, centre, right of centre.
    ShikakeLeverLock* toggle = Make("Toggle5", {1, 3, 1, 3, 1});
    // Taps 1 to 4 on the same knob give the values 1, 2, 3 and 0; the centre comes up twice, for 2
    // and for 0.
    const float expected[] = {0.02f - 0.03f, 0.02f, 0.02f + 0.03f, 0.02f};
    for (float x : expected) {
        Tap(toggle, 4);
        EXPECT_FLOAT_EQ(Knob(4)->transform().localPosition().x, x);
        EXPECT_FLOAT_EQ(Knob(4)->transform().localPosition().y, 0.4f);
        EXPECT_FLOAT_EQ(Knob(4)->transform().localPosition().z, 0.3f);
    }
    // Four taps brought knob 4 round to 0, and its neighbours were never touched.
    EXPECT_EQ(Values(kissa_test::In("shikakeToggle5Pass")), "00000");
}

TEST_F(LeverTest, TheTiltTakesTheShortWayThroughNeutral) {
    ShikakeLeverLock* lock = Make("Switch5", {1, 1, 1, 1, 1});
    Tap(lock, 1);                                    // at -35
    w.sendMessage(lock->gameObject(), "OnButton1");  // to 0 (value 2)
    // Half of the 0.1 s motion, so the lever must be strictly between its two poses.
    w.advance(0.05);
    const float mid = Signed(Lever(1)->transform().eulerAngles()).x;
    EXPECT_GT(mid, -35.f);
    EXPECT_LT(mid, 0.f);  // not round the long way by +325 degrees
    // The first motion has to end here, or the next tap would be dropped and the lever would stay
    // at 0.
    w.frames(kMoveFrames);
    w.sendMessage(lock->gameObject(), "OnButton1");  // to +35 (value 3)
    w.advance(0.05);
    const float mid2 = Signed(Lever(1)->transform().eulerAngles()).x;
    EXPECT_GT(mid2, 0.f);
    EXPECT_LT(mid2, 35.f);
}

// The three messages go out with no frame between them, so the last two meet a running motion.
// They must be dropped rather than queued: the input shows a single step, and only one sound is
// played.
TEST_F(LeverTest, OneBusyFlagForEveryLever) {
    ShikakeLeverLock* lock = Make("Switch6", {1, 1, 1, 1, 1, 1});
    w.sendMessage(lock->gameObject(), "OnButton1");
    w.sendMessage(lock->gameObject(), "OnButton3");  // another lever, same 0.1 s
    w.sendMessage(lock->gameObject(), "OnButton1");
    EXPECT_TRUE(lock->Busy());
    EXPECT_EQ(Values(kissa_test::In("shikakeSwitch6Pass")), "100000");
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    w.frames(kMoveFrames);
    EXPECT_FALSE(lock->Busy());
    // Lever 3 answers now that the flag is clear. Lever 1 still reads 1, so its dropped second tap
    // was not made up for later.
    Tap(lock, 3);
    EXPECT_EQ(Values(kissa_test::In("shikakeSwitch6Pass")), "101000");
}

TEST_F(LeverTest, TheCheckReadsTheValuesOnly) {
    struct Case {
        const char* what;
        std::vector<int> answer;
        std::vector<int> taps;  // per lever
        bool opens;
    };
    // Values 0 and 2 look alike and neither matches a side. An entry of 5 can't be reached by
    // tapping, and a three-entry answer stays shut even though the first three levers agree with
    // it.
    const Case cases[] = {
        {"all sides", {1, 3, 1, 3, 1}, {1, 3, 1, 3, 1}, true},
        {"a neutral lever", {1, 3, 1, 3, 1}, {1, 3, 2, 3, 1}, false},
        {"neutral 0 is not the side", {1, 3, 1, 3, 1}, {1, 3, 0, 3, 1}, false},
        {"an entry outside 0-3", {1, 3, 1, 3, 5}, {1, 3, 1, 3, 1}, false},
        {"a short answer", {1, 3, 1}, {1, 3, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::NoSaveGameDataInit();
        // Event 30 stays set once the first case has opened the lock, which would make the later
        // closed cases fail.
        AC::eventInfo.fill(false);
        notes().clear();
        ShikakeLeverLock* lock = Make("Switch5", c.answer);
        for (size_t k = 0; k < c.taps.size(); ++k) Tap(lock, int(k) + 1, c.taps[k]);
        const glm::vec3 pose = Lever(1)->transform().eulerAngles();
        Send(lock->gameObject(), "OnOKButton");
        EXPECT_EQ(AC::eventInfo[30], c.opens);
        if (!c.opens) {
            EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
            // A wrong OK moves nothing and keeps every value.
            w.frames(kMoveFrames);
            EXPECT_EQ(Lever(1)->transform().eulerAngles(), pose);
            // The tap count can stand for the value because lever 1 gets one tap in each case,
            // well short of the wrap at 4.
            EXPECT_EQ(kissa_test::In("shikakeSwitch5Pass")[0], c.taps[0]);
        }
        Destroy(lock);
    }
}

// A tap writes its value before the lever moves, and OK is not held back by the busy flag. The
// fifth knob therefore counts as 1 while it is still sliding.
TEST_F(LeverTest, OKDuringAMotionCountsItsNewValue) {
    ShikakeLeverLock* lock = Make("Toggle5", {1, 1, 1, 1, 1});
    for (int k = 1; k <= 4; ++k) Tap(lock, k);
    w.sendMessage(lock->gameObject(), "OnButton5");
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[30]);
    EXPECT_FALSE(GroupShown(lock->gameObject()));
    w.frames(kMoveFrames);
    EXPECT_FLOAT_EQ(Knob(5)->transform().localPosition().x, -0.01f);  // the levers stay where they stand
}

TEST_F(LeverTest, ALeverLeftMidMotionStillArrives) {
    ShikakeLeverLock* lock = Make("Switch5", {1, 1, 1, 1, 1});
    w.sendMessage(lock->gameObject(), "OnButton4");
    // Two frames leave the lever well short of the end of its motion.
    w.frames(2);
    Destroy(lock);
    EXPECT_EQ(kissa_test::In("shikakeSwitch5Pass")[3], 1);  // the value is in at once
    w.frames(kMoveFrames);
    EXPECT_TRUE(Near(Signed(Lever(4)->transform().eulerAngles()), {-35, 0, 0}));

    // Coming straight back during a motion: the motion ends first, then the pose holds.
    lock = Make("Switch5", {1, 1, 1, 1, 1});
    // The input still holds 1 from the first half of the test, so this tap makes it 2 and sends
    // the lever from -35 back to neutral.
    w.sendMessage(lock->gameObject(), "OnButton4");
    w.frames(2);
    Destroy(lock);
    lock = Make("Switch5", {1, 1, 1, 1, 1});
    EXPECT_TRUE(Near(Signed(Lever(4)->transform().eulerAngles()), {0, 0, 0}));
    // Waiting out a full motion shows that nothing left over from the old lock moves the lever
    // after the new one has placed it.
    w.frames(kMoveFrames);
    EXPECT_TRUE(Near(Signed(Lever(4)->transform().eulerAngles()), {0, 0, 0}));
    EXPECT_EQ(kissa_test::In("shikakeSwitch5Pass")[3], 2);
}

TEST_F(LeverTest, ARoomRebuildPutsTheLeversBackToNeutral) {
    ShikakeLeverLock* lock = Make("Switch5", {1, 3, 1, 3, 1});
    Tap(lock, 1);
    Tap(lock, 2, 3);
    Destroy(lock);
    ShikakeLeverLock* toggle = Make("Toggle5", {1, 3, 1, 3, 1});
    Tap(toggle, 5, 3);
    w.sendMessage(toggle->gameObject(), "OnButton1");  // still sliding when the room is rebuilt
    // Proves that lever 2 is really tilted before the reset; otherwise the neutral checks below
    // could pass without anything having moved.
    ASSERT_TRUE(Near(Signed(Lever(2)->transform().eulerAngles()), {35, 0, 0}));

    AC::NoSaveGameDataInit();
    w.frames(1);
    // The levers already stand as the zeroed input says, with no lock on screen for the switches.
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(Near(Signed(Lever(k)->transform().eulerAngles()), {0, 0, 0})) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(Knob(k)->transform().localPosition().x, 0.02f) << k;
    // Gives the interrupted slide of knob 1 time to run on, which it must not do.
    w.frames(kMoveFrames);
    EXPECT_FLOAT_EQ(Knob(1)->transform().localPosition().x, 0.02f);
    EXPECT_FALSE(toggle->Busy());
    // The first tap after the rebuild gives the pose of value 1.
    Tap(toggle, 5);
    // Had the toggle kept its old value of 3, this tap would have wrapped to 0 and left the knob
    // at 0.02.
    EXPECT_FLOAT_EQ(Knob(5)->transform().localPosition().x, -0.01f);
}

TEST_F(LeverTest, CreationPutsTheLeversWhereTheInputSays) {
    // The room stands aside of the input (a pose left over from a state the input forgot).
    Lever(3)->transform().setEulerAngles({35, 0, 0});
    // Lever 3 has value 0 but stands at +35, so creation must correct its pose. The 7 is out of
    // range and comes out as 3, the remainder after dividing by 4. The log counts from 0, so its
    // "input 4" is lever 5.
    kissa_test::SetIn("shikakeSwitch5Pass", {0, 0, 0, 0, 7});
    ShikakeLeverLock* lock = Make("Switch5", {1, 1, 1, 1, 3});
    EXPECT_TRUE(Near(Signed(Lever(3)->transform().eulerAngles()), {0, 0, 0}));
    EXPECT_EQ(kissa_test::In("shikakeSwitch5Pass")[4], 3);  // folded into a lever position
    EXPECT_TRUE(engine::Log::contains("input 4 held 7, not a lever position; it is now 3"));
    EXPECT_TRUE(Near(Signed(Lever(5)->transform().eulerAngles()), {35, 0, 0}));
    // Lever 5 needs no tap: its folded value of 3 already matches the answer.
    Tap(lock, 1);
    Tap(lock, 2);
    Tap(lock, 3);
    Tap(lock, 4);
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[30]);
}

TEST_F(LeverTest, ContentFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Indices in the fault texts start at 0, so m_Ango[5] is the sixth lever. A neutral 2 is
    // reported although it is a valid lever position.
    const Case cases[] = {
        {R"({"type": "UnitShikakeSwitch5", "m_Ango": [1, 3]})", "m_Ango has 2 entries, 5 needed"},
        {R"({"type": "UnitShikakeSwitch6", "m_Ango": [1, 3, 1, 3, 1, 4]})",
         "m_Ango[5] is 4, not a lever position"},
        {R"({"type": "UnitShikakeToggle5", "m_Ango": [1, 3, 1, 3, 2]})",
         "m_Ango[4] is 2, a neutral position"},
        {R"({"type": "UnitShikakeSwitch5", "Type": 3})", "Type 3 is not an axis"},
        {R"({"type": "UnitShikakeToggle5", "m_ToggleButton1Pass": ""})", "m_ToggleButton1Pass is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The faults are joined and searched, so a case still passes if its sparse JSON draws
        // further faults besides the expected one.
        std::string all;
        for (const std::string& f : ShikakeComponentFaults(engine::Json::parse(c.json), {})) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace kissa::test
