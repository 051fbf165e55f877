// Height locks: the gauge locks' push and busy timing (and the level that still rises when
// the screen is left mid-push), the arrays two kinds share, the level objects and knobs,
// and room objects that follow a rebuild.
#include "puzzles/takasa.h"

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

// Fixture for the gauge lock and the level objects. The levels live in a saved input array and the
// buttons in the room, so both outlast a lock that is destroyed.
class TakasaTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The locks name this tag in m_Tag. A button's place is this object, then m_ObjKyotsuPass,
        // then its own entry: "panel/" and "btn1" give Cafe2F/panel/btn1.
        Prop("Cafe2F")->setTag("Cafe2FController");
        for (int i = 1; i <= 5; ++i) Prop("Cafe2F/panel/btn" + std::to_string(i), {0.f, 1.f, 0.f});
    }
    // A gauge lock of four columns; the marks of column c are "GrpMemori/Gauge<c>/Mark<i>".
    UnitShikakeTakasa4* Gauge4(std::vector<int> ango = {1, 1, 1, 1}) {
        // The counter gives each lock its own name, since some tests make a second one after the
        // first.
        SceneObject* lock = LockObject(0, "Gauge" + std::to_string(++made));
        std::vector<std::vector<engine::ObjectRef>> marks(4);
        for (int c = 0; c < 4; ++c) {
            AddCells<engine::Image>(w, lock, "GrpMemori/Gauge" + std::to_string(c + 1), "Mark", 4);
            for (int i = 1; i <= 4; ++i) {
                SceneObject* m =
                    lock->find("GrpMemori/Gauge" + std::to_string(c + 1) + "/Mark" + std::to_string(i));
                // The marks are part of the lock object, so they are given as handles with an
                // empty path, unlike the buttons, which are found by path.
                marks[size_t(c)].push_back({"", engine::ObjectHandle(m)});
            }
        }
        return Attach<UnitShikakeTakasa4>(lock, [&](UnitShikakeTakasa4& x) {
            x.m_Tag = "Cafe2FController";
            x.m_ObjKyotsuPass = "panel/";
            x.m_ButtonPass[0] = "btn1";
            x.m_ButtonPass[1] = "btn2";
            x.m_ButtonPass[2] = "btn3";
            x.m_ButtonPass[3] = "btn4";
            x.OsuHoko = Hoko::back;
            x.m_MoveValue = 0.1f;
            x.m_MemoriObj[0] = marks[0];
            x.m_MemoriObj[1] = marks[1];
            x.m_MemoriObj[2] = marks[2];
            x.m_MemoriObj[3] = marks[3];
            x.m_Answer = ango;
        });
    }
    // Lit marks per column: "1200".
    static std::string Gauges(ShikakeFrame* wgt) {
        // Counts the lit marks of each column and not which ones they are. It reads each mark's
        // own flag, so the result is the same while GrpMemori is hidden.
        std::string s;
        for (int c = 1; c <= 4; ++c) {
            int lit = 0;
            for (int i = 1; i <= 4; ++i)
                lit += wgt->gameObject()
                           ->find("GrpMemori/Gauge" + std::to_string(c) + "/Mark" + std::to_string(i))
                           ->activeSelf();
            s += std::to_string(lit);
        }
        return s;
    }
    SceneObject* Button(int i) const { return room->find("Cafe2F/panel/btn" + std::to_string(i)); }
    int made = 0;
};

TEST_F(TakasaTest, TheLevelRisesWhenThePushIsOver) {
    UnitShikakeTakasa4* wgt = Gauge4();
    EXPECT_EQ(countNotes("UIController.DispLockImage(true)"), 1);  // already while the camera moves
    // The marks stay hidden until MoveEnd tells the lock that the camera has arrived.
    EXPECT_FALSE(wgt->gameObject()->find("GrpMemori")->activeSelf());
    Send(wgt->gameObject(), "MoveEnd");
    EXPECT_TRUE(wgt->gameObject()->find("GrpMemori")->activeSelf());

    Tap(wgt, "OnButton2");
    EXPECT_TRUE(wgt->Busy());
    EXPECT_NEAR(Button(2)->transform().localPosition().z, -0.1f, 1e-5f);  // in along -forward
    Tap(wgt, "OnButton3");                                                // dropped: no sound, no level
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    // Half-way through the push neither the array nor the marks have changed; by 0.12 s in all,
    // the level is up, the button is at rest and the lock takes taps again.
    w.advance(0.05);
    EXPECT_EQ(kissa_test::In("shikakeTakasa4Pass")[1], 0);
    EXPECT_EQ(Gauges(wgt), "0000");
    w.advance(0.07);
    EXPECT_EQ(kissa_test::In("shikakeTakasa4Pass")[1], 1);
    EXPECT_EQ(Gauges(wgt), "0100");
    EXPECT_FALSE(wgt->Busy());
    EXPECT_EQ(Button(2)->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));
}

TEST_F(TakasaTest, OkDuringThePushComparesTheOldLevel) {
    UnitShikakeTakasa4* wgt = Gauge4({1, 1, 1, 1});
    // ButtonProc counts columns from 0, the OnButton messages from 1. Each press needs its 0.12 s,
    // or the next one would be dropped as busy.
    for (int c : {1, 2, 3}) {
        wgt->ButtonProc(c - 1);
        w.advance(0.12);
    }
    Tap(wgt, "OnButton4");
    // The entry is 1, 1, 1, 0 here. The wrong OK leaves the levels alone, so once the push has
    // ended the second OK opens the lock without another tap.
    wgt->OnOKButton();  // the fourth column still at 0
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    w.advance(0.12);
    wgt->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

TEST_F(TakasaTest, AGaugeLeftMidPushStillRisesAndTheNextVisitShowsIt) {
    UnitShikakeTakasa4* wgt = Gauge4();
    Tap(wgt, "OnButton1");
    w.advance(0.03);
    w.destroy(wgt->gameObject());  // the player leaves during the push
    // The push ends at about 0.13 s in all, with no lock left: the level is still written to the
    // array and the button still returns.
    w.advance(0.1);
    EXPECT_EQ(kissa_test::In("shikakeTakasa4Pass")[0], 1);
    EXPECT_EQ(Button(1)->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));  // back at rest
    // A new lock takes its marks from the array, so it shows the level that rose after the first
    // one was gone. It starts out not busy.
    UnitShikakeTakasa4* again = Gauge4();
    EXPECT_EQ(Gauges(again), "1000");
    EXPECT_FALSE(again->Busy());
}

TEST_F(TakasaTest, TheGaugeAndTheLevelObjectsShareTheirArray) {
    std::vector<std::string> paths[4];
    for (int c = 1; c <= 4; ++c)
        for (int i = 1; i <= 4; ++i) {
            // Each column has four objects, one for each level from 1 to 4. The lock gets the
            // paths without the "cups/" prefix, which comes from m_ObjKyotsuPass.
            const std::string p = "col" + std::to_string(c) + "/level" + std::to_string(i);
            Prop("Cafe2F/cups/" + p);
            paths[c - 1].push_back(p);
        }
    SceneObject* lock = LockObject(0, "Cups");
    auto* cups = Attach<UnitShikakeTakasaObj4>(lock, [&](UnitShikakeTakasaObj4& x) {
        x.m_Tag = "Cafe2FController";
        x.m_ObjKyotsuPass = "cups/";
        x.m_ObjPass[0] = paths[0];
        x.m_ObjPass[1] = paths[1];
        x.m_ObjPass[2] = paths[2];
        x.m_ObjPass[3] = paths[3];
        x.m_Answer = {2, 0, 0, 0};
    });
    // Joins the names of the active objects in the first column, so two levels shown at once would
    // give "level1level2" and fail the comparison.
    auto shownLevel = [&] {
        std::string s;
        for (auto& c : room->find("Cafe2F/cups/col1")->children())
            if (c->activeSelf()) s += c->name();
        return s;
    };
    EXPECT_EQ(shownLevel(), "");  // level 0 shows none
    // Two taps with no wait between them both count: this kind has no push that would block the
    // second.
    Tap(cups, "OnButton1");
    Tap(cups, "OnButton1");
    EXPECT_EQ(shownLevel(), "level2");  // only the second
    cups->OnOKButton();
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    w.destroy(lock);
    w.frames(1);
    // The gauge lock is new and was never tapped, yet it shows 2 in the first column, because both
    // kinds keep their levels in shikakeTakasa4Pass.
    EXPECT_EQ(Gauges(Gauge4()), "2000");

    // The cups lock is already destroyed, so it is the room's objects that follow the array,
    // within one frame.
    AC::NoSaveGameDataInit();  // rebuilt: the cups follow the zeros at once
    w.frames(1);
    EXPECT_EQ(shownLevel(), "");
}

// Fixture for the five-knob lock, where a level is a position along one axis and not an object
// that is shown or hidden.
class KnobTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        Prop("Cafe2F")->setTag("Cafe2FController");
        // Each knob has its own z and an x other than 0, so a slide that overwrote the other
        // coordinates would be noticed.
        for (int i = 1; i <= 5; ++i)
            Prop("Cafe2F/cafe2f_oven_switch/cafe2f_oven_switch" + std::to_string(i),
                 {0.02f, 0.f, 0.1f * float(i)});
    }
    UnitShikakeTakasaObj5* Knobs() {
        SceneObject* lock = LockObject(0, "Knobs" + std::to_string(++made));
        return Attach<UnitShikakeTakasaObj5>(lock, [](UnitShikakeTakasaObj5& x) {
            x.m_Tag = "Cafe2FController";
            for (int i = 1; i <= 5; ++i)
                x.m_ObjPass[size_t(i - 1)] = "cafe2f_oven_switch/cafe2f_oven_switch" + std::to_string(i);
            x.IdoHoko = UnitShikakeTakasaObj5::Hoko::y;
            // One height for each level from 0 to 4, in steps of 0.012: the answer 0, 2, 4, 3, 1
            // stands at 0.000, 0.024, 0.048, 0.036 and 0.012.
            x.m_TakasaPos = {0.f, 0.012f, 0.024f, 0.036f, 0.048f};
            x.m_Answer = {0, 2, 4, 3, 1};
        });
    }
    glm::vec3 Knob(int i) const {
        return room->find("Cafe2F/cafe2f_oven_switch/cafe2f_oven_switch" + std::to_string(i))
            ->transform()
            .localPosition();
    }
    // The heights as text with three decimals, so that small float differences do not matter and a
    // failure shows all five knobs at once.
    std::string Heights() const {
        std::string s;
        for (int i = 1; i <= 5; ++i) s += (i > 1 ? " " : "") + Fixed3(Knob(i).y);
        return s;
    }
    int made = 0;
};

TEST_F(KnobTest, AKnobSlidesAlongItsAxisAndATapMidMoveStartsFromWhereItIs) {
    UnitShikakeTakasaObj5* knobs = Knobs();
    Tap(knobs, "OnButton2");
    // The slide is still under way at 0.1 s, so the second tap catches the knob between levels 0
    // and 1.
    w.advance(0.1);
    const float mid = Knob(2).y;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 0.012f);
    Tap(knobs, "OnButton2");  // no busy flag: on to level 2 from here
    // One wait is enough for the second slide. The knob stops at level 2, 0.024, so the
    // interrupted first slide neither adds to it nor pulls it back.
    w.advance(0.25);
    EXPECT_EQ(Fixed3(Knob(2).y), "0.024");
    EXPECT_EQ(Knob(2).x, 0.02f);  // the other coordinates stay
    EXPECT_NEAR(Knob(2).z, 0.2f, 1e-6f);
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 2);
}

TEST_F(KnobTest, SuccessSendsItsMessageAndWaitsItsOwnTime) {
    UnitShikakeTakasaObj5* knobs = Knobs();
    // Opening needs the right levels and also event 41. It then sets event 42, sends OpenBox and
    // moves to screen 766 after 2.5 s.
    knobs->m_EventNo = 42;
    knobs->m_OnHint = true;
    knobs->m_HintNo = {41};
    knobs->m_OnSendMessage = true;
    knobs->m_SendTag = "BoxController";
    knobs->m_SendMessage = "OpenBox";
    knobs->m_OnMoveScreenAfterUnlock = true;
    knobs->m_MoveScreenNo = 766;
    knobs->m_MoveScreenTime = 2.5f;
    const int taps[] = {0, 2, 4, 3, 1};
    // The presses follow each other without a wait, which works because the knobs have no busy
    // time; one wait then lets all the slides finish.
    for (int c = 0; c < 5; ++c)
        for (int t = 0; t < taps[c]; ++t) knobs->ButtonProc(c);
    w.advance(0.3);
    EXPECT_EQ(Heights(), "0.000 0.024 0.048 0.036 0.012");
    // The levels are right, but event 41 is not set, so the OK only gives the lock sound. The
    // knobs keep their places, and after the event the same entry opens the lock.
    knobs->OnOKButton();  // the plaque not read yet
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(Heights(), "0.000 0.024 0.048 0.036 0.012");

    AC::eventInfo[41] = true;
    // The list below is compared whole and in order, so the notes of the taps and of the refused
    // OK must be gone.
    notes().clear();
    knobs->OnOKButton();
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "BoxController.OpenBox()",
                                        "PanelWall.UnDispMoveButton()"}));
    EXPECT_TRUE(AC::eventInfo[42]);
    w.advance(1.2);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 0);  // not the frame's 1 s
    // The two waits make 2.6 s, just past the 2.5 s set above, and the move is sent once.
    w.advance(1.4);
    EXPECT_EQ(noteTexts().back(), "PanelWall.OnScreenButton(766)");
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 1);
}

TEST_F(KnobTest, TheKnobsFollowARebuildAndAFiveLeftByTheGaugeLock) {
    UnitShikakeTakasaObj5* knobs = Knobs();
    // Three taps put knob 1 at 0.036 and one puts knob 5 at 0.012. These heights must still be
    // there after the lock is destroyed.
    for (int t = 0; t < 3; ++t) Tap(knobs, "OnButton1");
    Tap(knobs, "OnButton5");
    w.advance(0.3);
    w.destroy(knobs->gameObject());
    w.frames(1);
    EXPECT_EQ(Heights(), "0.036 0.000 0.000 0.000 0.012");
    AC::NoSaveGameDataInit();
    w.frames(1);
    EXPECT_EQ(Heights(), "0.000 0.000 0.000 0.000 0.000");  // what the lock will check

    // The five-level gauge lock shares the array; its 5 is the knobs' top until their next raise.
    kissa_test::In("shikakeTakasa5Pass")[3] = 5;
    // A frame is enough for the knobs to follow the array even with no lock present. The 5 has no
    // place of its own in m_TakasaPos and is shown at the top one, 0.048.
    w.frames(1);
    EXPECT_EQ(Heights(), "0.000 0.000 0.000 0.048 0.000");
    UnitShikakeTakasaObj5* again = Knobs();
    Tap(again, "OnButton4");
    // A raise from 5 wraps to 0, just as one from the top level does, so the value is back in the
    // knobs' own range.
    EXPECT_EQ(kissa_test::In("shikakeTakasa5Pass")[3], 0);
    w.advance(0.3);
    EXPECT_EQ(Heights(), "0.000 0.000 0.000 0.000 0.000");
}

// The fault lists are compared whole, so their order counts and an extra fault would fail the test
// too.
TEST(TakasaChecks, TheValidatorNamesWhatCannotBeShownOrMatched) {
    const ShikakeContentContext ctx;
    auto faults = [&](const char* json) { return ShikakeComponentFaults(engine::Json::parse(json), ctx); };
    // Levels count from 0, so five places are needed for 0 to 4, and the 5 at index 2 can never be
    // reached.
    EXPECT_EQ(faults(R"({"type": "UnitShikakeTakasaObj5", "m_Tag": "Cafe2FController",
                         "m_ObjPass": ["a", "b", "c", "d", "e"], "m_TakasaPos": [0, 1, 2],
                         "m_Ango": [0, 2, 5, 3, 1], "IdoHoko": 3})"),
              (std::vector<std::string>{"m_TakasaPos has 3 places, 5 expected (levels 0 to 4)",
                                        "IdoHoko 3 is not an axis (0 x, 1 y, 2 z)",
                                        "m_Ango[2] is 5, outside 0 to 4: the lock never opens"}));
    // The five-level gauge goes up to 5, so two marks are too few for column 2. The columns that
    // give no marks are not reported.
    EXPECT_EQ(
        faults(R"({"type": "UnitShikakeTakasa5", "m_Tag": "T", "m_Button1Pass": "a", "m_Button2Pass": "b",
                         "m_Button3Pass": "c", "m_Button4Pass": "d", "m_Button5Pass": "e",
                         "m_Memori2Obj": ["x", "y"], "m_Kaito": [1, 2, 3, 4]})"),
        (std::vector<std::string>{"m_Kaito has 4 levels, 5 expected: the lock never opens",
                                  "m_Memori2Obj has 2 marks, the levels go up to 5"}));
    // One list can have two faults: three entries where four are needed, and one of the three is
    // empty. The answer's 4 is accepted, as the levels here go up to 4.
    EXPECT_EQ(faults(R"({"type": "UnitShikakeTakasaObj4", "m_Tag": "T", "m_Obj1Pass": ["a", "b", "c", "d"],
                         "m_Obj2Pass": ["a", "b", "c", "d"], "m_Obj3Pass": ["a", "b", "c", "d"],
                         "m_Obj4Pass": ["a", "", "c"], "m_Ango": [1, 2, 3, 4]})"),
              (std::vector<std::string>{"m_Obj4Pass has 3 level objects, 4 expected",
                                        "m_Obj4Pass has 1 empty path"}));
}

}  // namespace
}  // namespace kissa::test
