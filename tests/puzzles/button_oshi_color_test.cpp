// The colour toggle panel: taps toggle entry and colour, the sound of its own, the clear of
// a wrong answer (also under a push), short answers, and the panel's look between visits.
#include "puzzles/button_oshi_color.h"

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

// Frames that Tap lets pass after its message, enough for the push to end, so that the next tap is
// not dropped because the panel is still busy.
constexpr int kPushFrames = 7;
// The two colours must differ, because Shown compares them exactly and tests for the on colour
// first; equal ones would read as a panel that is all on.
constexpr engine::Color32 kOnColor{166, 124, 82, 255};
constexpr engine::Color32 kOffColor{58, 39, 0, 255};

// Hears the sound the panel names instead of the common tap.
class RegiSoundRecorder : public engine::Component {
    KISSA_COMPONENT(RegiSoundRecorder, engine::Component)
public:
    // The string must match m_OnSoundName letter for letter, since the panel reaches this
    // component by message name and not by type.
    static void bind(engine::Binder<RegiSoundRecorder>& b) {
        b.message("PlayPushReziButtonSound", &RegiSoundRecorder::PlayPushReziButtonSound);
    }
    void PlayPushReziButtonSound() {
        notes().push_back({"AudioMixerController.PlayPushReziButtonSound()", ""});
    }
};
KISSA_REGISTER(RegiSoundRecorder)

class ButtonOshiColorTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        for (int i = 1; i <= 9; ++i) {
            paths.push_back("regi/shop_regi_button" + std::to_string(i));
            Prop(paths.back())->addComponent<engine::ShapeRenderer>();
        }
        // The recorder goes on the object tagged AudioMixerController, because that is where the
        // panel's named sound arrives.
        w.findWithTag("AudioMixerController")->addComponent<RegiSoundRecorder>();
    }
    // The fields are set inside the callback because the panel has painted its buttons by the time
    // Attach returns: with no taps and no frame run, Shown already reads nine zeros.
    UnitShikakeButtonOshiColor9* Make(const std::vector<int>& answer, bool ownSound = false) {
        return Attach<UnitShikakeButtonOshiColor9>(LockObject(0), [&](UnitShikakeButtonOshiColor9& c) {
            c.m_ButtonPass = paths;
            c.m_Answer = answer;
            c.m_OnColor = kOnColor;
            c.m_OffColor = kOffColor;
            c.OsuHoko = Hoko::down;
            c.m_MoveValue = 0.004f;
            c.m_OnChangeSound = ownSound;
            c.m_OnSoundName = "PlayPushReziButtonSound";
            // A right answer sets AC::eventInfo[8], which the tests read to tell whether the lock
            // opened.
            c.m_EventNo = 8;
        });
    }
    // Buttons count from 1, so button 3 is "OnButton3" and moves paths[2]. With wait false the
    // call returns while the push is still running.
    void Tap(UnitShikakeButtonOshiColor9* lock, int button, bool wait = true) {
        w.sendMessage(lock->gameObject(), "OnButton" + std::to_string(button));
        if (wait) w.frames(kPushFrames);
    }
    // Gives one character per button in path order. A colour that is neither of the two becomes
    // "?", so a wrongly painted button shows in the failure text instead of passing as off.
    std::string Shown() {
        std::string s;
        for (const std::string& p : paths) {
            const glm::vec4 c = room->find(p)->getComponent<engine::Renderer>()->sharedMaterial().color();
            s += c == kOnColor.toFloat() ? "1" : c == kOffColor.toFloat() ? "0" : "?";
        }
        return s;
    }
    // Writes the entry in the same form as Shown, so that one pattern can check both.
    static std::string Entry(const UnitShikakeButtonOshiColor9* lock) {
        std::string s;
        for (int v : lock->InputAngo()) s += std::to_string(v);
        return s;
    }

    std::vector<std::string> paths;
};

TEST_F(ButtonOshiColorTest, TapsToggleEntryAndColour) {
    struct Case {
        std::vector<int> taps;
        const char* pattern;
    };
    // An even number of taps cancels out and an odd number leaves the button on: {1, 1} ends at 0,
    // {9, 9, 9} ends with a 1 in the last place.
    const Case cases[] = {
        {{}, "000000000"},        {{1}, "100000000"}, {{1, 1}, "000000000"}, {{1, 2, 5, 7, 9}, "110010101"},
        {{9, 9, 9}, "000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The props outlive each panel. The last case starts from the 110010101 left by the case
        // before it, so it can read 000000001 only if the new panel first paints its buttons off.
        UnitShikakeButtonOshiColor9* lock = Make({1, 1, 0, 0, 1, 0, 1, 0, 1});
        for (int t : c.taps) Tap(lock, t);
        EXPECT_EQ(Entry(lock), c.pattern);
        EXPECT_EQ(Shown(), c.pattern);
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

TEST_F(ButtonOshiColorTest, TheSoundIsTheCommonTapOrTheNamedOne) {
    UnitShikakeButtonOshiColor9* plain = Make({0});
    Tap(plain, 1);
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    w.destroy(plain->gameObject());
    w.frames(1);

    notes().clear();
    UnitShikakeButtonOshiColor9* own = Make({1}, true);
    // Tapping 2 leaves the first entry at 0 against the answer 1, so OK adds the wrong-answer
    // sound. Comparing the whole list also shows that the common tap is not played beside the
    // named sound.
    Tap(own, 2);
    Send(own->gameObject(), "OnOKButton");
    EXPECT_EQ(noteTexts(), (std::vector<std::string>{"AudioMixerController.PlayPushReziButtonSound()",
                                                     "AudioMixerController.PlayLockKeySound()"}));
}

TEST_F(ButtonOshiColorTest, ATapDuringThePushIsDropped) {
    UnitShikakeButtonOshiColor9* lock = Make({0});
    Tap(lock, 3, false);
    // No frame has passed since the tap on 3, so this one meets a running push and must leave
    // neither an entry nor a sound.
    Tap(lock, 4, false);
    EXPECT_EQ(Entry(lock), "001000000");  // toggled at once, before the push ends
    w.frames(kPushFrames);
    EXPECT_FALSE(lock->Busy());
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    // The register keys go down by their own up axis and come back.
    EXPECT_EQ(room->find(paths[2])->transform().localPosition(), glm::vec3(0.f));
}

TEST_F(ButtonOshiColorTest, WrongClearsRightKeeps) {
    UnitShikakeButtonOshiColor9* lock = Make({1, 1, 0, 0, 1, 0, 1, 0, 1});
    for (int t : {1, 2, 5, 7}) Tap(lock, t);
    Tap(lock, 9, false);  // still pushing when OK comes
    Send(lock->gameObject(), "OnOKButton");
    // The press in flight had toggled already, so this one was right.
    EXPECT_TRUE(AC::eventInfo[8]);
    EXPECT_EQ(Shown(), "110010101");
    EXPECT_EQ(Entry(lock), "110010101");
    w.destroy(lock->gameObject());
    w.frames(kPushFrames);
    EXPECT_EQ(Shown(), "110010101");  // the room keeps the colours after the screen
    // eventInfo is static and outlives the panel, so event 8 has to be reset before the second
    // visit.
    AC::eventInfo.fill(false);

    lock = Make({1, 1, 0, 0, 1, 0, 1, 0, 1});
    EXPECT_EQ(Shown(), "000000000");  // and the next visit starts all off
    for (int t : {1, 2, 5}) Tap(lock, t);
    // The entry becomes 110011000 against the answer 110010101, so OK finds it wrong while button
    // 6 is still moving.
    Tap(lock, 6, false);
    notes().clear();
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_EQ(noteTexts(), (std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"}));
    // The clear does not wait for the push. The same check after the push has ended shows that the
    // returning button does not bring its colour back.
    EXPECT_EQ(Shown(), "000000000");
    w.frames(kPushFrames);
    EXPECT_EQ(Shown(), "000000000");
    EXPECT_EQ(Entry(lock), "000000000");
}

TEST_F(ButtonOshiColorTest, AnswerLengthAndGate) {
    struct Case {
        const char* what;
        std::vector<int> answer;
        std::vector<int> taps;
        bool gateOpen;
        bool opens;
    };
    // Only the entries the answer has are compared. Taps 1, 6 and 9 give 100001001, whose first
    // two match {1, 0}; tap 2 gives 01 there and fails.
    const Case cases[] = {
        {"all off matches the fresh panel", std::vector<int>(9, 0), {}, true, true},
        {"a short answer leaves the rest free", {1, 0}, {1, 6, 9}, true, true},
        {"a short answer still checks its own", {1, 0}, {2}, true, false},
        {"the gate first", std::vector<int>(9, 0), {}, false, false},
        {"ten entries never", std::vector<int>(10, 0), {}, true, false},
        {"no answer never", {}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC::eventInfo.fill(false);
        // Event 7 is the gate named in m_HintNo below. While it is off, even a matching entry does
        // not set event 8.
        AC::eventInfo[7] = c.gateOpen;
        UnitShikakeButtonOshiColor9* lock = Make(c.answer);
        lock->m_OnHint = true;
        lock->m_HintNo = {7};
        for (int t : c.taps) Tap(lock, t);
        Send(lock->gameObject(), "OnOKButton");
        EXPECT_EQ(AC::eventInfo[8], c.opens);
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

TEST_F(ButtonOshiColorTest, ContentFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"type": "UnitShikakeButtonOshiColor9", "m_ButtonPass": ["a", "b"]})",
         "m_ButtonPass has 2 paths, 9 needed"},
        {R"({"type": "UnitShikakeButtonOshiColor9", "m_Kaito": [1, 1, 0, 0, 1, 0, 1, 0, 1, 0]})",
         "more than the 9 buttons"},
        {R"({"type": "UnitShikakeButtonOshiColor9", "m_Kaito": [2]})", "neither 0 (off) nor 1 (on)"},
        {R"({"type": "UnitShikakeButtonOshiColor9", "m_OnChangeSound": true})", "m_OnSoundName is empty"},
        {R"({"type": "UnitShikakeButtonOshiColor9", "OsuHoko": 6})", "not a push direction (0 to 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string all;
        // The faults are joined into one text and searched for a fragment, so further faults in
        // the same component do not fail the case.
        for (const std::string& f : ShikakeComponentFaults(engine::Json::parse(c.json), {})) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
    ShikakeContentContext ctx;
    // This context answers only the spelling with "Rezi". The JSON below says "Regi", one letter
    // off, and must be reported with the name as written.
    ctx.messageAnswered = [](const std::string& m) { return m == "PlayPushReziButtonSound"; };
    const auto faults = ShikakeComponentFaults(
        engine::Json::parse(R"({"type": "UnitShikakeButtonOshiColor9", "m_OnChangeSound": true,
                                "m_OnSoundName": "PlayPushRegiButtonSound"})"),
        ctx);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_NE(all.find("m_OnSoundName \"PlayPushRegiButtonSound\" is answered by no component"),
              std::string::npos)
        << all;
}

}  // namespace
}  // namespace kissa::test
