// The safe dial: its stop rules (recorded, free and clearing steps), the lamps that follow
// when a turn ends, the "ango = " line of every step, the gate, the check, each visit's fresh
// start, a turn cut short, and settings of other lengths.
#include "puzzles/kinko.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// Long enough for a turn to finish: the tests find the move lock released after it. Two frames, by
// contrast, still leave the dial turning.
constexpr int kTurnFrames = 8;

// Answer R3 L6 R2 L8 on marks "1".."8" (position 0 shows "1"); the dial starts at "1".
const std::vector<std::string> kAnswer{"R3", "L6", "R2", "L8"};
// R R to "3"; L x5 to "6"; R x4 to "2"; L x2 to "8".
const std::string kRight =
    "RR"
    "LLLLL"
    "RRRR"
    "LL";

class KinkoTest : public PuzzleTest {
protected:
    // The tag and the path "door/dial" must match what Make configures, since the lock finds the
    // dial by them. The dial is part of the room, so its rotation survives the lock.
    void SetUp() override {
        PuzzleTest::SetUp();
        safe = w.createObject("Safe");
        safe->setTag("KinkoSafe");
        dial = w.createObject("dial", w.createObject("door", safe));
    }
    // Marks and angles keep their defaults here: eight marks, 45 degrees apart. A stop is a
    // direction letter followed by a mark's label, so "L6" means reaching "6" while turning left.
    UnitShikakeKinkoDial* Make(SceneObject* lock, std::vector<std::string> answer = kAnswer) {
        return Attach<UnitShikakeKinkoDial>(lock, [&](UnitShikakeKinkoDial& k) {
            k.m_tagName = "KinkoSafe";
            k.m_DialPass = "door/dial";
            k.m_Answer = answer;
            k.Type = UnitShikakeKinkoDial::DialAngle::z;
            k.m_EventNo = 50;
            // The gate's event is named, but m_OnHint is not set here. The gate test switches it
            // on itself.
            k.m_HintNo = {31};
            k.m_GuideColorOn = kOn;
            k.m_GuideColorOff = kOff;
            k.m_OnSendMessage = true;
            k.m_SendTag = "BoxController";
            k.m_SendMessage = "OpenBox";
        });
    }
    // Right adds one to the position and left takes one away, wrapping at both ends. Any letter
    // but R counts as left. Each turn is given time to end before the next step.
    void Steps(SceneObject* lock, const std::string& steps) {
        for (char c : steps) {
            w.sendMessage(lock, c == 'R' ? "OnRightButton" : "OnLeftButton");
            w.frames(kTurnFrames);
        }
    }
    // Joined with single spaces to match the log's "ango = " line, so the two can be compared
    // directly.
    static std::string Slots(const UnitShikakeKinkoDial& k) {
        std::string s;
        for (const std::string& slot : k.AngoTBL()) s += (s.empty() ? "" : " ") + slot;
        return s;
    }
    std::string LastAngoLine() {
        std::string last;
        // Keeps overwriting, so the newest matching line wins. The result is empty if no step was
        // logged.
        for (const auto& l : engine::Log::lines())
            if (l.text.rfind("ango = ", 0) == 0) last = l.text;
        return last;
    }
    // Euler angles read back as 0 to 360 here, so a turn of -90 shows as 270.
    float DialZ() const { return dial->transform().localEulerAngles().z; }

    SceneObject* safe = nullptr;
    SceneObject* dial = nullptr;
};

// For the whole answer the position goes 0 to 2 ("3"), back five to 5 ("6"), on four past the wrap
// to 1 ("2"), then back two to 7 ("8"). Each row follows one deviation from such a path.
TEST_F(KinkoTest, StepRules) {
    struct Case {
        const char* name;
        std::string steps;
        std::string slots;
        std::string lamps;
        std::vector<std::string> answer = kAnswer;
    };
    // Six left steps also end on "3", but from the wrong side, so nothing is recorded. After RRR
    // clears at "4", seven more right steps wrap round to "3" and record it. With R2 then R3,
    // moving on from "2" does not clear, because the next stop lies in the same direction.
    const Case cases[] = {
        {"a step before the first mark is free", "R", "0 0 0 0", "0000"},
        {"the right step onto the mark records it", "RR", "R3 0 0 0", "1000"},
        {"going on past a recorded stop clears", "RRR", "0 0 0 0", "0000"},
        {"turning the other way first passes the mark", "LLLLLL", "0 0 0 0", "0000"},
        {"after a reversal other marks are free", "RRL", "R3 0 0 0", "1000"},
        {"the next mark in the new direction records", "RRLLLLL", "R3 L6 0 0", "1100"},
        {"one step past the second stop clears", "RRLLLLLL", "0 0 0 0", "0000"},
        {"the whole answer", kRight, "R3 L6 R2 L8", "1111"},
        {"any step after the last stop clears (same way)", kRight + "L", "0 0 0 0", "0000"},
        {"any step after the last stop clears (reversed)", kRight + "R", "0 0 0 0", "0000"},
        {"a new sequence after a clear",
         "RRR"
         "RRRRRRR",
         "R3 0 0 0", "1000"},
        // The step past R2 reaches "3" turning right, the first stop, but it cleared: not weighed again.
        {"the clearing step is not weighed again", "RRLLRR", "0 0 0", "000", {"R3", "L1", "R2"}},
        {"same-way stops one mark apart", "RR", "R2 R3", "11", {"R2", "R3"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LastAngoLine searches the whole log, so a line from the row before could otherwise pass
        // for this row's.
        engine::Log::clear();
        const int lamps = int(c.answer.size());
        // The answer's length sets both the number of lamps and the number of slots, and the
        // counter gives each row's lock its own name.
        SceneObject* lock = LockObject(lamps, "Safe" + std::to_string(n++));
        UnitShikakeKinkoDial* k = Make(lock, c.answer);
        w.sendMessage(lock, "MoveEnd");
        Steps(lock, c.steps);
        EXPECT_EQ(Slots(*k), c.slots);
        EXPECT_EQ(Lamps(lock, lamps), c.lamps);
        // Holds for free and clearing steps too: the line is written for each step and shows the
        // entry after it.
        EXPECT_EQ(LastAngoLine(), "ango = " + c.slots);
        // Every turn in the row has ended by now, so the move lock must have been released,
        // including after a clear.
        EXPECT_FALSE(AC::onMoveLock);
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(KinkoTest, TheRightSequenceOpensWithTheConfiguredMessage) {
    SceneObject* lock = LockObject(4);
    Make(lock);
    w.sendMessage(lock, "MoveEnd");
    Steps(lock, kRight);
    w.sendMessage(lock, "OnOKButton");
    std::vector<std::string> got;
    // Sounds are left out because they depend on the number of steps. What remains is compared
    // whole and in order, ending with the configured message.
    for (const std::string& t : noteTexts())
        if (t.rfind("AudioMixerController", 0) != 0) got.push_back(t);
    EXPECT_EQ(got, (std::vector<std::string>{"UIController.DispLockImage(true)",
                                             "UIController.UnlockLockImage()", "BoxController.OpenBox()"}));
    EXPECT_TRUE(AC::eventInfo[50]);
    EXPECT_FALSE(GroupShown(lock));
}

TEST_F(KinkoTest, LampsChangeWhenTheTurnEndsButAClearIsAtOnce) {
    SceneObject* lock = LockObject(4);
    UnitShikakeKinkoDial* k = Make(lock);
    w.sendMessage(lock, "MoveEnd");
    Steps(lock, "R");
    // Sent directly instead of through Steps, so no frame runs and the state at the tap itself can
    // be seen.
    w.sendMessage(lock, "OnRightButton");
    EXPECT_EQ(Slots(*k), "R3 0 0 0");  // recorded at the tap
    EXPECT_EQ(Lamps(lock, 4), "0000");
    // The move lock is held from the tap until the turn lands, the same span in which the lamps
    // lag behind the slots.
    EXPECT_TRUE(AC::onMoveLock);
    w.frames(kTurnFrames);
    EXPECT_EQ(Lamps(lock, 4), "1000");
    EXPECT_FALSE(AC::onMoveLock);
    // The two updates differ in time: a new lamp waits for the turn to end, while a clear puts the
    // lamps out before the dial has moved.
    w.sendMessage(lock, "OnRightButton");  // past it: cleared at the tap, lamps too
    EXPECT_EQ(Lamps(lock, 4), "0000");
    // Lets the last turn finish, so the test does not end with the move lock held.
    w.frames(kTurnFrames);
}

TEST_F(KinkoTest, AWrongOkClearsAtOnceAndTheDialStays) {
    SceneObject* lock = LockObject(4);
    UnitShikakeKinkoDial* k = Make(lock);
    w.sendMessage(lock, "MoveEnd");
    Steps(lock, "RRLLLLL");
    ASSERT_EQ(Lamps(lock, 4), "1100");
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(Lamps(lock, 4), "0000");
    // Two right and five left from 0 give -3, which wraps to 5, mark "6". The refusal empties the
    // entry but leaves the dial where it stands.
    EXPECT_EQ(k->DialNumber(), 5);
    // A fresh sequence from where the dial stands: "6" -> R "7" "8" "1" "2" "3".
    Steps(lock, "RRRRR");
    EXPECT_EQ(Slots(*k), "R3 0 0 0");
}

TEST_F(KinkoTest, AClosedGateTurnsTheDialButRecordsNothing) {
    SceneObject* lock = LockObject(4);
    UnitShikakeKinkoDial* k = Make(lock);
    // Switched on after the lock was built, so the setting has to be read when a step is made and
    // not just at creation.
    k->m_OnHint = true;
    w.sendMessage(lock, "MoveEnd");
    Steps(lock, "RR");
    EXPECT_EQ(k->DialNumber(), 2);
    EXPECT_NEAR(DialZ(), 270.f, 0.01f);  // -90
    EXPECT_EQ(Lamps(lock, 4), "0000");
    // The rest of the right sequence after its first two steps. The dial has then made all the
    // right stops, yet OK is refused because none was recorded.
    Steps(lock, kRight.substr(2));
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);

    AC::eventInfo[31] = true;  // the gate opens: the same lock now takes stops ("8" to "3")
    // From position 7 three right steps go 0, 1, 2, so "3" is reached from the right side with no
    // need to rebuild the lock.
    Steps(lock, "RRR");
    EXPECT_EQ(Slots(*k), "R3 0 0 0");
}

// One right step reaches "2" and records R2, so each line begins with it. The limit affects the
// log only: eight slots print as six, while the entry keeps its full length.
TEST_F(KinkoTest, TheLogShowsAtMostSixSlots) {
    struct Case {
        std::vector<std::string> answer;
        std::string line;
    };
    const Case cases[] = {
        {{"R2", "L1", "R2", "L1"}, "ango = R2 0 0 0"},
        {{"R2", "L1", "R2", "L1", "R2", "L1"}, "ango = R2 0 0 0 0 0"},
        {{"R2", "L1", "R2", "L1", "R2", "L1", "R2", "L1"}, "ango = R2 0 0 0 0 0"},
        {{"R2"}, "ango = R2"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Log::clear();
        SceneObject* lock = LockObject(int(c.answer.size()), "Safe" + std::to_string(n++));
        UnitShikakeKinkoDial* k = Make(lock, c.answer);
        w.sendMessage(lock, "MoveEnd");
        Steps(lock, "R");
        EXPECT_EQ(LastAngoLine(), c.line);
        // Checked against the real entry, so that shortening the log line cannot shorten the entry
        // as well.
        EXPECT_EQ(k->AngoTBL().size(), c.answer.size());
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(KinkoTest, EveryVisitStartsAtTheFirstMarkWithAnEmptyEntry) {
    SceneObject* first = LockObject(4, "First");
    Make(first);
    w.sendMessage(first, "MoveEnd");
    // Leaves the room's dial at position 7 with R3 recorded, so the next lock has both a turned
    // dial and an old entry to overcome.
    Steps(first, "RRLLL");
    w.destroy(first);
    w.frames(1);
    ASSERT_GT(std::abs(glm::dot(dial->transform().localRotation(), glm::quat(1, 0, 0, 0))), 0.f);

    SceneObject* second = LockObject(4, "Second");
    UnitShikakeKinkoDial* k = Make(second);
    EXPECT_EQ(k->DialNumber(), 0);
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // result of 1 means the dial is back at its first mark, already at creation and before
    // MoveEnd.
    EXPECT_NEAR(std::abs(glm::dot(dial->transform().localRotation(), glm::quat(1, 0, 0, 0))), 1.f, 1e-6f);
    EXPECT_EQ(Slots(*k), "0 0 0 0");
    EXPECT_EQ(Lamps(second, 4), "0000");
    w.sendMessage(second, "MoveEnd");
    // These steps are counted from "1". Were the dial or the position still at the last visit's
    // mark, the stops would be missed and OK refused.
    Steps(second, kRight);
    w.sendMessage(second, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

// The move lock is shared state that outlives this lock, so a turn that cannot finish must still
// release it. The second pass starts with the dial left at 270 degrees and relies on creation to
// reset it.
TEST_F(KinkoTest, HiddenOrDestroyedMidTurnLandsAndGivesTheMoveLockBack) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        SceneObject* lock = LockObject(4, destroy ? "Gone" : "Hidden");
        UnitShikakeKinkoDial* k = Make(lock);
        w.sendMessage(lock, "MoveEnd");
        Steps(lock, "R");
        w.sendMessage(lock, "OnRightButton");
        w.frames(2);
        // Makes sure the turn is still running after two frames. If it had already ended, the
        // checks below would pass without testing the interruption.
        ASSERT_TRUE(AC::onMoveLock);
        if (destroy)
            w.destroy(lock);
        else
            lock->setActive(false);
        w.frames(1);
        EXPECT_FALSE(AC::onMoveLock);
        // The cut-short turn goes to its target, not back to "2" or somewhere between, so the dial
        // agrees with the R3 already recorded at the tap.
        EXPECT_NEAR(DialZ(), 270.f, 0.01f);  // on mark "3"
        // Lamps and lock are looked at only when hidden. After destruction both pointers refer to
        // objects that are gone.
        if (!destroy) {
            EXPECT_EQ(Lamps(lock, 4), "1000");
            EXPECT_FALSE(k->Busy());
            w.destroy(lock);
            w.frames(1);
        }
    }
}

// Each row is checked twice: the fault must be named, and the lock must still take steps and OK
// without leaving the shorter of its two lists.
TEST_F(KinkoTest, SettingsOfOtherLengthsAreReportedAndNeverReadPast) {
    struct Case {
        const char* name;
        std::vector<std::string> answer;
        std::vector<std::string> memori;
        std::vector<float> angles;
        const char* fault;
    };
    const std::vector<std::string> eight{"1", "2", "3", "4", "5", "6", "7", "8"};
    const std::vector<float> eightAngles{0, -45, -90, -135, -180, -225, -270, -315};
    const Case cases[] = {
        {"fewer labels than angles",
         {"R2"},
         {"1", "2", "3"},
         eightAngles,
         "m_Memori has 3 labels but m_KaitenKakudo 8"},
        {"fewer angles than labels",
         {"R2"},
         eight,
         {0, -120, -240},
         "m_Memori has 8 labels but m_KaitenKakudo 3"},
        {"a stop of no mark", {"R2", "L9"}, eight, eightAngles, "m_Kaito[1] \"L9\""},
        {"a stop of no direction", {"X2"}, eight, eightAngles, "m_Kaito[0] \"X2\""},
        {"no answer", {}, eight, eightAngles, "m_Kaito is empty"},
        {"no marks", {"R2"}, {}, {}, "the dial has no marks"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        notes().clear();
        SceneObject* lock = LockObject(int(c.answer.size()), "Safe" + std::to_string(n++));
        // Attached directly, since Make has no way to replace the labels and angles.
        UnitShikakeKinkoDial* k = Attach<UnitShikakeKinkoDial>(lock, [&](UnitShikakeKinkoDial& s) {
            s.m_tagName = "KinkoSafe";
            s.m_DialPass = "door/dial";
            s.m_Answer = c.answer;
            s.m_Memori = c.memori;
            s.m_KaitenKakudo = c.angles;
        });
        bool named = false;
        for (const std::string& f : k->ContentFaults()) named |= f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << ::testing::PrintToString(k->ContentFaults());
        w.sendMessage(lock, "MoveEnd");
        // Four right, eight left and one right wrap in both directions, for three marks as well as
        // for eight.
        Steps(lock, "RRRRLLLLLLLLR");
        EXPECT_FALSE(AC::onMoveLock);
        // The shorter list is the limit: three labels with eight angles allow positions 0 to 2.
        // The minimum of 1 covers the dial without marks, which must not go above 0.
        EXPECT_LT(k->DialNumber(), std::max<int>(1, int(std::min(c.memori.size(), c.angles.size()))));
        w.sendMessage(lock, "OnOKButton");
        // With no slots to compare, a plain comparison would find no mismatch and open. An empty
        // answer must stay closed.
        if (c.answer.empty()) {
            EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);
        }
        w.destroy(lock);
        w.frames(1);
    }
}

}  // namespace
}  // namespace kissa::test
