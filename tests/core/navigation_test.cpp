// Screen navigation (PanelWall), screen arrival and camera moves (ScreenController) and the
// tap areas, on the small screens of tests/fixtures/navigation.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/navigation/back_button.h"
#include "core/navigation/screen_button.h"
#include "core/navigation/screen_controller.h"
#include "core/navigation/send_message_button.h"
#include "core/navigation/set_camera_pos.h"
#include "core/state/const.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "tests/core/nav_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// The common path of the arrow objects; a test appends "LeftButton", "RightButton" or
// "BackButton".
constexpr const char* kArrows = "CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/";

class NavigationTest : public NavWorld {
protected:
    // The game UI is switched on because arrowShown asks for activeInHierarchy: under an inactive
    // parent no arrow would count as shown.
    void SetUp() override {
        NavWorld::SetUp();
        find("CanvasUI/GameUIObj")->setActive(true);
    }
    // Sends the wall the message of an arrow, "Right" becoming "OnRightButton", without touching
    // the button object. The tap therefore reaches the wall even when the arrow is hidden, which
    // leaves the wall's own lock check as the thing under test.
    void tapArrow(const char* which) {
        world.sendToTag("PanelWall", std::string("On") + which + "Button");
        world.frames(1);
    }
    bool arrowShown(const char* which) const { return shown(std::string(kArrows) + which + "Button"); }
    std::string screenName() const {
        engine::SceneObject* s = panelWall()->CurrentScreen();
        return s ? s->name() : "";
    }
    // The fixture's camera positions follow this formula, so an expected place can be worked out
    // from the screen number: 251 gives 251/100 = 2.51, 51/10 = 5.1 and 1. A new fixture screen
    // compared through it needs a row that fits.
    glm::vec3 rowPos(int s) const { return {s / 100.f, (s % 100) / 10.f, 1.f}; }
};

// --- the back table ------------------------------------------------------------------

TEST_F(NavigationTest, BackTableFollowsTheWayThePlayerCame) {
    struct Step {
        char op;  // 'g' go to arg, 'r' right, 'l' left, 'b' back, 'e' set event arg, 'c' clear event arg
        int arg;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int wantScreen;
        // Maps a screen to the screen its back arrow returns to: {203, 201} means that back on 203
        // leads to 201.
        std::map<int, int> wantTable;
    };
    // In the first case the right arrow leads from 201 to 203 and records 203 -> 201. The next
    // right and left come back to 203 without replacing that entry, so back still means 201. In
    // the sixth case the event sends back to 211 and leaves 210 -> 201 in place; entering 210
    // again from 211 does not overwrite it, and with the event clear the back tap goes to 201.
    const Case cases[] = {
        {"C records A once; right and left keep it; back uses and removes it",
         {{'g', 201}, {'r', 0}, {'r', 0}, {'l', 0}},
         203,
         {{203, 201}}},
        {"back from C to A removes the entry", {{'g', 201}, {'r', 0}, {'r', 0}, {'l', 0}, {'b', 0}}, 201, {}},
        {"C reached by the back arrow records nothing; its back goes to m_BackNo",
         {{'g', 201}, {'r', 0}, {'b', 0}, {'g', 205}, {'b', 0}},
         203,
         {}},
        {"... and a back tap there goes to C's back number",
         {{'g', 201}, {'r', 0}, {'b', 0}, {'g', 205}, {'b', 0}, {'b', 0}},
         209,
         {}},
        {"event back wins and the entry survives",
         {{'g', 201}, {'g', 210}, {'e', 20}, {'b', 0}},
         211,
         {{210, 201}}},
        {"the surviving entry is used once the event is clear",
         {{'g', 201}, {'g', 210}, {'e', 20}, {'b', 0}, {'g', 210}, {'c', 20}, {'b', 0}},
         201,
         {}},
        {"no back number: the back tap is ignored whatever the table holds",
         {{'g', 201}, {'g', 213}, {'b', 0}},
         213,
         {{213, 201}}},
    };
    // The wall and its last screen live on from case to case, so the game state and the back table
    // are both emptied by hand before the steps run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        panelWall()->ClearBackScreenTable();
        for (const Step& s : c.steps) {
            switch (s.op) {
                case 'g':
                    go(s.arg);
                    break;
                case 'r':
                    tapArrow("Right");
                    break;
                case 'l':
                    tapArrow("Left");
                    break;
                case 'b':
                    tapArrow("Back");
                    break;
                case 'e':
                    setEvent(s.arg);
                    break;
                case 'c':
                    setEvent(s.arg, false);
                    break;
            }
        }
        EXPECT_EQ(AC::nowScreenNo, c.wantScreen);
        // The number in the state and the instance on the wall are checked separately, because a
        // move has to change both.
        EXPECT_EQ(screenName(), "Screen" + std::to_string(c.wantScreen));
        EXPECT_EQ(panelWall()->backScreenTable, c.wantTable);
        // The mark of which arrow was tapped must be gone after the move. Left at the back arrow,
        // it would make a later move look like a return, and returns record nothing in the table.
        EXPECT_EQ(AC::moveScreenButton, Const::MoveScreenButton::NONE);
    }
}

TEST_F(NavigationTest, BackMessageGoesOutBeforeTheMove) {
    go(201);
    go(212);
    tapArrow("Back");
    EXPECT_EQ(AC::nowScreenNo, 209);
    ASSERT_TRUE(wasHeard("TestReceiver:OnBackMsg"));
}

TEST_F(NavigationTest, ArrowsIgnoreTapsWhileLockedButOnScreenButtonDoesNot) {
    go(201);
    // The lock is tested by the arrow handlers, not by the change itself: a direct OnScreenButton
    // still moves the player from 201 to 209.
    AC::onMoveLock = true;
    tapArrow("Right");
    EXPECT_EQ(AC::nowScreenNo, 201);
    go(209);
    EXPECT_EQ(AC::nowScreenNo, 209);
}

TEST_F(NavigationTest, ArrowsShowByTheirNumbersAndHidingLocks) {
    go(201);
    AC::onMoveLock = false;
    world.sendToTag("PanelWall", "UnDispMoveButton");
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_FALSE(arrowShown("Right"));
    // Switched off by hand so that DispMoveButton has to bring the canvas back as well as the
    // arrows.
    find("CanvasUI/GameUIObj/GameUIMoveButtonCanvas")->setActive(false);
    // Of the three leading numbers only the second, the right target 120, is set. A 0 means no
    // target, so after DispMoveButton the left and back arrows stay hidden.
    world.sendToTag("PanelWall", "SetMoveButton",
                    engine::Arg(MoveButtonInfo(0, 120, 0, false, 0, 0, false, false, "", "")));
    world.sendToTag("PanelWall", "DispMoveButton");
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas"));
    EXPECT_FALSE(arrowShown("Left"));
    EXPECT_TRUE(arrowShown("Right"));
    EXPECT_FALSE(arrowShown("Back"));
    EXPECT_TRUE(AC::onMoveLock) << "showing the arrows does not unlock";
}

TEST_F(NavigationTest, StartOfPlayClearsTheTableAndPlacesTheArrowsByAspect) {
    struct Case {
        const char* name;
        // Points at the static aspect flag to raise; null stands for a screen shape with none of
        // the four flags.
        bool* flag;
        bool moved;
    };
    const Case cases[] = {{"3:4", &AC::onAspect34, true},
                          {"41:59", &AC::onAspect4159, true},
                          {"9:19", &AC::onAspect919, false},
                          {"1:2", &AC::onAspect12, false},
                          {"other", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        go(201);
        go(203);
        ASSERT_FALSE(panelWall()->backScreenTable.empty());
        engine::SceneObject* left = find(std::string(kArrows) + "LeftButton");
        engine::SceneObject* right = find(std::string(kArrows) + "RightButton");
        // The objects are shared by all the cases and some cases move them, so the arrows go back
        // to 330 from the middle each time.
        left->transform().setLocalPosition({-330, 0, 0});
        right->transform().setLocalPosition({330, 0, 0});
        // Set after resetState, which would clear it, and before GameStartInitProc, which reads it
        // to place the arrows. With the 3:4 flag the left arrow goes from -330 to -310 and the
        // right one from 330 to 310; with the 9:19 flag both stay.
        if (c.flag) *c.flag = true;
        world.sendToTag("PanelWall", "GameStartInitProc");
        world.frames(1);
        EXPECT_TRUE(panelWall()->backScreenTable.empty());
        EXPECT_EQ(AC::nowScreenNo, 100);
        // Starting play is a normal change for this number: the screen left behind, 203, is kept
        // as the one before, though the back table is emptied.
        EXPECT_EQ(AC::beforeScreenNo, 203);
        EXPECT_FLOAT_EQ(left->transform().localPosition().x, c.moved ? -310.f : -330.f);
        EXPECT_FLOAT_EQ(right->transform().localPosition().x, c.moved ? 310.f : 330.f);
    }
}

// The counterpart of the start above: nothing was on the wall yet, so the number of the screen
// before stays 0.
TEST_F(NavigationTest, FirstScreenOfPlaySeesNoScreenBefore) {
    world.sendToTag("PanelWall", "GameStartInitProc");
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 100);
    EXPECT_EQ(AC::beforeScreenNo, 0);
}

TEST_F(NavigationTest, ScreenChangeReplacesTheInstanceAndHidesTheLockIcon) {
    find("CanvasUI/GameUIObj/GameUICanvas/LockImageObj")->setActive(true);
    go(201);
    engine::SceneObject* wallCanvas = find("PanelWall/PanelWallCanvas");
    ASSERT_EQ(wallCanvas->childCount(), 1u);
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICanvas/LockImageObj"));
    // Sent directly and not through go(), whose frame would already have removed 201. The new
    // instance is made inside the call, so for the rest of the frame both hang under the canvas.
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(209));
    EXPECT_EQ(wallCanvas->childCount(), 2u) << "the old screen stays until the end of the frame";
    world.frames(1);
    ASSERT_EQ(wallCanvas->childCount(), 1u);
    EXPECT_EQ(wallCanvas->child(0)->name(), "Screen209");
    EXPECT_EQ(AC::beforeScreenNo, 201);
}

// A number without a template must not leave a blank, locked game.
TEST_F(NavigationTest, MissingScreenTemplateLeavesTheCurrentScreen) {
    go(201);
    AC::onMoveLock = false;
    engine::SceneObject* before = panelWall()->CurrentScreen();
    engine::Log::clear();
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(998));
    world.frames(1);
    EXPECT_EQ(panelWall()->CurrentScreen(), before);
    EXPECT_EQ(AC::nowScreenNo, 201);
    // 201 was the first screen, so this is still 0; a refused move must not write the number of
    // the screen before.
    EXPECT_EQ(AC::beforeScreenNo, 0);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_EQ(panelWall()->m_RightNo, 203) << "the arrows keep their targets";
    EXPECT_TRUE(engine::Log::contains("Screen/Screen998"));

    // The back arrow toward a missing screen changes nothing either.
    go(214);
    tapArrow("Back");
    EXPECT_EQ(AC::nowScreenNo, 214);
    // The tap marked the back arrow before the move was refused; the mark has to be taken back
    // although no screen changed.
    EXPECT_EQ(AC::moveScreenButton, Const::MoveScreenButton::NONE);
}

// A lock or a tap area locks the moves and hides the arrows (or starts the cut-scene mode)
// before it moves on; when the move is refused the screen the player stays on takes back
// its own arrows and move lock.
TEST_F(NavigationTest, ARefusedMoveGivesBackTheArrowsAndTheMoveLockOfTheScreen) {
    struct Case {
        const char* name;
        int screen;
        const char* ask;  // what the asker sent to the UI hub first: "" (a lock) or "StartCinema"
        bool wantLocked;
        bool wantBackArrow;
        bool wantCinema;
    };
    // What comes back depends on the screen the player stays on, not on what the asker did. 209
    // gets its arrow and free moves and loses a cut-scene mode started for the move, while 270
    // keeps the mode because it is its own.
    const Case cases[] = {
        {"after a solved lock", 209, "", false, true, false},
        {"after a tap area that started the cut-scene mode", 209, "StartCinema", false, true, false},
        {"a screen that never unlocks stays locked", 260, "", true, false, false},
        {"a cut-scene screen keeps its mode", 270, "StartCinema", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go(201);
        go(c.screen);
        // Tests the first character: an empty text sends nothing and leaves only the hiding of the
        // arrows below.
        if (*c.ask) world.sendToTag("UIController", c.ask);
        // Hides the arrows and sets the move lock, as an asker does before it moves on, so there
        // is something for the refusal to give back.
        world.sendToTag("PanelWall", "UnDispMoveButton");
        engine::Log::clear();
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(998));
        world.frames(1);
        EXPECT_EQ(AC::nowScreenNo, c.screen);
        EXPECT_TRUE(engine::Log::contains("Screen/Screen998"));
        EXPECT_EQ(AC::onMoveLock, c.wantLocked);
        EXPECT_EQ(arrowShown("Back"), c.wantBackArrow);
        EXPECT_EQ(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"), c.wantCinema);
    }
}

// Refused while the camera still moves: the arrival, not the refusal, gives the moves back.
TEST_F(NavigationTest, ARefusedMoveBeforeTheArrivalWaitsForIt) {
    go(201);
    go(251);  // half a second's delay, then a one-second tween
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(998));
    world.frames(1);
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_FALSE(arrowShown("Back"));
    // The delay of 0.5 s and the tween of 1 s end 1.5 s after the screen starts, so 1.6 s is
    // enough to pass the arrival.
    world.advance(1.6);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_TRUE(arrowShown("Back"));
}

// A switch rule toward a screen without template: the screen arrives as if no rule held.
TEST_F(NavigationTest, ARefusedSwitchLetsTheScreenArrive) {
    go(201);
    heard().clear();
    // One frame is enough for 238 to start, arrive, try its switch rule and be refused, so the
    // checks follow without advancing the clock.
    go(238);
    EXPECT_EQ(AC::nowScreenNo, 238);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_TRUE(arrowShown("Back"));
    EXPECT_TRUE(wasHeard("TestReceiver:Arrived238"));
}

TEST_F(NavigationTest, HiddenScreenKeepsItsStateAndShowsAgain) {
    go(201);
    // Hiding only deactivates the instance. It stays the wall's screen and the arrow targets stay
    // set, so DispScreen can show it again without a new arrival.
    world.sendToTag("PanelWall", "UnDispScreen");
    EXPECT_FALSE(shown("PanelWall/PanelWallCanvas/Screen201"));
    EXPECT_EQ(panelWall()->m_RightNo, 203);
    world.sendToTag("PanelWall", "DispScreen");
    EXPECT_TRUE(shown("PanelWall/PanelWallCanvas/Screen201"));
}

// --- arrival -------------------------------------------------------------------------

TEST_F(NavigationTest, CameraTweensOrSnapsByTheIgnoreList) {
    struct Case {
        int from;
        bool tween;
    };
    // Coming from 201 or 204 the camera is in place within the frame; coming from 209 it travels.
    // The screen entered is the same in all three cases, so the difference lies in where the
    // player came from.
    for (const Case& c : {Case{201, false}, Case{204, false}, Case{209, true}}) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        go(c.from);
        go(250);
        glm::vec3 p = camera()->transform().localPosition();
        if (c.tween) {
            EXPECT_TRUE(AC::onMoveLock);
            EXPECT_GT(glm::distance(p, rowPos(250)), 0.1f);
            // Longer than the default tween of 0.8 s, so the checks after this block hold for a
            // tween and for a snap alike.
            world.advance(0.9);
        }
        EXPECT_LT(glm::distance(camera()->transform().localPosition(), rowPos(250)), 1e-4f);
        EXPECT_FALSE(AC::onMoveLock);
        EXPECT_TRUE(arrowShown("Back"));
    }
}

TEST_F(NavigationTest, DefaultCameraTweenIsLinearAndTakesPointEightSeconds) {
    go(201);
    const glm::vec3 from = camera()->transform().localPosition();
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(100));
    world.frames(1);  // the screen starts; the tween counts from the next frame
    const double t0 = world.time().time;
    world.advance(0.4);
    glm::vec3 mid = camera()->transform().localPosition();
    // Taken from the clock and not from the 0.4 asked for, since time passes in whole frames. At
    // exactly 0.4 s the share is 0.4 / 0.8 = 0.5, and on the way from {2.01, 0.1, 1} to {1, 0, 1}
    // a linear camera stands at {1.505, 0.05, 1}.
    float expectedShare = float((world.time().time - t0) / 0.8);
    glm::vec3 expected = from + (rowPos(100) - from) * expectedShare;
    EXPECT_LT(glm::distance(mid, expected), 0.02f);
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_FALSE(arrowShown("Right"));
    // Steps frame by frame to show that the lock holds for the whole tween. The small margin
    // absorbs the rounding of the added frame times, so the frame that completes 0.8 s is not
    // expected to be locked.
    while (world.time().time - t0 < 0.8 - 1e-6) {
        EXPECT_TRUE(AC::onMoveLock);
        world.frames(1);
    }
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_TRUE(arrowShown("Right"));
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), rowPos(100)), 1e-4f);
    EXPECT_NEAR(engine::Camera::main()->fieldOfView(), 40.f, 1e-4f);
    EXPECT_LT(glm::distance(camera()->transform().localEulerAngles(), glm::vec3(5, 100, 0)), 1e-3f);
}

TEST_F(NavigationTest, CameraDelayKeepsTheScreenLocked) {
    go(201);
    const glm::vec3 from = camera()->transform().localPosition();
    go(251);
    // Screen 251 waits 0.5 s and then moves for 1 s. At about 0.45 s the camera has not left, at
    // 1.35 s it is still on its way and at 1.55 s it has arrived; the lock covers the wait as well
    // as the move.
    world.advance(0.45);
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), from), 1e-5f) << "still waiting";
    EXPECT_TRUE(AC::onMoveLock);
    world.advance(0.9);
    EXPECT_TRUE(AC::onMoveLock);
    world.advance(0.2);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), rowPos(251)), 1e-4f);
}

TEST_F(NavigationTest, FieldOfViewFollowsTheAspectClassAndIsNeverZero) {
    struct Case {
        const char* name;
        bool* flag;
        int screen;
        float want;
    };
    // Screen 201 has a field of view for each aspect class. Screen 299 has no row and takes the
    // defaults, 90 and 99.7; the default for 1:2 is 0, and there the normal 90 is used.
    const Case cases[] = {
        {"normal row", nullptr, 201, 40.f},
        {"9:19 row", &AC::onAspect919, 201, 45.f},
        {"1:2 row", &AC::onAspect12, 201, 50.f},
        {"missing row", nullptr, 299, 90.f},
        {"missing row, 9:19", &AC::onAspect919, 299, 99.7f},
        {"missing row, 1:2: the default 0 is not used", &AC::onAspect12, 299, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        if (c.flag) *c.flag = true;
        // Cleared in each case, so the "no row" line can only come from the screen just entered.
        engine::Log::clear();
        go(c.screen);
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), c.want);
        EXPECT_EQ(engine::Log::contains("no row for screen 299"), c.screen == 299);
    }
    // Asks the table directly, without a screen. The 0 for 1:2 is handed out as it is, so the
    // replacement by 90 seen above is made by whoever applies the row, and another caller has to
    // deal with the 0.
    const ScreenCameraInfo dflt = SetCameraPos().ScreenPos(299);
    EXPECT_EQ(dflt.cameraPos, glm::vec3(0));
    EXPECT_EQ(dflt.cameraRotate, glm::vec3(0));
    EXPECT_FLOAT_EQ(dflt.cameraFOV, 90.f);
    EXPECT_FLOAT_EQ(dflt.camera919FOV, 99.7f);
    EXPECT_FLOAT_EQ(dflt.camera12FOV, 0.f);
}

TEST_F(NavigationTest, SwitchRules) {
    struct Case {
        const char* name;
        int screen;
        std::vector<int> events;
        int wantScreen;
        bool wantArrivalMessage;
    };
    // On screen 234 the ALL rule needs event 5 and the NONE rule needs event 6 to be clear. With 5
    // set both hold and ALL leads to 235; with nothing set only NONE holds and leads to 236; with
    // 6 set neither holds and the screen stays. An empty list has no event that could fail it, so
    // both kinds hold.
    const Case cases[] = {
        {"ALL with an empty list holds always", 230, {}, 231, false},
        {"NONE with an empty list holds always", 232, {}, 231, false},
        {"the default list holds once the game is cleared", 233, {0}, 231, false},
        {"the default list does not hold before", 233, {}, 233, false},
        {"both hold: only ALL acts", 234, {5}, 235, false},
        {"NONE alone", 234, {}, 236, false},
        {"neither holds: the screen arrives", 234, {6}, 234, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        for (int e : c.events) setEvent(e);
        go(201);
        heard().clear();
        world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(c.screen));
        world.frames(1);  // starts, snaps, arrives (and may switch)
        if (c.wantScreen != c.screen) {
            // The screen that switched away counts as visited: the one before is the screen asked
            // for, not 201.
            EXPECT_EQ(AC::beforeScreenNo, c.screen);
        }
        EXPECT_EQ(AC::nowScreenNo, c.wantScreen);
        // The arrival message belongs to a screen that stays, so a switch must suppress it.
        EXPECT_EQ(wasHeard("TestReceiver:Arrived234"), c.wantArrivalMessage);
    }
}

TEST_F(NavigationTest, SwitchUnlocksButLeavesTheArrowsHidden) {
    go(201);
    go(237);
    // Stops in the very frame in which 237 hands over, before 231 has started; one frame more and
    // 231's own arrival would hide the state under test. The limit of 100 turns a switch that does
    // not come into a failed assertion instead of an endless loop.
    for (int i = 0; i < 100 && AC::nowScreenNo == 237; ++i) world.frames(1);
    ASSERT_EQ(AC::nowScreenNo, 231);
    // The frame of 237's arrival: 231 has not started yet.
    EXPECT_FALSE(AC::onMoveLock) << "237 has a back arrow, so it unlocked before switching";
    EXPECT_FALSE(arrowShown("Back")) << "237 never showed its arrows";
    world.frames(1);
    EXPECT_TRUE(arrowShown("Back")) << "231 arrived";
}

TEST_F(NavigationTest, ForcedChangeAtOnceStillFinishesTheArrivalOfTheScreenLeft) {
    go(201);
    heard().clear();
    // Screen 220 changes to 221 in the middle of its own arrival. The rest of that arrival still
    // runs: its message and the widgets' MoveEnd go out although the wall already shows 221.
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(220));
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 221);
    EXPECT_TRUE(wasHeard("TestReceiver:Arrived220"));
    EXPECT_TRUE(wasHeard("UnitShikake:MoveEnd")) << "220's widget still exists in that frame";
    EXPECT_FALSE(arrowShown("Right")) << "the change reset the arrow numbers before 220 showed them";
    world.frames(1);
    EXPECT_TRUE(arrowShown("Back"));
    EXPECT_EQ(AC::beforeScreenNo, 220);
}

TEST_F(NavigationTest, DelayedForcedChange) {
    struct Case {
        const char* name;
        // Runs half a second into the stay on 222 and gets the test itself, so a case can move or
        // hide the screen.
        std::function<void(NavigationTest&)> during;  // at 0.5 s
        int wantAt2s;
    };
    const Case cases[] = {
        {"plain", [](NavigationTest&) {}, 221},
        {"left before the delay: the change is dropped", [](NavigationTest& t) { t.go(209); }, 209},
        {"hidden for a moment: the change is dropped",
         [](NavigationTest& t) {
             t.world.sendToTag("PanelWall", "UnDispScreen");
             t.world.frames(1);
             t.world.sendToTag("PanelWall", "DispScreen");
         },
         222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go(201);
        go(222);
        EXPECT_EQ(AC::nowScreenNo, 222);
        // The change of 222 is due at 1.5 s. The checks fall at about 1.0 s, when it must not have
        // happened yet, and at about 2.0 s, when it has happened or was dropped. Hiding the screen
        // cancels the wait, and showing it again does not start a new one.
        world.advance(0.5);
        c.during(*this);
        world.advance(0.5);
        EXPECT_NE(AC::nowScreenNo, 221) << "not before 1.5 s";
        world.advance(1.0);
        EXPECT_EQ(AC::nowScreenNo, c.wantAt2s);
    }
}

TEST_F(NavigationTest, MoveEndReachesDirectWidgetsOnlyAndMessageOneGoesToTheRoom) {
    go(201);
    heard().clear();
    go(240);
    // The order counts too: the three messages of the screen go out first, number one to the room,
    // and the widgets hear MoveEnd after them.
    std::vector<std::string> want = {"RoomController:MoveEndMsg1", "TestReceiver:MoveEndMsg2",
                                     "TestReceiver:MoveEndMsg3", "UnitShikake:MoveEnd",
                                     "UnitShikake:MoveEnd"};
    std::vector<std::string> got;
    // The fragment "MoveEnd" matches both MoveEnd and the numbered MoveEndMsg entries, and leaves
    // out whatever else was recorded.
    for (auto& h : heardWhat())
        if (h.find("MoveEnd") != std::string::npos) got.push_back(h);
    EXPECT_EQ(got, want) << "two direct widgets; the nested one gets nothing";
    auto* sc = panelWall()->CurrentScreen()->getComponent<ScreenController>();
    EXPECT_EQ(sc->m_OnMoveEndSendTag, "RoomController");
}

TEST_F(NavigationTest, DelayedMoveEndMessage) {
    go(241);
    EXPECT_FALSE(wasHeard("TestReceiver:Delayed1"));
    // Still silent at 0.95 s and heard by 1.05 s, which puts the delay of this message at about
    // one second.
    world.advance(0.95);
    EXPECT_FALSE(wasHeard("TestReceiver:Delayed1"));
    world.advance(0.1);
    EXPECT_TRUE(wasHeard("TestReceiver:Delayed1"));
}

TEST_F(NavigationTest, UnlockOnArrivalNeedsAnArrowOrTheUnlockSetting) {
    // 260 comes first and leaves the moves locked, so the free moves on 261 come from an unlock
    // and are not just left over. 201 unlocks because it has an arrow.
    for (auto [screen, locked] : {std::pair{260, true}, std::pair{261, false}, std::pair{201, false}}) {
        SCOPED_TRACE(screen);
        go(screen);
        EXPECT_EQ(AC::onMoveLock, locked);
    }
}

TEST_F(NavigationTest, StartSetsHintButtonCinemaMessagesAndEvents) {
    // Switched on first so that hiding it on 270 is a visible change; 280 then has to show it
    // again.
    find("CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton")->setActive(true);
    go(270);
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_TRUE(AC::onMoveLock);

    go(280);
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICanvas/MenuObj/HintButton"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_TRUE(wasHeard("TestReceiver:Start280"));
    EXPECT_TRUE(AC::eventInfo[30] && AC::eventInfo[31]);
    // The saved text has one character per event, 150 in all, and its position is the event
    // number. Characters 30 and 31 are therefore the two events that 280 sets when it starts.
    std::string saved = store.getString("EventInfo", "");
    ASSERT_EQ(saved.size(), 150u);
    EXPECT_EQ(saved.substr(30, 2), "11");
}

TEST_F(NavigationTest, LeavingMidMoveKillsTheCameraTweenAndSendsTheDestroyMessage) {
    go(201);
    go(280);
    world.advance(0.3);
    EXPECT_TRUE(AC::onMoveLock);
    go(209);  // snaps
    // A few more frames give a surviving tween the chance to drag the camera off 209's place,
    // which the distance check would notice.
    world.frames(3);
    EXPECT_TRUE(wasHeard("TestReceiver:Left280"));
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), rowPos(209)), 1e-5f)
        << "280's tween no longer pulls the camera";
    EXPECT_EQ(engine::tweens().activeCount(), 0u);

    // Left toward a screen that tweens: the new move starts where the camera stood.
    go(280);
    world.advance(0.3);
    // The camera is caught between two places here. Two frames later it must still be close to
    // this point: the new tween starts from where the camera stands, not from the place 280 was
    // heading for.
    const glm::vec3 stood = camera()->transform().localPosition();
    world.sendToTag("PanelWall", "OnScreenButton", engine::Arg(100));
    world.frames(2);
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), stood), 0.2f);
    world.advance(0.9);
    EXPECT_LT(glm::distance(camera()->transform().localPosition(), rowPos(100)), 1e-4f);
    EXPECT_EQ(AC::nowScreenNo, 100);
    EXPECT_FALSE(AC::onMoveLock);
}

// --- tap areas -----------------------------------------------------------------------

class TapAreaTest : public NavigationTest {
protected:
    // A ScreenButton made inactive so its settings are in place before its creation hook.
    ScreenButton* makeArea(const std::function<void(ScreenButton&)>& set, bool raycast = true) {
        engine::SceneObject* holder = world.createObject("Holder", panelWall()->CurrentScreen());
        holder->setActive(false);
        engine::SceneObject* o = world.createObject("Area", holder);
        // The button works on this image's tap flag and alpha, so the raycast value given here
        // plays the part of what the content had set.
        o->addComponent<engine::Image>()->setRaycastTarget(raycast);
        auto* sb = o->addComponent<ScreenButton>();
        set(*sb);
        // Activating the holder runs the button's creation hook with the settings in place. The
        // blocking rules and the debug display are decided at that moment, so a test has to set
        // its events before it calls makeArea.
        holder->setActive(true);
        return sb;
    }
    // An item has a single state value, so selecting it replaces the held state; a rule that wants
    // the selected item does not accept one that is merely held.
    static void selectItem(int item) { AC::itemInfo[size_t(item)] = Const::ItemInfo::SELECT_ITEM; }
    static void holdItem(int item) { AC::itemInfo[size_t(item)] = Const::ItemInfo::GET_ITEM; }
};

TEST_F(TapAreaTest, ScreenButtonGates) {
    struct Case {
        const char* name;
        std::function<void(ScreenButton&)> set;
        std::function<void()> state;
        bool acts;
    };
    const Case cases[] = {
        {"plain", [](ScreenButton&) {}, [] {}, true},
        {"move lock", [](ScreenButton&) {}, [] { AC::onMoveLock = true; }, false},
        {"no-move event set",
         [](ScreenButton& b) { b.m_OnNoMoveScreenForEvent = true, b.m_NoMoveEventNo = 12; },
         [] { setEvent(12); }, false},
        {"no-move event clear",
         [](ScreenButton& b) { b.m_OnNoMoveScreenForEvent = true, b.m_NoMoveEventNo = 12; }, [] {}, true},
        {"use item only held", [](ScreenButton& b) { b.m_OnUseItem = true, b.m_UseItemNo = 5; },
         [] { holdItem(5); }, false},
        {"use item selected", [](ScreenButton& b) { b.m_OnUseItem = true, b.m_UseItemNo = 5; },
         [] { selectItem(5); }, true},
        {"end event not set", [](ScreenButton& b) { b.m_OnEndEvent = true, b.m_EndEventNo = 13; }, [] {},
         false},
        {"end event set", [](ScreenButton& b) { b.m_OnEndEvent = true, b.m_EndEventNo = 13; },
         [] { setEvent(13); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        go(201);
        // Cleared by hand after the arrival, so that only the case's own state, applied later, can
        // lock the moves.
        AC::onMoveLock = false;
        heard().clear();
        // The common target and message are set first and the case's settings on top, so a case
        // can override them.
        ScreenButton* sb = makeArea([&](ScreenButton& b) {
            b.m_ScreenNo = 209;
            b.m_OnSendMessage = true;
            b.m_SendTag = "TestReceiver";
            b.m_SendMessage = "Probe";
            c.set(b);
        });
        // Applied after the area exists: the gates are judged at the moment of the tap, not when
        // the area is created.
        c.state();
        sb->OnScreenButton();
        world.frames(1);
        EXPECT_EQ(AC::nowScreenNo, c.acts ? 209 : 201);
        EXPECT_EQ(wasHeard("TestReceiver:Probe"), c.acts) << "the message only goes with a tap that acts";
    }
}

TEST_F(TapAreaTest, ScreenButtonTargetPriority) {
    // Each rule has a target of its own, so the result names the rule that won. From weakest to
    // strongest the order is default, item, event 1, event 2, event 3: with events 1 and 3 set and
    // the item selected, the target is 205.
    auto rules = [](ScreenButton& b) {
        b.m_ScreenNo = 201;
        b.m_OnChangeScreenForEvent = true, b.m_ChangeScreenEventNo = 1, b.m_ChangeScreenNo = 203;
        b.m_OnChangeScreenForEvent2 = true, b.m_ChangeScreenEventNo2 = 2, b.m_ChangeScreenNo2 = 204;
        b.m_OnChangeScreenForEvent3 = true, b.m_ChangeScreenEventNo3 = 3, b.m_ChangeScreenNo3 = 205;
        b.m_OnChangeScreenForItem = true, b.m_ItemNo = 7, b.m_UseItemScreenNo = 209;
    };
    struct Case {
        const char* name;
        std::vector<int> events;
        bool itemSelected;
        int want;
    };
    const Case cases[] = {
        {"none holds", {}, false, 201},
        {"item rule over the default", {}, true, 209},
        {"rule 1 over the item", {1}, true, 203},
        {"rule 2 over rule 1", {1, 2}, false, 204},
        {"rule 3 over rule 1", {1, 3}, true, 205},
        {"rule 3 over all", {1, 2, 3}, true, 205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        for (int e : c.events) setEvent(e);
        if (c.itemSelected) selectItem(7);
        // From 209 the default target 201 and the event targets are real moves. The item case
        // leads to the screen already shown, where the check of TargetScreen tells more than the
        // screen number.
        go(209);
        ScreenButton* sb = makeArea(rules);
        EXPECT_EQ(sb->TargetScreen(), c.want);
        sb->OnScreenButton();
        world.frames(1);
        EXPECT_EQ(AC::nowScreenNo, c.want);
        if (c.itemSelected) {
            EXPECT_EQ(AC::itemInfo[7], Const::ItemInfo::SELECT_ITEM) << "the area changes no item state";
        }
    }
}

TEST_F(TapAreaTest, TapBlockingRules) {
    struct Case {
        const char* name;
        std::function<void(ScreenButton&)> set;
        std::vector<int> events;
        bool contentRaycast;
        bool want;
    };
    // Enable lets the area take taps while its event is set, disable while its event is clear, and
    // multi while the first event is set and the second is not.
    auto enable = [](ScreenButton& b) { b.m_OnEnableEvent = true, b.m_EnableEventNo = 20; };
    auto disable = [](ScreenButton& b) { b.m_OnDisableEvent = true, b.m_DisableEventNo = 21; };
    auto multi = [](ScreenButton& b) {
        b.m_OnEnableMultiEvent = true, b.m_EnableMultiEventFromNo = 22, b.m_EnableMultiEventToNo = 23;
    };
    // In the cases with a single rule the content starts at the opposite of the wanted value, so
    // the result must come from the rule. With enable and disable together and no event set,
    // enable gives false and disable then overwrites it with true.
    const Case cases[] = {
        {"no rule keeps the content's off", [](ScreenButton&) {}, {}, false, false},
        {"no rule keeps the content's on", [](ScreenButton&) {}, {}, true, true},
        {"enable, event clear", enable, {}, true, false},
        {"enable, event set", enable, {20}, false, true},
        {"disable, event clear", disable, {}, false, true},
        {"disable, event set", disable, {21}, true, false},
        {"enable and disable: the second decides",
         [&](ScreenButton& b) { enable(b), disable(b); },
         {},
         true,
         true},
        {"enable and disable, both events set",
         [&](ScreenButton& b) { enable(b), disable(b); },
         {20, 21},
         true,
         false},
        {"multi: from set, to clear", multi, {22}, false, true},
        {"multi: both set", multi, {22, 23}, true, false},
        {"multi: neither", multi, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        // Set before makeArea, because the creation hook reads these events when it decides
        // whether the area takes taps.
        for (int e : c.events) setEvent(e);
        go(201);
        ScreenButton* sb = makeArea(c.set, c.contentRaycast);
        EXPECT_EQ(sb->gameObject()->getComponent<engine::Image>()->raycastTarget(), c.want);
    }
}

TEST_F(TapAreaTest, DebugSwitchShowsAreasCreatedAfterIt) {
    go(201);
    ScreenButton* hidden = makeArea([](ScreenButton&) {});
    EXPECT_FLOAT_EQ(hidden->gameObject()->getComponent<engine::Image>()->alpha(), 0.f);
    // The switch is read when an area is created, so the first area stays at alpha 0 although the
    // switch is now on.
    AC::m_OnDispButtonArea = true;
    ScreenButton* visible = makeArea([](ScreenButton&) {});
    engine::Image* img = visible->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(img->color(), glm::vec4(1, 1, 1, 150.f / 255.f));
    EXPECT_FLOAT_EQ(hidden->gameObject()->getComponent<engine::Image>()->alpha(), 0.f);
    // The areas made here have no tag of their own, so "Untagged" reaches them. The message is
    // what makes an area that exists already appear.
    world.sendToAllWithTag("Untagged", "SetDispButtonArea");
    EXPECT_FLOAT_EQ(hidden->gameObject()->getComponent<engine::Image>()->alpha(), 150.f / 255.f);
}

TEST_F(TapAreaTest, TapsThroughTheScreenAndTheLock) {
    go(290);
    // Taps go through the UI input here instead of straight to a handler, so whether an area takes
    // taps at all is part of the test.
    engine::UiInput& ui = world.service<engine::UiInput>();
    // An area whose event rule blocks taps lets them through to nothing.
    ui.tapPath("PanelWall/PanelWallCanvas/Screen290/AreaBlocked");
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 290);

    // During the move lock the navigation area is dead but the message and back areas act.
    AC::onMoveLock = true;
    // The first tap has to be dropped and the second has to act in the same frame: if the lock
    // stopped all areas, Poke would be missing, and if it stopped none, the screen would be 201.
    ui.tapPath("PanelWall/PanelWallCanvas/Screen290/Area201");
    ui.tapPath("PanelWall/PanelWallCanvas/Screen290/AreaPoke");
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 290);
    EXPECT_TRUE(wasHeard("TestReceiver:Poke"));
    ui.tapPath("PanelWall/PanelWallCanvas/Screen290/AreaBack");
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 201);

    // A fresh visit without the lock shows that Area201 works, so the dropped tap above was the
    // lock's doing.
    go(290);
    AC::onMoveLock = false;
    ui.tapPath("PanelWall/PanelWallCanvas/Screen290/Area201");
    world.frames(1);
    EXPECT_EQ(AC::nowScreenNo, 201);
}

TEST_F(TapAreaTest, SendMessageIntervalAndOneShot) {
    struct Case {
        const char* area;
        std::vector<double> tapsAt;
        int wantSends;
        const char* heardAs;
    };
    // After a send AreaPoke is still busy at 1.0 s and ready again at 1.6 s. The third case shows
    // that a refused tap does not restart the wait: the tap at 1.0 is dropped, yet the one at 1.6
    // sends. AreaOnce stays silent however long the player waits.
    const Case cases[] = {
        {"AreaPoke", {0.0, 1.0}, 1, "TestReceiver:Poke"},
        {"AreaPoke", {0.0, 1.6}, 2, "TestReceiver:Poke"},
        {"AreaPoke", {0.0, 1.0, 1.6}, 2, "TestReceiver:Poke"},
        {"AreaOnce", {0.0, 2.0, 5.0}, 1, "RoomController:Once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " x" + std::to_string(c.tapsAt.size()));
        go(290);
        heard().clear();
        const double t0 = world.time().time;
        auto* area = find(std::string("PanelWall/PanelWallCanvas/Screen290/") + c.area)
                         ->getComponent<SendMessageButton>();
        for (double at : c.tapsAt) {
            // Advances by what is left until the planned time, not by the gap between two taps, so
            // the rounding to whole frames does not add up.
            world.advance(at - (world.time().time - t0));
            area->OnSendMessageButton();
        }
        EXPECT_EQ(countHeard(c.heardAs), c.wantSends);
        // Leaving destroys the areas, so the next case starts with one that is neither busy nor
        // used up.
        go(201);
    }
    // A one-shot area sends again on the next visit.
    go(290);
    heard().clear();
    find("PanelWall/PanelWallCanvas/Screen290/AreaOnce")
        ->getComponent<SendMessageButton>()
        ->OnSendMessageButton();
    EXPECT_EQ(countHeard("RoomController:Once"), 1);
}

TEST_F(TapAreaTest, SendMessageGatesAndHiddenInterval) {
    go(290);
    auto* area = find("PanelWall/PanelWallCanvas/Screen290/AreaPoke")->getComponent<SendMessageButton>();
    // These settings are changed on a running area, which works because both gates are looked at
    // when a tap comes.
    area->m_OnNoSendEvent = true, area->m_NoSendEventNo = 50;
    area->m_OnSendTriggerEvent = true, area->m_SendTriggerEventNo = 51;
    heard().clear();
    area->OnSendMessageButton();  // trigger event not set
    setEvent(51);
    setEvent(50);
    area->OnSendMessageButton();  // no-send event set
    EXPECT_EQ(countHeard("TestReceiver:Poke"), 0);
    setEvent(50, false);
    // No time has passed since the two refused taps, so this send also shows that a refused tap
    // does not start the interval.
    area->OnSendMessageButton();
    EXPECT_EQ(countHeard("TestReceiver:Poke"), 1);
    // Hidden during its interval: the re-arm is dropped and the area stays busy for the visit.
    world.sendToTag("PanelWall", "UnDispScreen");
    world.frames(1);
    world.sendToTag("PanelWall", "DispScreen");
    // Twice as long as a visible area needs, since 1.6 s was enough above; the silence comes from
    // the re-arm that was lost while the screen was hidden.
    world.advance(3.0);
    area->OnSendMessageButton();
    EXPECT_EQ(countHeard("TestReceiver:Poke"), 1);
}

TEST_F(TapAreaTest, BackButtonRules) {
    struct Case {
        const char* name;
        bool useEvent;
        bool eventSet;
        int screenNo;
        int eventScreenNo;
        int want;
    };
    // A wanted 201 means that the tap did nothing. With the event set and its target 0, the area
    // does not fall back to the normal target 209.
    const Case cases[] = {
        {"default", false, false, 209, 0, 209},
        {"event rule off", false, true, 209, 211, 209},
        {"event set", true, true, 209, 211, 211},
        {"event clear", true, false, 209, 211, 209},
        {"event set, event target 0: nothing", true, true, 209, 0, 201},
        {"default 0: nothing", false, false, 0, 211, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        go(201);
        AC::onMoveLock = true;  // back areas do not test it
        engine::SceneObject* o = world.createObject("Back", panelWall()->CurrentScreen());
        auto* bb = o->addComponent<BackButton>();
        // Set on an area that is already active: the target is worked out at the tap, so no
        // inactive holder is needed here.
        bb->m_UseEvent = c.useEvent, bb->m_EventNo = 60, bb->m_ScreenNo = c.screenNo,
        bb->m_EventScreenNo = c.eventScreenNo;
        if (c.eventSet) setEvent(60);
        bb->OnBackButton();
        world.frames(1);
        EXPECT_EQ(AC::nowScreenNo, c.want);
    }
}

}  // namespace
}  // namespace kissa::testing
