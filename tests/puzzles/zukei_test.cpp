// Shape locks: the check and its gate forms, what stays in sight after success, the turning
// pictures across visits, and answers that can never be matched.
#include "puzzles/zukei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/wheels_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// The number in a shown sprite name is the cell's position, counted from 0 as in m_Answer:
// Sprites("K", 4) gives K0 to K3.
std::vector<engine::SpriteRef> Sprites(const std::string& prefix, int n) {
    std::vector<engine::SpriteRef> s;
    for (int i = 0; i < n; ++i) s.push_back({prefix + std::to_string(i)});
    return s;
}

class ZukeiTest : public PuzzleTest {
protected:
    // Makes one lock with n picture cells and attaches the widget under test, with set filling in
    // its fields. The counter rises on each call, so two locks in one test get different object
    // names.
    template <class W>
    W* Cells(int n, const std::function<void(W&)>& set) {
        SceneObject* lock = LockObject(0, "Zukei" + std::to_string(++made));
        AddCells<engine::Image>(w, lock, "GrpZukei", "Image", n);
        return Attach<W>(lock, set);
    }
    // Joins the sprite names of cells 1 to n with spaces, as in "K1 K1 K0 K0". Cells count from 1
    // here, while entries of m_Answer count from 0.
    static std::string Shown(ShikakeFrame* wgt, int n) {
        std::string s;
        for (int i = 1; i <= n; ++i)
            s += (i > 1 ? " " : "") + SpriteAt(wgt->gameObject(), "GrpZukei/Image" + std::to_string(i));
        return s;
    }
    int made = 0;
};

// Cells 1 and 2 go to position 1 by one tap each, but cell 2 needs 3. Three refused tries must
// each sound the lock and leave the pictures as they were.
TEST_F(ZukeiTest, AWrongAnswerChangesNoPictureAndASolvedPanelStaysInSight) {
    auto* wgt = Cells<UnitShikakeZukei4>(4, [](UnitShikakeZukei4& x) {
        x.m_ZukeiSprite = Sprites("K", 4);
        x.m_Answer = {1, 3, 0, 2};
        x.m_OnHint = true;  // with an empty list the gate is open
    });
    Send(wgt->gameObject(), "MoveEnd");
    EXPECT_TRUE(wgt->gameObject()->find("GrpZukei")->activeSelf());
    Tap(wgt, "OnButton1");
    Tap(wgt, "OnButton2");
    for (int i = 0; i < 3; ++i) {
        wgt->OnOKButton();
        EXPECT_EQ(Shown(wgt, 4), "K1 K1 K0 K0");
    }
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 3);
    // Two more taps take cell 2 from 1 to 3 and two take cell 4 from 0 to 2. Cell 3 is still at 0,
    // so the panel reads 1 3 0 2, the answer.
    Tap(wgt, "OnButton2");
    Tap(wgt, "OnButton2");
    Tap(wgt, "OnButton4");
    Tap(wgt, "OnButton4");
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_FALSE(GroupShown(wgt->gameObject()));
    EXPECT_TRUE(wgt->gameObject()->find("GrpZukei")->activeSelf());
    EXPECT_EQ(Shown(wgt, 4), "K1 K3 K0 K2");
}

// Both answers are the starting positions, so no tap is needed and only the gate can refuse the OK
// button. One gate waits for event 7, the other for event 0.
TEST_F(ZukeiTest, TheGateFormsOfTheMembers) {
    auto* three = Cells<UnitShikakeZukei3>(3, [](UnitShikakeZukei3& x) {
        x.m_ZukeiSprite = Sprites("S", 3);
        x.m_Answer = {0, 0, 0};
        x.m_OnHint = true;
        x.m_HintNo = {7};
    });
    auto* twoByTwo = Cells<UnitShikakeZukei2x2>(4, [](UnitShikakeZukei2x2& x) {
        x.m_ZukeiSprite = Sprites("S", 4);
        x.m_Answer = {0, 0, 0, 0};
        x.m_OnHint = true;  // default list: event 0, the game cleared
    });
    three->OnOKButton();
    twoByTwo->OnOKButton();
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 2);
    AC::eventInfo[7] = true;
    AC::eventInfo[0] = true;
    three->OnOKButton();
    twoByTwo->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 2);
}

// The answer counts quarter turns: 1 0 0 3 means cell 1 turned once and cell 4 three times. Each
// tap turns a picture by -90 degrees.
TEST_F(ZukeiTest, TurningPicturesKeepTheirAnglesBetweenVisits) {
    auto make = [this] {
        return Cells<UnitShikakeZukeiKaiten4>(4, [](UnitShikakeZukeiKaiten4& x) {
            x.m_Answer = {1, 0, 0, 3};
        });
    };
    // Rounds to whole degrees before taking the remainder, so a value just under 360 reads as 0.
    // Turns to the negative side read from the other end: -90 is 270.
    auto angle = [](ShikakeFrame* wgt, int cell) {
        const float z = wgt->gameObject()
                            ->find("GrpZukei/Image" + std::to_string(cell))
                            ->transform()
                            .localEulerAngles()
                            .z;
        return long(std::lround(z)) % 360;
    };
    auto* wgt = make();
    wgt->gameObject()->find("GrpZukei/Image4")->transform().setLocalEulerAngles({30.f, 0.f, 10.f});
    Tap(wgt, "OnButton1");
    for (int i = 0; i < 3; ++i) Tap(wgt, "OnButton4");  // replaces whatever rotation it had
    EXPECT_EQ(wgt->gameObject()->find("GrpZukei/Image4")->transform().localEulerAngles().x, 0.f);
    EXPECT_EQ(angle(wgt, 4), 90);  // -270
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    // The first lock is gone before the second is made, so the angles read below must have been
    // kept outside the widget and its object.
    w.destroy(wgt->gameObject());
    w.frames(1);
    auto* again = make();
    EXPECT_EQ(angle(again, 1), 270);  // -90
    EXPECT_EQ(angle(again, 4), 90);
    Tap(again, "OnButton4");  // the fourth tap: back to 0
    EXPECT_EQ(angle(again, 4), 0);
    // A reset of the game's state also clears the kept angles, so the next lock starts at 0.
    AC::NoSaveGameDataInit();
    EXPECT_EQ(angle(make(), 1), 0);
}

TEST_F(ZukeiTest, CellsOfTheirOwnSetsWrapAtTheirOwnCounts) {
    auto* wgt = Cells<UnitShikakeZukeiSuji2x2>(4, [](UnitShikakeZukeiSuji2x2& x) {
        x.m_ZukeiSprite[0] = Sprites("A", 1);
        x.m_ZukeiSprite[1] = Sprites("B", 2);
        x.m_ZukeiSprite[2] = Sprites("C", 3);
        x.m_ZukeiSprite[3] = Sprites("D", 5);
        x.m_Answer = {0, 1, 2, 4};
    });
    // Three taps on sets of 1, 2, 3 and 5 sprites leave the remainders 0, 1, 0 and 3. Two more on
    // cell 3 and one on cell 4 then give the answer 0 1 2 4.
    for (int t = 0; t < 3; ++t) {
        Tap(wgt, "OnButton1");
        Tap(wgt, "OnButton2");
        Tap(wgt, "OnButton3");
        Tap(wgt, "OnButton4");
    }
    EXPECT_EQ(Shown(wgt, 4), "A0 B1 C0 D3");
    Tap(wgt, "OnButton3");
    Tap(wgt, "OnButton3");
    Tap(wgt, "OnButton4");
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

TEST_F(ZukeiTest, TheValidatorNamesAnswersThatCanNeverBeMatched) {
    const ShikakeContentContext ctx;
    auto faults = [&](const char* json) { return ShikakeComponentFaults(engine::Json::parse(json), ctx); };
    EXPECT_TRUE(faults(R"({"type": "UnitShikakeZukei4", "m_Ango": [1, 3, 0, 2],
                           "m_ZukeiSprite": [null, null, null, null]})")
                    .empty());
    // Four sprites allow positions 0 to 3, so 4 is out of range. The messages give the entry
    // counted from 0 and the cell counted from 1.
    EXPECT_EQ(
        faults(
            R"({"type": "UnitShikakeZukei4", "m_Ango": [1, 4, 0], "m_ZukeiSprite": [null, null, null, null]})"),
        (std::vector<std::string>{"m_Ango has 3 entries, 4 cells expected: the lock never opens",
                                  "m_Ango[1] is 4, but cell 2 has 4 positions: the lock never opens"}));
    // Each cell is checked against its own list. Two sprites allow only 0 and 1, and an empty list
    // allows no position, so even the answer 0 is a fault there.
    EXPECT_EQ(
        faults(R"({"type": "UnitShikakeZukeiSuji2x2", "m_Kaito": [0, 0, 2, 0], "m_Zukei3Sprite": [null, null],
                         "m_Zukei4Sprite": []})"),
        (std::vector<std::string>{"m_Kaito[2] is 2, but cell 3 has 2 positions: the lock never opens",
                                  "m_Kaito[3] is 0, but cell 4 has 0 positions: the lock never opens",
                                  "cell 4 has no sprites to show"}));
    // Turning cells need no sprite list: their four positions are the quarter turns 0 to 3.
    EXPECT_EQ(faults(R"({"type": "UnitShikakeZukeiKaiten4", "m_Ango": [0, 1, 2, 4]})"),
              std::vector<std::string>{"m_Ango[3] is 4, but cell 4 has 4 positions: the lock never opens"});
}

}  // namespace
}  // namespace kissa::test
