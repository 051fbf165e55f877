// Number wheels: the shared positions across visits and widgets, the answers they open with
// (and the damaged ones they never open with), the numeral pictures.
#include "puzzles/suji_wheels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/wheels_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

class SujiWheelsTest : public PuzzleTest {
protected:
    UnitShikakeSuji4* Suji4(const std::string& name, const std::string& ango) {
        SceneObject* lock = LockObject(0, name);
        AddCells<engine::Text>(w, lock, "GrpTextObj", "Text", 4);
        return Attach<UnitShikakeSuji4>(lock, [&](UnitShikakeSuji4& x) { x.m_Answer = ango; });
    }
    static std::string Wheels(UnitShikakeSuji4* wgt) {
        std::string s;
        for (int i = 1; i <= 4; ++i) s += TextAt(wgt->gameObject(), "GrpTextObj/Text" + std::to_string(i));
        return s;
    }
    static void Dial(UnitShikakeSuji4* wgt, const std::string& digits) {
        for (int i = 0; i < 4; ++i)
            while (kissa_test::In("shikakeSuji4Pass")[size_t(i)] != digits[size_t(i)] - '0')
                wgt->ButtonProc(i);
    }
};

TEST_F(SujiWheelsTest, TheWheelsShowTheSharedPositionsOnEveryVisit) {
    UnitShikakeSuji4* first = Suji4("Lock811", "3815");
    EXPECT_EQ(Wheels(first), "0000");
    EXPECT_FALSE(first->gameObject()->find("GrpTextObj")->activeSelf());  // until the camera arrives
    Send(first->gameObject(), "MoveEnd");
    EXPECT_TRUE(first->gameObject()->find("GrpTextObj")->activeSelf());
    Tap(first, "OnButton1");
    Tap(first, "OnButton1");
    Tap(first, "OnButton3");
    EXPECT_EQ(Wheels(first), "2010");
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 3);

    // The screen is left; the same lock and another of its kind elsewhere show the same wheels.
    w.destroy(first->gameObject());
    w.frames(1);
    UnitShikakeSuji4* again = Suji4("Lock811", "3815");
    UnitShikakeSuji4* other = Suji4("LockElsewhere", "9999");
    EXPECT_EQ(Wheels(again), "2010");
    EXPECT_EQ(Wheels(other), "2010");
    Tap(other, "OnButton4");
    w.destroy(again->gameObject());
    w.frames(1);
    EXPECT_EQ(Wheels(Suji4("Lock811b", "3815")), "2011");

    // A new game resets the positions; the next visit shows zeros.
    AC::NoSaveGameDataInit();
    EXPECT_EQ(Wheels(Suji4("Lock811c", "3815")), "0000");
}

TEST_F(SujiWheelsTest, AnswersOpenOnlyWithTheirDigits) {
    struct Case {
        const char* ango;
        const char* dialled;
        bool opens;
    };
    const Case cases[] = {
        {"3815", "3815", true},
        {"38159", "3815", true},  // characters past the fourth are not read
        {"3815", "3814", false},
        {"381", "3810", false},  // too short: never opens, whatever the fourth wheel shows
        {"381", "3819", false},
        {"38x5", "3805", false},  // not a digit: never opens
        {"", "0000", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("m_Ango \"") + c.ango + "\" dialled " + c.dialled);
        notes().clear();
        UnitShikakeSuji4* wgt = Suji4("Lock" + std::to_string(++n), c.ango);
        Dial(wgt, c.dialled);
        wgt->OnOKButton();
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
        EXPECT_EQ(Wheels(wgt), c.dialled);  // a wrong answer leaves the wheels
        w.destroy(wgt->gameObject());
        w.frames(1);
    }
}

TEST_F(SujiWheelsTest, TheValidatorNamesDamagedAnswers) {
    const ShikakeContentContext ctx;
    auto faults = [&](const char* json) { return ShikakeComponentFaults(engine::Json::parse(json), ctx); };
    EXPECT_TRUE(faults(R"({"type": "UnitShikakeSuji4", "m_Ango": "38159"})").empty());
    EXPECT_EQ(faults(R"({"type": "UnitShikakeSuji4", "m_Ango": "381"})"),
              std::vector<std::string>{
                  "m_Ango \"381\" has 3 characters, the 4 wheels need 4 digits: the lock never opens"});
    EXPECT_EQ(
        faults(R"({"type": "UnitShikakeSuji6", "m_Ango": "12a456"})"),
        std::vector<std::string>{"m_Ango \"12a456\": character 3 is not a digit: the lock never opens"});
    EXPECT_EQ(faults(R"({"type": "UnitShikakeSuji5", "m_Ango": "12345", "m_DeleteItemNo": 40})"),
              std::vector<std::string>{"m_DeleteItemNo 40 is outside the items 0 to 37"});
    EXPECT_EQ(faults(R"({"type": "UnitShikakeRomanSuji4", "m_Kaito": [1, 13, 2],
                         "m_RomanSujiSprite": [null, null, null, null, null, null, null, null, null, null,
                                               null, null]})"),
              (std::vector<std::string>{"m_Kaito has 3 entries, 4 expected: the lock never opens",
                                        "m_Kaito[1] is 13, outside 1 to 12: the lock never opens"}));

    // The widget names the same faults in the log when it is created.
    engine::Log::clear();
    Suji4("Broken", "38");
    EXPECT_TRUE(engine::Log::contains("m_Ango \"38\" has 2 characters"));
}

TEST_F(SujiWheelsTest, TheGateAndTheItemFollowTheFrame) {
    UnitShikakeSuji4* wgt = Suji4("Lock", "3815");
    wgt->m_OnHint = true;
    wgt->m_HintNo = {52};
    wgt->m_OnDeleteItem = true;
    wgt->m_DeleteItemNo = 18;
    wgt->m_EventNo = 53;
    wgt->m_OnMoveScreenAfterUnlock = true;
    wgt->m_MoveScreenNo = 810;
    Send(wgt->gameObject(), "MoveEnd");
    Dial(wgt, "3815");
    wgt->OnOKButton();  // the spiral ball not seen yet
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(Wheels(wgt), "3815");
    wgt->OnOKButton();  // again, unchanged: the same answer
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 2);

    AC::eventInfo[52] = true;
    notes().clear();
    wgt->OnOKButton();
    EXPECT_TRUE(AC::eventInfo[53]);
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "ItemController.DeleteItem(18)",
                                        "PanelWall.UnDispMoveButton()"}));
    EXPECT_FALSE(GroupShown(wgt->gameObject()));
    EXPECT_TRUE(wgt->gameObject()->find("GrpTextObj")->activeSelf());  // the solved wheels stay in sight
    w.advance(1.05);
    EXPECT_EQ(noteTexts().back(), "PanelWall.OnScreenButton(810)");
}

class RomanSujiTest : public PuzzleTest {
protected:
    UnitShikakeRomanSuji4* Roman(int sprites, std::vector<int> kaito) {
        SceneObject* lock = LockObject(0, "Roman" + std::to_string(++made));
        AddCells<engine::Image>(w, lock, "GrpRomanSuji", "Image", 4);
        return Attach<UnitShikakeRomanSuji4>(lock, [&](UnitShikakeRomanSuji4& x) {
            x.m_RomanSujiSprite.clear();
            for (int i = 1; i <= sprites; ++i) x.m_RomanSujiSprite.push_back({"Roman/" + std::to_string(i)});
            x.m_Answer = kaito;
        });
    }
    int made = 0;
};

TEST_F(RomanSujiTest, EntriesCountThePicturesFromOne) {
    UnitShikakeRomanSuji4* wgt = Roman(12, {1, 1, 12, 3});
    EXPECT_EQ(SpriteAt(wgt->gameObject(), "GrpRomanSuji/Image1"), "Roman/1");
    for (int i = 0; i < 11; ++i) Tap(wgt, "OnButton3");
    Tap(wgt, "OnButton4");
    Tap(wgt, "OnButton4");
    EXPECT_EQ(SpriteAt(wgt->gameObject(), "GrpRomanSuji/Image3"), "Roman/12");
    wgt->OnOKButton();  // wheels 1 and 2 never tapped match entries of 1
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

TEST_F(RomanSujiTest, AShortPictureListIsACycleOfItsOwnLength) {
    // Ten pictures (reported): every position shows a picture of its own, so what the wheel
    // shows is what is compared.
    UnitShikakeRomanSuji4* wgt = Roman(10, {10, 1, 1, 1});
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        Tap(wgt, "OnButton1");
        seen.push_back(SpriteAt(wgt->gameObject(), "GrpRomanSuji/Image1"));
    }
    EXPECT_EQ(seen.front(), "Roman/2");
    EXPECT_EQ(seen[8], "Roman/10");
    EXPECT_EQ(seen.back(), "Roman/1");
    // A position left by a wheel of twelve pictures shows, and counts as, the last picture.
    kissa_test::In("shikakeRomanSuji4Pass")[0] = 11;
    UnitShikakeRomanSuji4* other = Roman(10, {10, 1, 1, 1});
    EXPECT_EQ(SpriteAt(other->gameObject(), "GrpRomanSuji/Image1"), "Roman/10");
    other->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    Tap(other, "OnButton1");
    EXPECT_EQ(kissa_test::In("shikakeRomanSuji4Pass")[0], 0);
}

}  // namespace
}  // namespace kissa::test
