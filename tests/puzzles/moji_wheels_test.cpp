// Letter wheels: positions shared across the case choice, the exact compare of the letters
// shown, and the answers that can never open.
#include "puzzles/moji_wheels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/wheels_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// Wheel positions live in the shared input, not in the widget, so several locks built in one test
// start from the same positions and differ only in answer and letter case.
class MojiWheelsTest : public PuzzleTest {
protected:
    UnitShikakeMoji4* Moji4(const std::string& ango, bool komoji) {
        // The counter gives each lock object its own name (Moji1, Moji2 and so on), as a test may
        // build several without destroying the earlier ones.
        SceneObject* lock = LockObject(0, "Moji" + std::to_string(++made));
        AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 4);
        return Attach<UnitShikakeMoji4>(lock, [&](UnitShikakeMoji4& x) {
            x.m_Answer = ango;
            x.m_OnKomoji = komoji;
        });
    }
    // Reads the text cells themselves, numbered from 1, so it checks what the player sees rather
    // than the stored positions.
    static std::string Shown(ShikakeMojiLock* wgt, int wheels) {
        std::string s;
        for (int i = 1; i <= wheels; ++i)
            s += TextAt(wgt->gameObject(), "GrpTextObj/Text" + std::to_string(i));
        return s;
    }
    int made = 0;
};

TEST_F(MojiWheelsTest, CapitalsAndSmallLettersShareThePositions) {
    UnitShikakeMoji4* caps = Moji4("CAKE", false);
    EXPECT_EQ(Shown(caps, 4), "AAAA");
    Tap(caps, "OnDownButton1");
    Tap(caps, "OnDownButton1");
    // Down steps forward through the alphabet and Up steps back, so one Up from A wraps round to
    // Z, position 25.
    Tap(caps, "OnUpButton3");
    EXPECT_EQ(Shown(caps, 4), "CAZA");
    UnitShikakeMoji4* small = Moji4("cake", true);
    EXPECT_EQ(Shown(small, 4), "caza");
    Tap(small, "OnDownButton3");
    Tap(small, "OnDownButton3");
    // Two steps down from Z pass through position 0 and end at 1, which the new capital lock below
    // shows as B.
    EXPECT_EQ(kissa_test::In("shikakeMoji4Pass")[2], 1);
    EXPECT_EQ(Shown(Moji4("CAKE", false), 4), "CABA");
    AC::NoSaveGameDataInit();
    EXPECT_EQ(Shown(Moji4("cake", true), 4), "aaaa");
}

TEST_F(MojiWheelsTest, TheLettersShownMustEqualTheAnswerExactly) {
    struct Case {
        const char* ango;
        bool komoji;
        bool opens;
    };
    // The wheels are set to positions 2, 0, 10, 4 ("CAKE" / "cake").
    const Case cases[] = {
        {"CAKE", false, true},  {"CAKES", false, true},  // past the fourth character: not read
        {"cake", true, true},   {"CAKE", true, false},   // capitals on small-letter wheels never open
        {"cake", false, false}, {"CAK", false, false},  {"CAK1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ango) + (c.komoji ? " small" : " capitals"));
        notes().clear();
        // Set before the lock is built, so that it comes up already showing these letters.
        kissa_test::SetIn("shikakeMoji4Pass", {2, 0, 10, 4});
        UnitShikakeMoji4* wgt = Moji4(c.ango, c.komoji);
        wgt->OnOKButton();
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        // OK leaves the wheels where they are, whether the lock opens or not.
        EXPECT_EQ(kissa_test::InputOf("shikakeMoji4Pass"), (std::vector<int>{2, 0, 10, 4}));
    }
}

// The answer equals what untouched wheels show, so only the gate decides. Both listed events must
// be set: with event 3 alone OK plays the locked sound, and with event 4 added it opens.
TEST_F(MojiWheelsTest, TheListGateOfFiveWheels) {
    SceneObject* lock = LockObject(0, "Moji5");
    AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 5);
    auto* wgt = Attach<UnitShikakeMoji5>(lock, [](UnitShikakeMoji5& x) {
        x.m_Answer = "AAAAA";
        x.m_OnHint = true;
        x.m_HintNo = {3, 4};
    });
    AC::eventInfo[3] = true;
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    AC::eventInfo[4] = true;
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

// Whole lists are compared, so an extra fault fails the test as well. Character positions in the
// messages count from 1.
TEST_F(MojiWheelsTest, TheValidatorNamesAnswersThatCanNeverOpen) {
    const ShikakeContentContext ctx;
    auto faults = [&](const char* json) { return ShikakeComponentFaults(engine::Json::parse(json), ctx); };
    EXPECT_TRUE(faults(R"({"type": "UnitShikakeMoji3", "m_Ango": "abcd", "m_OnKomoji": true})").empty());
    EXPECT_EQ(faults(R"({"type": "UnitShikakeMoji3", "m_Ango": "aBc", "m_OnKomoji": true})"),
              std::vector<std::string>{"m_Ango \"aBc\": character 2 is a capital but m_OnKomoji shows small "
                                       "letters: the lock never opens"});
    // Without m_OnKomoji the wheels count as showing capitals, so the small e is the fault.
    EXPECT_EQ(faults(R"({"type": "UnitShikakeMoji4", "m_Ango": "CAKe"})"),
              std::vector<std::string>{"m_Ango \"CAKe\": character 4 is a small letter but the wheels show "
                                       "capitals: the lock never opens"});
    // One answer can draw two faults, and their order matters here: the length comes first, then
    // the character that is not a letter.
    EXPECT_EQ(faults(R"({"type": "UnitShikakeMoji5", "m_Kaito": "AB-"})"),
              (std::vector<std::string>{
                  "m_Kaito \"AB-\" has 3 characters, the 5 wheels need 5 letters: the lock never opens",
                  "m_Kaito \"AB-\": character 3 is not a letter: the lock never opens"}));
}

}  // namespace
}  // namespace kissa::test
