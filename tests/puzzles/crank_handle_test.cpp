// The crank handle: revolutions into the entry, forwards and reversed answers, the busy
// revolution, its own sound under the sound settings, and the turn itself.
#include "puzzles/crank_handle.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/state/application_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// At 60 frames a second 0.6 s is 36 frames, so 38 leaves two spare frames for the revolution to
// land and be entered before the next step of a test.
constexpr int kTurnFrames = 38;  // a revolution (0.6 s) is over after this many frames

// The handle is a prop of the room, not a child of the lock, so it outlives each lock that a test
// creates and destroys. That is what lets the last test look at a turn whose lock is gone.
class CrankTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The clip root is set through a free function and so outlasts the fixture. It is kept
        // here and put back in TearDown, or later tests in the same run would look for their clips
        // among the fixtures.
        oldClipRoot = engine::clipRoot();
        engine::setClipRoot(KISSA_SOURCE_DIR "/tests/fixtures/sequences");
        handle = Prop("crank/handle");
        // These settings are static and ItsSoundFollowsTheSoundSettings changes them, so each test
        // starts again from sound on at full volume.
        AC::soundOn = 1;
        AC::effectVolume = 1.f;
    }
    // Gives the lock its audio source first and then the widget, so the source is already there
    // whenever the widget looks for it. Play on awake is off because the tests count the play
    // entries, and each one must come from a revolution.
    UnitShikakeCrankHandle* Make(SceneObject* lock, std::vector<int> answer, bool hanten = false) {
        auto* src = lock->addComponent<engine::AudioSource>();
        src->setPlayOnAwake(false);
        src->setClip(engine::ClipRef{"Sound/crank"});
        return Attach<UnitShikakeCrankHandle>(lock, [&](UnitShikakeCrankHandle& c) {
            c.m_HandlePass = "crank/handle";
            c.m_Answer = answer;
            c.m_OnHanten = hanten;
            c.Type = UnitShikakeCrankHandle::DialAngle::z;
            c.m_GuideColorOn = kOn;
            c.m_GuideColorOff = kOff;
        });
    }
    // Taps and then waits out the whole revolution, since a tap during one is ignored and its
    // entry is made only at the end. Left enters a 1 and right a 2.
    void Turn(SceneObject* lock, int code) {
        w.sendMessage(lock, code == UnitShikakeCrankHandle::CONST_LEFT ? "OnLeftButton" : "OnRightButton");
        w.frames(kTurnFrames);
    }
    void TearDown() override {
        engine::setClipRoot(oldClipRoot);
        PuzzleTest::TearDown();
    }
    std::vector<engine::AudioLogEntry> Plays() { return w.service<engine::AudioService>().entries("play"); }

    SceneObject* handle = nullptr;
    std::filesystem::path oldClipRoot;
};

TEST_F(CrankTest, RevolutionsForwardsAndReversed) {
    struct Case {
        const char* name;
        std::vector<int> answer;
        bool hanten;
        // The revolutions are given in the order they are made. A reversed lock wants the answer
        // read from its end, so 1 1 2 1 2 opens on 2 1 2 1 1.
        std::vector<int> turns;
        // One character for each place, 1 when lit. A lamp says that a place is filled, not that
        // it is right: the wrong entries of five revolutions still show 11111.
        std::string lamps;
        bool opens;
    };
    // In the last row the first five revolutions fill the entry with the right answer. The sixth
    // clears it and takes the first place, so one lamp is lit and OK fails.
    const Case cases[] = {
        {"forwards", {1, 1, 2, 1, 2}, false, {1, 1, 2, 1, 2}, "11111", true},
        {"forwards, entered backwards", {1, 1, 2, 1, 2}, false, {2, 1, 2, 1, 1}, "11111", false},
        {"reversed, entered backwards", {1, 1, 2, 1, 2}, true, {2, 1, 2, 1, 1}, "11111", true},
        {"reversed, entered forwards", {1, 1, 2, 1, 2}, true, {1, 1, 2, 1, 2}, "11111", false},
        {"reversed palindrome", {2, 1, 2}, true, {2, 1, 2}, "111", true},
        {"part entered", {1, 2, 2}, false, {1, 2}, "110", false},
        {"sixth revolution starts over", {1, 1, 2, 1, 2}, false, {1, 1, 2, 1, 2, 2}, "10000", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        SceneObject* lock = LockObject(int(c.answer.size()), "Crank" + std::to_string(n++));
        UnitShikakeCrankHandle* crank = Make(lock, c.answer, c.hanten);
        w.sendMessage(lock, "MoveEnd");
        for (int t : c.turns) Turn(lock, t);
        // The lamps must be read before OK, because a wrong answer puts them all out.
        EXPECT_EQ(Lamps(lock, int(c.answer.size())), c.lamps);
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
            EXPECT_EQ(Lamps(lock, int(c.answer.size())), std::string(c.answer.size(), '0'));
            EXPECT_EQ(crank->InputAngo(), std::vector<int>(c.answer.size(), 0));
        }
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 0);  // its own sound instead
        w.destroy(lock);
        w.frames(1);
    }
}

// Unlike the dials, the crank enters a revolution when it ends, so OK in the middle of one sees
// only the entries before it.
TEST_F(CrankTest, ATapDuringARevolutionIsIgnoredAndOkComparesWithoutIt) {
    SceneObject* lock = LockObject(2);
    UnitShikakeCrankHandle* crank = Make(lock, {2, 1});
    w.sendMessage(lock, "MoveEnd");
    Turn(lock, 2);
    w.sendMessage(lock, "OnLeftButton");
    // Ten of about 36 frames, so the left turn is still well under way for the next two messages.
    w.frames(10);
    w.sendMessage(lock, "OnRightButton");  // ignored: no sound, no second revolution
    w.sendMessage(lock, "OnOKButton");     // the left turn is not in yet
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    // One play for the finished right turn and one for the running left turn.
    EXPECT_EQ(Plays().size(), 2u);
    // OK compared 2 0 with 2 1, failed and cleared the entry.
    EXPECT_EQ(crank->InputAngo(), (std::vector<int>{0, 0}));
    w.frames(kTurnFrames);
    // The failed check does not cancel the running revolution. It lands after the clearing and so
    // takes the first place, not the second.
    EXPECT_EQ(crank->InputAngo(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(crank->Busy());
}

TEST_F(CrankTest, ItsSoundFollowsTheSoundSettings) {
    struct Case {
        int soundOn;
        float volume;
        bool mute;
    };
    int n = 0;
    // In the last row the sound is off, yet the play is still logged: muted, and with its volume
    // of 0.8 kept.
    for (const Case& c : {Case{1, 1.f, false}, Case{1, 0.25f, false}, Case{0, 0.8f, true}}) {
        SCOPED_TRACE(n);
        AC::soundOn = c.soundOn;
        AC::effectVolume = c.volume;
        SceneObject* lock = LockObject(1, "Crank" + std::to_string(n++));
        Make(lock, {2});
        w.sendMessage(lock, "MoveEnd");
        Turn(lock, 2);
        ASSERT_FALSE(Plays().empty());
        // The last entry belongs to this row's turn. It is copied because Plays() returns a
        // temporary vector, and a reference into it would dangle.
        const engine::AudioLogEntry e = Plays().back();
        EXPECT_EQ(e.clip, "Sound/crank");
        EXPECT_EQ(e.mute, c.mute);
        EXPECT_FLOAT_EQ(e.volume, c.volume);
        w.destroy(lock);
        w.frames(1);
    }
}

// The angle in degrees, 0 to 180, of the rotation that takes one orientation to the other. The
// absolute value is needed because q and -q are the same rotation, and the minimum keeps rounding
// above 1 from making acos return NaN. A quarter turn has a dot product of about 0.707, which
// gives 90.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.f *
                        std::acos(std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

// One revolution about the handle's own axis from wherever it rests, ending where it began.
TEST_F(CrankTest, TheHandleTurnsOnceAboutItsOwnAxis) {
    struct Case {
        const char* name;
        glm::vec3 rest;
        bool right;
    };
    const Case cases[] = {
        {"at rest zero, right", {0, 0, 0}, true},
        {"mounted turned, right", {0, 90, 0}, true},
        {"mounted turned, left", {30, 90, 0}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resting angle is set before the widget exists, so the turn has to start from it.
        handle->transform().setLocalEulerAngles(c.rest);
        const glm::quat rest = handle->transform().localRotation();
        SceneObject* lock = LockObject(1, "Crank" + std::to_string(n++));
        Make(lock, {2});
        w.sendMessage(lock, "MoveEnd");
        w.sendMessage(lock, c.right ? "OnRightButton" : "OnLeftButton");
        w.frames(9);  // about a quarter turn
        // Taking the rest out from the left leaves the turn in the handle's own frame. The
        // mounting angle cancels, and all three rows can be held against the same z axis.
        const glm::quat rel = glm::inverse(rest) * handle->transform().localRotation();
        // The handle covers about 10 degrees a frame, so the tolerance of 12 allows for one frame
        // more or less.
        EXPECT_NEAR(AngleBetween(rel, glm::quat(1, 0, 0, 0)), 90.f, 12.f);
        EXPECT_NEAR(std::abs(glm::normalize(glm::axis(rel)).z), 1.f, 1e-3f);  // about its own z
        // The product keeps its sign when the whole quaternion is negated, unlike z alone. It is
        // about 0.5 for a right quarter turn and -0.5 for a left one. Near the half turn w is
        // close to 0, so the direction is read here.
        EXPECT_EQ(rel.w * rel.z > 0, c.right);  // right turns positive about the axis
        w.frames(9);
        EXPECT_NEAR(
            AngleBetween(glm::inverse(rest) * handle->transform().localRotation(), glm::quat(1, 0, 0, 0)),
            180.f, 12.f);
        w.frames(kTurnFrames);
        EXPECT_LT(AngleBetween(handle->transform().localRotation(), rest), 0.01f);
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(CrankTest, LeavingMidTurnLetsTheHandleFinishAndTheNextVisitStartsClean) {
    SceneObject* lock = LockObject(2);
    Make(lock, {2, 2});
    w.sendMessage(lock, "MoveEnd");
    w.sendMessage(lock, "OnRightButton");
    w.frames(10);
    w.destroy(lock);
    w.frames(1);
    SceneObject* again = LockObject(2, "Again");
    UnitShikakeCrankHandle* crank = Make(again, {2, 2});
    EXPECT_EQ(Lamps(again, 2), "00");
    w.sendMessage(again, "MoveEnd");
    Turn(again, 2);
    // Had the new turn taken the angle of the abandoned one as its rest, it would have ended about
    // 100 degrees away from here.
    EXPECT_LT(AngleBetween(handle->transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    // The revolution cut off by the destroy is entered nowhere; only the new visit's right turn
    // counts.
    EXPECT_EQ(crank->InputAngo(), (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace kissa::test
