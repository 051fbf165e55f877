// On/off switch panels: the flip when the button is in (0.05 s), taps again once it is back
// (0.1 s), a flip that lands after the screen is left, the OK within the push, answers.
#include "puzzles/switch_oshi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/render/shape_renderer.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;

// Frames that Tap lets pass after a press. They must outlast the whole push (0.1 s), because a tap
// that arrives while the lock is busy is dropped.
constexpr int kPushFrames = 7;
// Shown compares a button's material colour with these two for exact equality, so they must differ
// from each other.
constexpr engine::Color32 kOnColor{255, 240, 120, 255};
constexpr engine::Color32 kOffColor{40, 40, 60, 255};

// Fixture with a row of buttons in the room. They belong to the room and not to the lock, so a
// test can destroy the lock and still read what its buttons show.
class SwitchOshiTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // Eighteen buttons serve both panels; the smaller one takes the first fifteen. Button i
        // rests at x = 0.05 * i, so button 7 is at 0.35, which the position checks below rely on.
        for (int i = 1; i <= 18; ++i) {
            paths.push_back("panel/sw" + std::to_string(i));
            Prop(paths.back(), glm::vec3(0.05f * float(i), 0.f, 0.f))->addComponent<engine::ShapeRenderer>();
        }
    }
    // Puts a panel on a lock object, with the first n buttons and event 40 as the one a right
    // answer sets. n must be 15 or 18: it cuts the path list and also picks the component.
    ShikakeSwitchOshiLock* Make(int n, const std::string& answer) {
        auto set = [&](ShikakeSwitchOshiLock& c) {
            c.m_ButtonPass.assign(paths.begin(), paths.begin() + n);
            c.m_Answer = answer;
            c.m_ButtonOnColor = kOnColor;
            c.m_ButtonOffColor = kOffColor;
            c.m_EventNo = 40;
        };
        if (n == 15) return Attach<UnitShikakeSwitchOshi15>(LockObject(0), set);
        return Attach<UnitShikakeSwitchOshi18>(LockObject(0), set);
    }
    // Buttons count from 1 here, while paths and JoinedAngo() count from 0. With wait false the
    // push is still running on return, which the timing tests need.
    void Tap(ShikakeSwitchOshiLock* lock, int button, bool wait = true) {
        w.sendMessage(lock->gameObject(), "OnButton" + std::to_string(button));
        if (wait) w.frames(kPushFrames);
    }
    // Reads the room's buttons as a string of 1 and 0 that can be compared with JoinedAngo(). It
    // does not touch the lock, so it also works after the lock is destroyed. A "?" marks a button
    // with neither colour, so such a button fails the comparison.
    std::string Shown(size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            const glm::vec4 c =
                room->find(paths[i])->getComponent<engine::Renderer>()->sharedMaterial().color();
            s += c == kOnColor.toFloat() ? "1" : c == kOffColor.toFloat() ? "0" : "?";
        }
        return s;
    }

    std::vector<std::string> paths;
};

TEST_F(SwitchOshiTest, TapsFlipEntryAndColour) {
    struct Case {
        int n;
        std::vector<int> taps;
        const char* pattern;
    };
    // An even number of taps cancels out: in the last case button 2 is tapped twice and ends off,
    // which leaves 9 and 18 on.
    const Case cases[] = {
        {15, {}, "000000000000000"},
        {15, {1, 15}, "100000000000001"},
        {15, {3, 3}, "000000000000000"},
        {18, {18, 2, 2, 9}, "000000001000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ShikakeSwitchOshiLock* lock = Make(c.n, std::string(size_t(c.n), '0'));
        for (int t : c.taps) Tap(lock, t);
        EXPECT_EQ(lock->JoinedAngo(), c.pattern);
        EXPECT_EQ(Shown(size_t(c.n)), c.pattern);
        // The cases share the room's buttons, so the old panel has to go before the next one is
        // made. The second case leaves 1 and 15 on, and the third passes only because a new panel
        // turns them off.
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

TEST_F(SwitchOshiTest, FlipsWhenInAndTakesTapsWhenBack) {
    ShikakeSwitchOshiLock* lock = Make(15, std::string(15, '0'));
    lock->OsuHoko = Hoko::down;
    Tap(lock, 2, false);
    EXPECT_EQ(lock->JoinedAngo()[1], '0');
    EXPECT_NEAR(room->find(paths[1])->transform().localPosition().y, -0.05f, 1e-6f);  // in at once
    // The steps add up to 0.04, 0.06 and 0.11 s, one on each side of the flip at 0.05 s and one
    // past the return at 0.1 s.
    w.advance(0.04);
    EXPECT_EQ(lock->JoinedAngo()[1], '0');
    Tap(lock, 5, false);  // dropped: busy
    w.advance(0.02);      // 0.06 s: the button is in, the flip has landed
    EXPECT_EQ(lock->JoinedAngo()[1], '1');
    EXPECT_EQ(Shown(2), "01");
    EXPECT_TRUE(lock->Busy());
    Tap(lock, 5, false);  // still dropped until it is back
    w.advance(0.05);      // 0.11 s
    EXPECT_FALSE(lock->Busy());
    EXPECT_NEAR(room->find(paths[1])->transform().localPosition().y, 0.f, 1e-6f);
    // Three taps were sent but one sound is noted: a dropped tap is silent and is not queued for
    // later either, as the entry below shows.
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    EXPECT_EQ(lock->JoinedAngo(), "010000000000000");
}

TEST_F(SwitchOshiTest, AFlipStillLandsAfterTheScreenIsLeft) {
    ShikakeSwitchOshiLock* lock = Make(18, std::string(18, '0'));
    Tap(lock, 7, false);
    w.frames(1);
    w.destroy(lock->gameObject());
    w.frames(1);
    // Too little time has passed for the flip, so the button is still off although its lock is
    // already gone.
    EXPECT_EQ(Shown(18).substr(6, 1), "0");
    w.advance(0.1);
    EXPECT_EQ(Shown(18), "000000100000000000");  // the room's button shows the flip
    // Button 7 is back at its rest position, 0.05 * 7 = 0.35, so the return also finishes without
    // the lock.
    EXPECT_NEAR(room->find(paths[6])->transform().localPosition().x, 0.35f, 1e-6f);

    // The next creation turns it off again, and a flip still in flight lands before that.
    lock = Make(18, std::string(18, '0'));
    EXPECT_EQ(Shown(18), std::string(18, '0'));
    Tap(lock, 8, false);
    w.destroy(lock->gameObject());
    w.frames(1);
    lock = Make(18, std::string(18, '0'));
    EXPECT_EQ(Shown(18), std::string(18, '0'));
    EXPECT_EQ(lock->JoinedAngo(), std::string(18, '0'));
    // Longer than a whole push, so a flip of button 8 that was still pending would show by now.
    w.advance(0.2);
    EXPECT_EQ(Shown(18), std::string(18, '0'));  // nothing left to land on the new panel
}

TEST_F(SwitchOshiTest, AnOKWithinThePush) {
    // Wrong: the clear comes first, then the pending flip turns that one button on.
    ShikakeSwitchOshiLock* lock = Make(15, "110000000000000");
    Tap(lock, 1);
    Tap(lock, 2, false);
    // The entry is 1 followed by zeros at this moment, because button 2 has not flipped yet. It
    // would equal the answer only after the flip, so the OK counts as wrong.
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(Shown(15), std::string(15, '0'));
    w.frames(kPushFrames);
    EXPECT_EQ(lock->JoinedAngo(), "010000000000000");
    EXPECT_EQ(Shown(15), "010000000000000");
    w.destroy(lock->gameObject());
    w.frames(1);

    // Right: the lock opens and the pending flip still changes its button afterwards.
    lock = Make(15, "100000000000000");
    Tap(lock, 1);
    Tap(lock, 2, false);
    Send(lock->gameObject(), "OnOKButton");
    // The same taps with the shorter pattern as the answer: the OK compares the entry before
    // button 2 flips, so it matches.
    EXPECT_TRUE(AC::eventInfo[40]);
    w.frames(kPushFrames);
    EXPECT_EQ(Shown(15), "110000000000000");
}

TEST_F(SwitchOshiTest, AnswersMatchExactly) {
    struct Case {
        const char* what;
        int n;
        std::string answer;
        std::vector<int> taps;
        bool opens;
    };
    // The entry has to equal the answer in length and in each character. "10" fails against
    // fifteen characters even though it agrees with the start of the entry, and sixteen zeros fail
    // against fifteen.
    const Case cases[] = {
        {"all off, at once", 15, std::string(15, '0'), {}, true},
        {"the pattern", 18, "101000000000000001", {1, 3, 18}, true},
        {"a short answer", 15, "10", {1}, false},
        {"a long answer", 15, std::string(16, '0'), {}, false},
        {"other characters", 15, "1x0000000000000", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Event 40 is set by the first two cases and would stay set, so the closed cases after
        // them would fail without this reset.
        AC::eventInfo.fill(false);
        notes().clear();
        ShikakeSwitchOshiLock* lock = Make(c.n, c.answer);
        for (int t : c.taps) Tap(lock, t);
        Send(lock->gameObject(), "OnOKButton");
        EXPECT_EQ(AC::eventInfo[40], c.opens);
        if (!c.opens) {
            EXPECT_EQ(lock->JoinedAngo(), std::string(size_t(c.n), '0'));  // a wrong OK turns all off
            EXPECT_EQ(Shown(size_t(c.n)), std::string(size_t(c.n), '0'));
        }
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

TEST_F(SwitchOshiTest, TheEighteenPanelPushesLeftForUpAndDown) {
    ShikakeSwitchOshiLock* lock = Make(18, std::string(18, '0'));
    lock->OsuHoko = Hoko::up;
    Tap(lock, 1, false);
    // Button 1 rests at x = 0.05 and moves 0.05 to the left, to 0, although the direction set is
    // up.
    EXPECT_NEAR(room->find(paths[0])->transform().localPosition().x, 0.05f - 0.05f, 1e-6f);
}

TEST_F(SwitchOshiTest, ContentFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"type": "UnitShikakeSwitchOshi15", "m_Kaito": "0101"})",
         "m_Kaito has 4 characters, 15 expected"},
        {R"({"type": "UnitShikakeSwitchOshi18", "m_Kaito": "000000000000000002"})",
         "holds characters other than 0 and 1"},
        {R"({"type": "UnitShikakeSwitchOshi15", "m_ButtonPass": ["a"]})",
         "m_ButtonPass has 1 paths, 15 needed"},
        {R"({"type": "UnitShikakeSwitchOshi18", "OsuHoko": 4})", "it pushes left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string all;
        // The faults are joined into one text and searched, so these short components may have
        // other faults as well without failing the test.
        for (const std::string& f : ShikakeComponentFaults(engine::Json::parse(c.json), {})) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace kissa::test
