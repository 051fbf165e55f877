// The UI hub: title, play and clear screens, the clear sequence, cut-scene mode, the lock icon,
// the boards and the zoom-board mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/const.h"
#include "core/ui/canvas_ui.h"
#include "core/ui/interstitial_advert.h"
#include "core/ui/lock_image_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_geometry.h"
#include "tests/core/nav_fixture.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// Stands in for the advert manager's direct interstitial call.
class UiTestAds : public engine::Component, public InterstitialAdvert {
    KISSA_COMPONENT(UiTestAds, engine::Component)
public:
    // Writes the call into the same log as the fixture's messages, so InterstitialGate can look
    // for it by name with wasHeard.
    void ShowMovieInterstitialAds() override { heard().push_back({"ShowMovieInterstitialAds", 0}); }
};
KISSA_REGISTER(UiTestAds)

constexpr const char* kLock = "CanvasUI/GameUIObj/GameUICanvas/LockImageObj";

// Drives the hub from outside: tests send messages by tag, then read the result from object
// visibility, the AC statics and the heard() log. Tests that look for messages clear that log
// first, because setup steps such as enterPlay leave entries of their own.
class UiHubTest : public NavWorld {
protected:
    void send(const char* msg, const engine::Arg& arg = {}) { world.sendToTag("UIController", msg, arg); }
    glm::vec3 cameraPos() const { return camera()->transform().localPosition(); }
    // Reads the path from the icon's Image child, which works while the icon is hidden too; the
    // "hide" case in LockIcon relies on that.
    std::string lockSprite() const {
        return find(std::string(kLock) + "/Image")->getComponent<engine::Image>()->sprite().path;
    }
    engine::Image* flash() const {
        return find("CanvasUI/FadeUICanvas/EscapeFlashImage")->getComponent<engine::Image>();
    }
    // Counts direct children, including a board already marked for destruction, which stays in the
    // tree until a frame has run. Tests that replace boards therefore call world.frames(1) before
    // counting.
    int boardsUnder(const char* parent) const { return int(find(parent)->childCount()); }
    // Enters play at screen 100 and lets the camera arrive.
    void enterPlay() {
        send("StartLoadGame");
        // One second is meant to outlast the camera's move, so tests start from a settled view.
        world.advance(1.0);
    }
};

TEST_F(UiHubTest, DispTitleShowsTheSavedRoomFromTheTitleView) {
    enterPlay();
    ASSERT_EQ(AC::nowScreenNo, 100);
    heard().clear();
    // The counter runs on across tests, so the check compares it with its value just before the
    // message.
    const int released = engine::releaseUnusedResourcesCount();
    send("DispTitle");
    world.frames(1);
    EXPECT_EQ(engine::releaseUnusedResourcesCount(), released + 1);
    EXPECT_EQ(AC::nowScreenNo, 0);
    EXPECT_EQ(find("PanelWall/PanelWallCanvas")->childCount(), 0u);
    EXPECT_TRUE(shown("CanvasUI/TitleUIObj"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj"));
    EXPECT_FALSE(shown("CanvasUI/ClearUIObj"));
    EXPECT_LT(glm::distance(cameraPos(), glm::vec3(0, 5, -20)), 1e-5f) << "row 1";
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), 60.f);
    // The whole list is compared, so an extra, missing or reordered message fails. Repeated names
    // stand for separate deliveries and must stay repeated.
    std::vector<std::string> want = {"ApplicationController:NoSaveGameDataInit",
                                     "ShopController:SetInitRoom",
                                     "Cafe2FController:SetInitRoom",
                                     "Hikidashi7:SetInitProc",
                                     "Hikidashi7:SetInitProc",
                                     "Hikidashi8:SetInitProc",
                                     "TitleUI:SetInitTitle",
                                     "GameController:StopMusic",
                                     "GameController:StopMusic",
                                     "GameController:MoveTitle"};
    std::vector<std::string> got;
    // Creation notices are left out, so the comparison covers the order of the hub's messages and
    // not which objects happened to be built.
    for (auto& h : heardWhat())
        if (h.find(":created") == std::string::npos) got.push_back(h);
    EXPECT_EQ(got, want);
}

TEST_F(UiHubTest, NewGameRebuildsTheRoomAndContinueDoesNot) {
    for (auto [msg, rebuilds, newGame] :
         {std::tuple{"StartNewGame", 1, true}, std::tuple{"StartLoadGame", 0, false}}) {
        SCOPED_TRACE(msg);
        send("DispTitle");
        // Must come after DispTitle, which sends ShopController:SetInitRoom itself. Without the
        // clear, the count would be 2 for a new game and 1 for a loaded one, instead of 1 and 0.
        heard().clear();
        send(msg);
        EXPECT_EQ(AC::onNewGame, newGame);
        EXPECT_EQ(countHeard("ShopController:SetInitRoom"), rebuilds);
        EXPECT_TRUE(wasHeard("ItemController:InitItemProc"));
        EXPECT_TRUE(wasHeard("GameController:GameStart"));
        EXPECT_EQ(AC::nowScreenNo, 100);
        EXPECT_TRUE(shown("CanvasUI/GameUIObj"));
        EXPECT_FALSE(shown("CanvasUI/TitleUIObj"));
    }
}

TEST_F(UiHubTest, DispGamePlayAlwaysStartsCleanAtScreen100) {
    enterPlay();
    // Dirties four things before going back to the title: the screen number, cut-scene mode, the
    // lock icon and the menu controls. The checks below show that none of them survives into the
    // next play.
    go(201);
    send("StartCinema");
    send("DispLockImage", engine::Arg(true));
    send("UnDispMenuButton");
    send("DispTitle");
    send("StartLoadGame");
    EXPECT_EQ(AC::nowScreenNo, 100);
    EXPECT_FALSE(shown(kLock));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameScreenShotCanvas"));
}

TEST_F(UiHubTest, ClearSequenceTimeline) {
    enterPlay();
    heard().clear();
    const double t0 = world.time().time;
    send("DispGameClear");
    // Checked before time moves: the event flag is set and saved as the message is handled, not
    // when the fade ends. Event 0 is the first character of the saved string.
    EXPECT_TRUE(AC::eventInfo[0]);
    EXPECT_EQ(store.getString("EventInfo", "").substr(0, 1), "1");
    EXPECT_TRUE(wasHeard("GameController:MoveGameCler"));

    struct Sample {
        // Seconds since DispGameClear. The alpha bounds are ignored while the flash image is
        // hidden.
        double at;
        bool flashShown;
        float alphaMin, alphaMax;
        bool clearShown;
    };
    // 0.5 s wait, 2.5 s to white, 1.0 s wait, 1.5 s back: 5.5 s in all.
    const Sample samples[] = {
        {0.45, false, 0.f, 0.f, false},  {0.55, true, 0.f, 0.1f, false}, {1.75, true, 0.2f, 0.99f, false},
        {2.95, true, 0.95f, 1.f, false}, {3.05, true, 1.f, 1.f, true},   {3.95, true, 1.f, 1.f, true},
        {4.75, true, 0.2f, 0.99f, true}, {5.45, true, 0.f, 0.1f, true},  {5.55, false, 0.f, 0.f, true},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE("at " + std::to_string(s.at));
        // Advances by what is left to the sample's absolute time, not by the gap between samples,
        // so overshoot from whole frames does not add up over the nine steps.
        world.advance(s.at - (world.time().time - t0));
        EXPECT_EQ(shown("CanvasUI/FadeUICanvas/EscapeFlashImage"), s.flashShown);
        if (s.flashShown) {
            EXPECT_GE(flash()->alpha(), s.alphaMin);
            EXPECT_LE(flash()->alpha(), s.alphaMax);
        }
        EXPECT_EQ(shown("CanvasUI/ClearUIObj"), s.clearShown);
        EXPECT_EQ(shown("CanvasUI/GameUIObj"), !s.clearShown)
            << "the screen stays as it was until full white";
    }
    // The flash image is hidden at the end, but the canvas that holds it stays active.
    EXPECT_TRUE(shown("CanvasUI/FadeUICanvas"));
    EXPECT_EQ(find("PanelWall/PanelWallCanvas")->childCount(), 0u);
    EXPECT_LT(glm::distance(cameraPos(), glm::vec3(0, 9, -9)), 1e-5f) << "row 9";
    // Keeps just the two messages whose order matters here, so other traffic during the sequence
    // cannot break the comparison.
    std::vector<std::string> order;
    for (auto& h : heardWhat())
        if (h == "ClearUI:SetInitClearScreen" || h == "Cafe2FController:SetClearDobutu") order.push_back(h);
    EXPECT_EQ(order,
              (std::vector<std::string>{"ClearUI:SetInitClearScreen", "Cafe2FController:SetClearDobutu"}));
}

TEST_F(UiHubTest, InterstitialGate) {
    find("AdController")->addComponent<UiTestAds>();
    struct Case {
        const char* name;
        bool debugBuild, debugMode, noAds;
        bool shows;
    };
    // One row with all three switches off, then one row for each switch alone, which shows that a
    // single one is enough to block the advert.
    const Case cases[] = {{"adverts on", false, false, false, true},
                          {"debug build", true, false, false, false},
                          {"debug mode", false, true, false, false},
                          {"no adverts", false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three switches are written in each pass, so no case inherits a value from the one
        // before.
        engine::setDebugBuild(c.debugBuild);
        AC::onDebugMode = c.debugMode;
        AC::noAds = c.noAds;
        heard().clear();
        send("DispTitleFromMenu");
        EXPECT_EQ(wasHeard("ShowMovieInterstitialAds"), c.shows);
        // The title must come up whether or not the advert was shown; the gate covers the advert
        // alone.
        EXPECT_TRUE(wasHeard("TitleUI:SetInitTitle"));
        heard().clear();
        send("DispTitle");
        EXPECT_FALSE(wasHeard("ShowMovieInterstitialAds")) << "plain DispTitle never shows one";
    }
    // The build flag is global, so it is left off for the tests that follow.
    engine::setDebugBuild(false);
}

TEST_F(UiHubTest, CutSceneModeAndTheMoveLock) {
    enterPlay();
    // The lock has to be open beforehand, otherwise the check after StartCinema would prove
    // nothing.
    ASSERT_FALSE(AC::onMoveLock);
    heard().clear();
    send("StartCinema");
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICanvas"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameScreenShotCanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/RightButton"));
    EXPECT_TRUE(wasHeard("ItemController:SetActiveItemSlot(false)"));

    // Leaving a cut scene this way brings the controls back but not the ability to move, unlike
    // EndCinema further down.
    send("DispMenu");
    EXPECT_TRUE(AC::onMoveLock) << "DispMenu leaves the lock to the screen";
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICanvas"));

    go(260);  // no arrows: stays locked after arrival
    ASSERT_TRUE(AC::onMoveLock);
    // Starts a cut scene on a screen that was locked already. EndCinema does not restore the
    // earlier lock state; it clears the lock outright.
    send("StartCinema");
    heard().clear();
    send("EndCinema");
    EXPECT_FALSE(AC::onMoveLock) << "EndCinema unlocks even without arrows";
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICinemaCanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUICanvas"));
    EXPECT_TRUE(wasHeard("ItemController:SetActiveItemSlot(true)"));
}

TEST_F(UiHubTest, HintUICoversTheGameAndDropsTheScreensRoutines) {
    enterPlay();
    go(222);  // a forced change after 1.5 s
    send("DispHintUI");
    EXPECT_FALSE(shown("CanvasUI/GameUIObj"));
    EXPECT_FALSE(shown("PanelWall/PanelWallCanvas/Screen222"));
    // Longer than the 1.5 s delay, so a routine still running under the hint screen would have
    // changed the screen by now.
    world.advance(2.0);
    send("UnDispHintUI");
    EXPECT_TRUE(shown("CanvasUI/GameUIObj"));
    EXPECT_TRUE(shown("PanelWall/PanelWallCanvas/Screen222"));
    // Waits past the delay again after the game is back. Still being on 222 shows the routine was
    // dropped, not paused or restarted when the screen reappeared.
    world.advance(2.0);
    EXPECT_EQ(AC::nowScreenNo, 222);
}

TEST_F(UiHubTest, LockIcon) {
    enterPlay();
    engine::AudioSource* sound = find(kLock)->getComponent<engine::AudioSource>();
    struct Case {
        const char* name;
        // Sent in order. The icon's state carries over from case to case, so each list opens with
        // "lock" or "hide" to set a known start.
        std::vector<const char*> msgs;  // "lock", "unlock", "quiet", "hide"
        int soundOn;
        bool wantShown;
        const char* wantSprite;
        bool wantSound;
    };
    // In the lock, unlock, lock case the sound is still expected to play: locking again swaps the
    // sprite but does not stop the unlock sound. Hiding leaves the sprite as it was, so the last
    // case still reads UI/lock.
    const Case cases[] = {
        {"lock shows the closed sprite", {"lock"}, 1, true, "UI/lock", false},
        {"unlock while hidden shows the open sprite", {"hide", "unlock"}, 1, true, "UI/unlock", true},
        {"unlock with sound off is silent", {"lock", "unlock"}, 0, true, "UI/unlock", false},
        {"unlock without sound", {"lock", "quiet"}, 1, true, "UI/unlock", false},
        {"open stays open until the next lock", {"lock", "unlock", "lock"}, 1, true, "UI/lock", true},
        {"hide", {"lock", "hide"}, 1, false, "UI/lock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Silences what an earlier case started; otherwise isPlaying() could report the previous
        // unlock.
        sound->stop();
        AC::soundOn = c.soundOn;
        AC::effectVolume = 0.25f;
        for (const char* m : c.msgs) {
            std::string s = m;
            if (s == "lock") send("DispLockImage", engine::Arg(true));
            if (s == "hide") send("DispLockImage", engine::Arg(false));
            if (s == "unlock") send("UnlockLockImage");
            if (s == "quiet") send("UnlockLockImageNoSound");
        }
        EXPECT_EQ(shown(kLock), c.wantShown);
        EXPECT_EQ(lockSprite(), c.wantSprite);
        EXPECT_EQ(sound->isPlaying(), c.wantSound);
        if (c.wantSound) {
            // The source takes its volume from AC::effectVolume, checked just where a sound was
            // expected to start.
            EXPECT_FLOAT_EQ(sound->volume(), 0.25f);
        }
    }
    go(201);
    EXPECT_FALSE(shown(kLock)) << "a screen change hides the icon";
}

TEST_F(UiHubTest, GameScreenLayoutByAspect) {
    struct Case {
        const char* name;
        // Points at the static that selects the layout; null for the row where no aspect flag is
        // set and everything keeps the fixture's position.
        bool* flag;
        glm::ivec2 screen;
        glm::vec2 menuButton, hintButton, menuObj, lock, moveButtons, items;
        bool placesButtons, placesGroups;  // which positions the layout writes (scaled with the canvas)
        bool menuPulledIn = false;         // the place would leave the screen: kEdgeMargin inside it
    };
    // The fixture's own positions.
    const glm::vec2 mb{-300, 600}, hb{300, 600}, mo{0, 0}, lk{0, 500}, mv{0, -500}, it{0, -600};
    const glm::ivec2 tall{1080, 1920};
    // The two wide classes move the menu and hint buttons and leave the groups alone. The two tall
    // ones do the reverse, moving the menu group, lock icon, arrows and item bar.
    const Case cases[] = {
        {"3:4", &AC::onAspect34, {1536, 2048}, {-310, 0}, {210, 0}, mo, lk, mv, it, true, false},
        {"41:59", &AC::onAspect4159, {1668, 2388}, {-310, 0}, {210, 0}, mo, lk, mv, it, true, false, true},
        {"9:19", &AC::onAspect919, tall, mb, hb, {0, 468}, {0, 468}, {0, -320}, {0, -428}, false, true},
        {"1:2", &AC::onAspect12, tall, mb, hb, {0, 468}, {0, 468}, {0, -320}, {0, -428}, false, true},
        {"other", nullptr, tall, mb, hb, mo, lk, mv, it, false, false},
    };
    auto pos = [this](const char* p) {
        return glm::vec2(find(std::string("CanvasUI/GameUIObj/") + p)->transform().localPosition());
    };
    // No scaler: the layout's own units; a 1080 x 1920 canvas (the game's) draws them twice as large,
    // so a tall screen's arrows and item bar stay near the bottom edge. The canvas keeps the
    // reference height, as the game's does on wide screens, so a 41:59 one is 1341 units wide:
    // too narrow for the menu button's 3:4 place at twice the size.
    for (float referenceHeight : {0.f, 1920.f}) {
        // The layout's numbers are in units of a 960-high canvas, so a reference height of 1920
        // gives k = 2: the tall lock position (0, 468) is expected at (0, 936).
        const float k = referenceHeight > 0.f ? referenceHeight / 960.f : 1.f;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at reference height " + std::to_string(referenceHeight));
            // Rebuilds the fixture for each case, since the layout writes positions into the scene
            // and the aspect flags are static. The screen size, scaler and flag are set after
            // SetUp, so they apply to the new scene.
            TearDown();
            SetUp();
            engine::setScreenSize(c.screen);
            if (referenceHeight > 0.f) {
                auto* scaler = find("CanvasUI")->addComponent<engine::CanvasScaler>();
                // Keeps the 9:16 shape: 1920 high gives 1080 wide. Matching fully on height makes
                // the canvas width follow the screen's shape.
                scaler->setReferenceResolution({referenceHeight * 9.f / 16.f, referenceHeight});
                scaler->setMatchWidthOrHeight(1.f);
            }
            if (c.flag) *c.flag = true;
            send("StartLoadGame");
            send("StartLoadGame");  // absolute positions: repeating changes nothing
            // Just the positions the layout writes are scaled. In the 9:19 row kb stays 1 and kg
            // becomes 2, so the buttons are compared with the fixture's own values.
            const float kb = c.placesButtons ? k : 1.f, kg = c.placesGroups ? k : 1.f;
            if (c.menuPulledIn && referenceHeight > 0.f) {
                engine::SceneObject* menu = find("CanvasUI/GameUIObj/GameUICanvas/MenuObj/MenuButton");
                // For 1668x2388 this is 2388 / 1920, about 1.24 pixels per unit. The 1341 units
                // reach about 670 to each side of the centre, and the doubled place is at -620, so
                // the button's left part would stick out.
                const float unit = float(c.screen.y) / referenceHeight;  // pixels per canvas unit
                // Compares the left edge in pixels, with a tolerance of one canvas unit. The
                // pull-in is horizontal, so y keeps the layout's 0.
                EXPECT_NEAR(engine::screenRectOf(menu).min.x, kEdgeMargin * unit, unit);
                EXPECT_EQ(pos("GameUICanvas/MenuObj/MenuButton").y, 0.f);
            } else {
                EXPECT_EQ(pos("GameUICanvas/MenuObj/MenuButton"), c.menuButton * kb);
            }
            // The hint button is not pulled in: at twice the size it sits at 420, well inside the
            // 41:59 canvas.
            EXPECT_EQ(pos("GameUICanvas/MenuObj/HintButton"), c.hintButton * kb);
            EXPECT_EQ(pos("GameUICanvas/MenuObj"), c.menuObj * kg);
            EXPECT_EQ(pos("GameUICanvas/LockImageObj"), c.lock * kg);
            EXPECT_EQ(pos("GameUIMoveButtonCanvas/MoveButtonObj"), c.moveButtons * kg);
            EXPECT_EQ(pos("GameUIItemCanvas/ItemObj"), c.items * kg);
        }
    }
}

// --- boards --------------------------------------------------------------------------

TEST_F(UiHubTest, HintBoardOnceAndTheAnswerBoardClosesItFirst) {
    send("DispHintBoard");
    send("DispHintBoard");
    EXPECT_EQ(world.findAllWithTag("HintBoard").size(), 1u);
    // Clears the creation entry of the hint board, so the list below holds what the answer board
    // request caused, with the close first and the creation second.
    heard().clear();
    send("DispAnswerBoard");
    std::vector<std::string> want = {"HintBoard:CloseProc", "AnswerBoard:created"};
    EXPECT_EQ(heardWhat(), want);
    send("DispAnswerBoard");
    EXPECT_EQ(world.findAllWithTag("AnswerBoard").size(), 1u);
    EXPECT_EQ(find("CanvasUI/PanelCanvas/AnswerBoard")->transform().localPosition(), glm::vec3(0));
}

TEST_F(UiHubTest, OneAdvertWaitingBoardAtATime) {
    send("DispLoadAdsAdsBoardAdLoading", engine::Arg(1));
    // A second request of the same kind still delivers its own argument, while the number of
    // boards stays at one.
    send("DispLoadAdsAdsBoardAdLoading", engine::Arg(2));
    world.frames(1);
    EXPECT_EQ(boardsUnder("CanvasUI/PanelCanvas"), 1);
    EXPECT_EQ(countHeard("Untagged:DispMessageAdLoading(1)"), 1);
    EXPECT_EQ(countHeard("Untagged:DispMessageAdLoading(2)"), 1);
    // The limit holds across kinds too: loading, not-connected and failed messages share the one
    // board place. The frame that follows lets a board marked for destruction leave before the
    // count.
    send("DispLoadAdsAdsBoardNotConnect", engine::Arg(3));
    send("DispLoadAdsAdsBoardFailToLoad", engine::Arg(2));
    world.frames(1);
    EXPECT_EQ(boardsUnder("CanvasUI/PanelCanvas"), 1);
    EXPECT_TRUE(wasHeard("Untagged:DispMessageNotConnect(3)"));
    EXPECT_TRUE(wasHeard("Untagged:DispMessageFailToLoad(2)"));
}

TEST_F(UiHubTest, BoardsWithoutAGuardOpenTwiceAndAMissingTemplateIsLogged) {
    send("DispMenuBoard");
    send("DispMenuBoard");
    EXPECT_EQ(boardsUnder("CanvasUI/PanelCanvas"), 2);
    engine::Log::clear();
    // The fixture has no template for this board. The request must log its own name and leave the
    // two open boards as they are, without creating a third.
    send("DispSoundBoard");
    EXPECT_TRUE(engine::Log::contains("DispSoundBoard"));
    EXPECT_EQ(boardsUnder("CanvasUI/PanelCanvas"), 2);
}

TEST_F(UiHubTest, ZoomBoardReplacesTheOpenOneAndGetsItsArgument) {
    // Declared inside the test, so the hub cannot name the type. It can do no more than hand the
    // Arg on to the board.
    struct Info {
        int itemNo, type;
    };
    find("Room/ItemCameraGrp")->setActive(true);
    send("DispZoomItemBoard", engine::Arg(Info{3, 0}));
    ASSERT_EQ(boardsUnder("CanvasUI/ItemCanvas"), 1);
    // Switched on again so that the hidden state checked below comes from the second request and
    // not from the first.
    find("Room/ItemCameraGrp")->setActive(true);
    heard().clear();
    send("DispZoomItemBoard", engine::Arg(Info{4, 1}));
    EXPECT_FALSE(shown("Room/ItemCameraGrp"));
    // Checked before a frame runs: the old board is still child 0 but already marked for
    // destruction, with the new one created beside it.
    EXPECT_TRUE(find("CanvasUI/ItemCanvas")->child(0)->pendingDestroy());
    ASSERT_EQ(heard().size(), 2u);
    EXPECT_EQ(heard()[0].what, "ZoomBoard:created");
    // rfind with position 0 is a prefix test, so it checks the receiver and message name but not
    // how the record is printed after the bracket. The creation entry comes first because the
    // board must exist to receive DispItem.
    EXPECT_EQ(heard()[1].what.rfind("ZoomItemBoard:DispItem(", 0), 0u) << "the record goes on unchanged";
    world.frames(1);
    EXPECT_EQ(boardsUnder("CanvasUI/ItemCanvas"), 1);
    // The tablet board shares the parent and the replacement rule, so it pushes out the item board
    // instead of joining it.
    send("DispZoomTabletBoard");
    world.frames(1);
    EXPECT_EQ(boardsUnder("CanvasUI/ItemCanvas"), 1);
}

TEST_F(UiHubTest, DebugOverlayIsStretchedOverTheCanvas) {
    send("DispDebugUI");
    engine::SceneObject* c = find("CanvasUI/DebugUI/DebugUICanvas");
    ASSERT_NE(c, nullptr);
    // Anchors at (0, 0) and (1, 1) with zero sizeDelta and zero offset make the rectangle equal to
    // its parent's, whatever the canvas size. Other values would leave the overlay short of an
    // edge or hanging over it.
    const engine::RectData& r = *c->transform().rectDataIf();
    EXPECT_EQ(r.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(r.anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(r.sizeDelta, glm::vec2(0, 0));
    EXPECT_EQ(r.anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(r.pivot, glm::vec2(0.5f, 0.5f));
}

TEST_F(UiHubTest, ZoomBoardModeHidesTheWidgetsAndTheControls) {
    enterPlay();
    go(240);
    // Opened by hand, so the later check shows that zoom-board mode hides the arrows without
    // touching the move lock, unlike StartCinema.
    AC::onMoveLock = false;
    send("UnDispMenuButtonForZoomBoard");
    EXPECT_FALSE(shown("PanelWall/PanelWallCanvas/Screen240/Widget"));
    EXPECT_FALSE(shown("PanelWall/PanelWallCanvas/Screen240/Widget2"));
    // Widgets are hidden among the screen's direct children; one nested in a group keeps its own
    // flag. activeSelf reads that flag without regard to the parents.
    EXPECT_TRUE(find("PanelWall/PanelWallCanvas/Screen240/Group/NestedWidget")->activeSelf());
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUICanvas"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas"));
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameScreenShotCanvas"));
    EXPECT_FALSE(AC::onMoveLock);
    send("DispMenuButtonForZoomBoard");
    EXPECT_TRUE(shown("PanelWall/PanelWallCanvas/Screen240/Widget"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas"));
    EXPECT_TRUE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/BackButton"))
        << "the arrows keep their own state";
    // The mode switches the arrows' canvas and not the single buttons, so Back returns visible and
    // Left stays hidden, as screen 240 had set them.
    EXPECT_FALSE(shown("CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/LeftButton"));
}

}  // namespace
}  // namespace kissa::testing
