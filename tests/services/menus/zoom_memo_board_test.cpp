// The memo and book close-ups, brought up over a screen with a lock as the scene content would.
#include "services/menus/zoom_memo_board.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// The lock sits on screen 415, the number the test sends to PanelWall to bring that screen up.
constexpr const char* kLock = "PanelWall/PanelWallCanvas/Screen415/UnitShikakeButtonOshi3";
const char* const kGameParts[] = {"CanvasUI/GameUIObj/GameUICanvas",
                                  "CanvasUI/GameUIObj/GameUIMoveButtonCanvas",
                                  "CanvasUI/GameUIObj/GameScreenShotCanvas"};

// A whole game is started per case, so the event flag, the sounds and the hidden objects of one
// case cannot leak into the next.
TEST(ZoomMemoBoardTest, ABoardHidesTheGameScreenAndTheLocksUntilItCloses) {
    struct Case {
        const char* name;
        const char* board;
        bool onEvent;
        bool alreadySet;
        const char* sound;
        bool records;
    };
    // A step is recorded just when the memo asks for it and the event is not set yet, so the
    // second case must play its sound but write nothing.
    const Case cases[] = {
        {"a memo that records its step", "ZoomMemoBoard", true, false, "Sound/Se/OpenMemoSound", true},
        {"a memo whose step is already set", "ZoomMemoBoard", true, true, "Sound/Se/OpenMemoSound", false},
        {"a memo that records nothing", "ZoomMemoBoard", false, false, "Sound/Se/OpenMemoSound", false},
        {"a book page", "ZoomBookBoard", false, false, "Sound/Se/BookTurnPageSound", false},
    };
    constexpr int kEvent = 57;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInProcess game;
        game.play();
        game.send("PanelWall", "OnScreenButton", engine::Arg(415));
        game.world.advance(1.0);
        // The lock must be visible first, or finding it hidden later would prove nothing.
        ASSERT_TRUE(game.shown(kLock)) << game.logText();
        // The event is set before the journal is cleared, so this write is not counted as one made
        // by the board.
        if (c.alreadySet) AC::SaveEventInfoProc(kEvent);
        game.store.clearJournal();
        // Opening the screen may already have played sounds, so the check is on the increase, not
        // on the total.
        const int sounds = game.plays(c.sound);

        // The content brings the board up: made while its holder is hidden, it opens when shown.
        engine::SceneObject* holder = game.world.createObject("Holder", game.find("CanvasUI/ItemCanvas"));
        holder->setActive(false);
        engine::SceneObject* board =
            engine::resources().instantiate(std::string("UI/Boards/") + c.board, holder);
        ASSERT_NE(board, nullptr) << game.logText();
        // The fields are filled in while the holder is still hidden, because the board reads them
        // as it opens. A board without this component, as a book page may be, skips the step.
        if (auto* memo = board->getComponent<ZoomMemoBoard>()) {
            memo->m_OnEvent = c.onEvent;
            memo->m_EventNo = kEvent;
        }
        holder->setActive(true);
        const std::string path = std::string("CanvasUI/ItemCanvas/Holder/") + c.board;

        EXPECT_EQ(game.plays(c.sound), sounds + 1);
        EXPECT_TRUE(AC::eventInfo[kEvent] == (c.records || c.alreadySet));
        // One write and nothing left unflushed: a recorded step is already saved when the board
        // appears.
        EXPECT_EQ(game.store.writes("EventInfo"), c.records ? 1 : 0);
        EXPECT_EQ(game.store.writesSinceFlush(), 0);
        EXPECT_FALSE(game.find(kLock)->activeSelf());
        for (const char* part : kGameParts) EXPECT_FALSE(game.shown(part)) << part;

        game.world.frames(1);
        const int taps = game.plays(GameInProcess::kSystemTapSound);
        // The second tap falls while the board is still closing. The tap sound may rise by one in
        // total, which shows that this tap was ignored.
        game.tap(path + "/CloseButton");
        game.tap(path + "/CloseButton");
        EXPECT_TRUE(game.shown(path)) << "until the punch ends";
        game.world.advance(0.25);
        // The board is removed, not just hidden, so the lookup finds nothing.
        EXPECT_EQ(game.find(path), nullptr);
        EXPECT_TRUE(game.shown(kLock));
        for (const char* part : kGameParts) EXPECT_TRUE(game.shown(part)) << part;
        EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 1);
    }
}

}  // namespace
}  // namespace kissa::testing
