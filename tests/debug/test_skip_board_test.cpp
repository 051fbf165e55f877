// The stage-skip board in the game: its pages and labels, closing it, and what a skip does
// around the saved game (the saved game itself is checked stage by stage in stage_skip_test).
#include "debug/test_skip_board.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/debug/game_world.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

constexpr const char* kBoard = "CanvasUI/PanelCanvas/TestSkipBoard";
constexpr const char* kTapSound = "Sound/Se/TapSystemButtonSound";

class TestSkipBoardTest : public GameWorld {
protected:
    // The ASSERT returns from open() alone, so if the board fails to appear the calling test still
    // runs on and reports its own failures too.
    void open() {
        send("UIController", "DispTestSkipBoard");
        world.frames(1);
        ASSERT_TRUE(shown(kBoard)) << logText();
    }
    // Page one holds buttons 1 to 32 and page two the rest, so button(33) ends in
    // /P2Obj/SkipButton33.
    std::string button(int k) const {
        return std::string(kBoard) + (k <= 32 ? "/P1Obj" : "/P2Obj") + "/SkipButton" + std::to_string(k);
    }
    std::string label(int k) const { return get<engine::Text>(button(k) + "/Text")->text(); }
};

TEST_F(TestSkipBoardTest, TwoPagesOfLabelledButtons) {
    open();
    EXPECT_TRUE(shown(std::string(kBoard) + "/P1Obj"));
    EXPECT_FALSE(shown(std::string(kBoard) + "/P2Obj"));
    EXPECT_EQ(label(1), "図形入力\n金平糖");
    EXPECT_EQ(label(28), "コイン①～④\nを取得");
    EXPECT_EQ(label(32), "順番押し\nてんとう虫");
    for (int k = 1; k <= 32; ++k) EXPECT_TRUE(shown(button(k))) << k;

    tap(std::string(kBoard) + "/P1Obj/NextButton");
    EXPECT_FALSE(shown(std::string(kBoard) + "/P1Obj"));
    EXPECT_TRUE(shown(button(33)));
    EXPECT_EQ(label(33), "全クリア");
    // Buttons 34 to 64 must exist but be inactive; find() gives null for a missing one, and this
    // line would then crash.
    for (int k = 34; k <= 64; ++k) EXPECT_FALSE(find(button(k))->activeSelf()) << k;

    tap(std::string(kBoard) + "/P2Obj/BackButton");
    EXPECT_TRUE(shown(button(1)));
    EXPECT_FALSE(shown(button(33)));
}

TEST_F(TestSkipBoardTest, CloseTwiceQuicklyClosesOnceAndKeepsTheGame) {
    play();
    const auto before = storeContents();
    // Counted after play(), so sounds made while starting the game do not enter the comparison.
    const int taps = plays(kTapSound);
    open();
    tap(std::string(kBoard) + "/CloseButton");
    tap(std::string(kBoard) + "/CloseButton");
    // The first tap sounds and starts the closing punch; the second lands during it and must be
    // ignored.
    EXPECT_EQ(plays(kTapSound), taps + 1);
    EXPECT_TRUE(shown(kBoard)) << "until the punch ends";
    world.advance(0.25);
    EXPECT_EQ(find(kBoard), nullptr);
    EXPECT_EQ(storeContents(), before);
    EXPECT_EQ(AC::nowScreenNo, 100);
}

TEST_F(TestSkipBoardTest, ASkipIsSilentAndEndsOnTheTitleWithoutTheBoard) {
    play();
    const int taps = plays(kTapSound);
    open();
    tap(button(5));
    EXPECT_EQ(plays(kTapSound), taps);
    EXPECT_EQ(find(kBoard), nullptr);
    EXPECT_EQ(AC::nowScreenNo, 0);
    EXPECT_TRUE(shown("CanvasUI/TitleUIObj"));
    EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_ARI);
    // Flag 13 set with flag 14 clear pins the progress from both sides: too short a skip fails the
    // first half, too long a one the second.
    EXPECT_TRUE(AC::eventInfo[13] && !AC::eventInfo[14]);
    // Nothing is left waiting for a flush, so the skipped-to game is not held back until some
    // later save.
    EXPECT_EQ(store.writesSinceFlush(), 0);
}

// A hidden button's handler, if content ever bound one, gives what the last button gives.
TEST_F(TestSkipBoardTest, ButtonsPastTheLastStageGiveTheLastStage) {
    std::map<std::string, std::string> last;
    for (const char* msg : {"OnSkipButton33", "OnSkipButton64"}) {
        SCOPED_TRACE(msg);
        open();
        // Sent straight to the board because button 64 is hidden and a tap needs a visible target.
        // The second round also starts from the first round's saved game, so equal contents show
        // that the result does not depend on what was saved before.
        world.sendMessage(find(kBoard), msg);
        world.frames(1);
        if (last.empty()) {
            last = storeContents();
        } else {
            EXPECT_EQ(storeContents(), last);
        }
    }
}

}  // namespace
}  // namespace kissa::testing
