// Into play from the title: the buttons a saved game allows, the swap, a new game (directly or
// through the confirmation board) and continuing, with the store keys each writes.
#include <gtest/gtest.h>

#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;
using Key = Const::SaveKey;

const std::string kButtons = GameInProcess::kTitleButtons;
const std::string kBoard = std::string(GameInProcess::kBoards) + "NewGameKakuninBoard";

// An earlier run's store: settings, photos and a debug snapshot beside the progress of a game.
void EarlierRun(engine::KeyValueStore& s, bool saved) {
    s.setInt(Key::SoundOn, 0);
    s.setFloat(Key::MusicVolume, 0.25f);
    s.setInt(Key::Language, Const::Language::ENGLISH);
    s.setString("ThumbnailInfo", "1122");
    s.setString(Key::SaveEventInfo, std::string(150, '1'));
    std::string events(150, '0');
    events[1] = events[2] = events[3] = '1';
    s.setString(Key::EventInfo, events);
    std::string items(50, '0');
    items[1] = '1';
    s.setString(Key::ItemInfo, items);
    s.setInt(Key::Item[0], 1);
    s.setString(Key::HintInfo, events);
    s.setInt(Key::CoinCount, 2);
    if (saved) s.setInt(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
}

GameSetup WithEarlierRun(bool saved) {
    GameSetup setup;
    setup.saved = [saved](engine::KeyValueStore& s) { EarlierRun(s, saved); };
    setup.adverts = true;  // without adverts every photo slot opens at start, rewriting "ThumbnailInfo"
    return setup;
}

// What a new game must leave: "SaveGameOn" 1, no progress of the earlier game, everything else kept.
void ExpectNewGameStore(const GameInProcess& game) {
    EXPECT_EQ(game.store.getInt(Key::SaveGameOn), Const::SaveGame::DATA_ARI);
    for (const std::string& key : {Key::HintInfo, Key::CoinCount, Key::Item[0]})
        EXPECT_FALSE(game.store.hasKey(key)) << key;
    // Entering play may write the (now empty) flags and items again.
    for (auto [key, empty] :
         {std::pair{Key::EventInfo, std::string(150, '0')}, std::pair{Key::ItemInfo, std::string(50, '0')}})
        EXPECT_EQ(game.store.getString(key, empty), empty) << key;
    EXPECT_EQ(game.store.getInt(Key::SoundOn, -1), 0);
    EXPECT_EQ(game.store.getFloat(Key::MusicVolume), 0.25f);
    EXPECT_EQ(game.store.getString("ThumbnailInfo"), "1122");
    EXPECT_EQ(game.store.getString(Key::SaveEventInfo), std::string(150, '1'));
    EXPECT_EQ(game.store.writesSinceFlush(), 0);
    EXPECT_TRUE(AC::onNewGame);
    EXPECT_FALSE(AC::eventInfo[1]);
}

TEST(NewGameTest, WithoutASavedGameTheStartButtonStartsANewGameAtOnce) {
    GameInProcess game(WithEarlierRun(false));
    EXPECT_TRUE(game.shown(kButtons + "StartButton"));
    EXPECT_FALSE(game.shown(kButtons + "LoadButton"));
    EXPECT_FALSE(game.shown(kButtons + "MoveButtonObject"));
    const int taps = game.plays(GameInProcess::kTapSound);
    const auto before = game.storeContents();

    game.tap(kButtons + "StartButton");
    game.tap(kButtons + "StartButton");  // during the punch: ignored
    game.world.advance(0.1);
    EXPECT_EQ(game.storeContents(), before) << "nothing happens before the punch ends";
    EXPECT_EQ(AC::nowScreenNo, 0);
    game.world.advance(1.2);
    EXPECT_EQ(game.plays(GameInProcess::kTapSound), taps + 1);
    EXPECT_EQ(game.find(kBoard), nullptr) << "no confirmation without a saved game";
    ExpectNewGameStore(game);
    EXPECT_EQ(AC::nowScreenNo, 100);
}

TEST(NewGameTest, ContinueResumesTheSavedGameAndChangesNoKey) {
    GameInProcess game(WithEarlierRun(true));
    EXPECT_FALSE(game.shown(kButtons + "StartButton"));
    EXPECT_TRUE(game.shown(kButtons + "LoadButton"));
    EXPECT_TRUE(game.shown(kButtons + "MoveButtonObject"));
    const auto before = game.storeContents();

    game.tap(kButtons + "LoadButton");
    game.world.advance(1.2);
    EXPECT_EQ(AC::nowScreenNo, 100);
    EXPECT_FALSE(AC::onNewGame);
    EXPECT_TRUE(AC::eventInfo[1] && AC::eventInfo[3]);
    EXPECT_EQ(game.storeContents(), before);
}

TEST(NewGameTest, TheSwapTradesContinueForStartUntilTheTitleShowsAgain) {
    GameInProcess game(WithEarlierRun(true));
    const int taps = game.plays(GameInProcess::kSystemTapSound);
    for (bool start : {true, false, true}) {  // every tap acts: no busy flag, no punch
        game.tap(kButtons + "MoveButtonObject");
        EXPECT_EQ(game.shown(kButtons + "StartButton"), start);
        EXPECT_EQ(game.shown(kButtons + "LoadButton"), !start);
        EXPECT_TRUE(game.shown(kButtons + "MoveButtonObject"));
    }
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 3);
    game.play();
    game.send("UIController", "DispTitle");
    game.world.frames(1);
    EXPECT_FALSE(game.shown(kButtons + "StartButton"));
    EXPECT_TRUE(game.shown(kButtons + "LoadButton"));
}

TEST(NewGameTest, TheConfirmationsCloseKeepsTheSavedGameAndItsOkStartsANewOne) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "close");
        GameInProcess game(WithEarlierRun(true));
        game.tap(kButtons + "MoveButtonObject");
        game.tap(kButtons + "StartButton");
        game.world.advance(0.25);
        ASSERT_TRUE(game.shown(kBoard)) << game.logText();
        const auto before = game.storeContents();
        const int taps = game.plays(GameInProcess::kTapSound),
                  systemTaps = game.plays(GameInProcess::kSystemTapSound);

        game.tap(kBoard + (ok ? "/CheckButton" : "/CloseButton"));
        game.tap(kBoard + (ok ? "/CheckButton" : "/CloseButton"));  // during the punch: ignored
        EXPECT_TRUE(game.shown(kBoard)) << "until the punch ends";
        game.world.advance(0.25);
        EXPECT_EQ(game.find(kBoard), nullptr);
        EXPECT_EQ(game.plays(GameInProcess::kTapSound), taps + (ok ? 1 : 0));
        EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), systemTaps + (ok ? 0 : 1));
        if (!ok) {
            EXPECT_EQ(game.storeContents(), before);
            EXPECT_EQ(AC::nowScreenNo, 0);
            EXPECT_TRUE(AC::eventInfo[1]);
            continue;
        }
        game.world.advance(1.0);
        ExpectNewGameStore(game);
        EXPECT_EQ(AC::nowScreenNo, 100);
    }
}

// Two confirmations open at once would let the second one delete the game the first one began:
// the board covers the title, and the UI hub opens no second one beside it.
TEST(NewGameTest, TheConfirmationCoversTheTitleAndComesOnce) {
    GameInProcess game(WithEarlierRun(true));
    auto boards = [&game] {
        int n = 0;
        engine::SceneObject* canvas = game.find("CanvasUI/PanelCanvas");
        for (size_t i = 0; i < canvas->childCount(); ++i)
            n += canvas->child(i)->name() == "NewGameKakuninBoard";
        return n;
    };
    game.tap(kButtons + "MoveButtonObject");
    game.tap(kButtons + "StartButton");
    game.world.advance(0.25);
    ASSERT_EQ(boards(), 1);

    for (const char* below : {"StartButton", "MoveButtonObject"}) {
        game.tap(kButtons + below);
        EXPECT_EQ(game.world.service<engine::UiInput>().lastHit().rfind(kBoard, 0), 0u)
            << below << " took a tap through the board: " << game.world.service<engine::UiInput>().lastHit();
    }
    game.world.advance(0.25);
    game.send("UIController", "DispNewGameKakuninBoard");
    game.world.frames(1);
    EXPECT_EQ(boards(), 1);

    game.tap(kBoard + "/CheckButton");
    game.world.advance(1.3);
    ASSERT_EQ(AC::nowScreenNo, 100);
    AC::SaveEventInfoProc(4);  // the new game moves on
    game.world.advance(1.0);
    EXPECT_EQ(boards(), 0);
    EXPECT_TRUE(AC::eventInfo[4]);
    EXPECT_EQ(game.store.getString(Key::EventInfo)[4], '1');
    EXPECT_EQ(game.store.getInt(Key::SaveGameOn), Const::SaveGame::DATA_ARI);
}

}  // namespace
}  // namespace kissa::testing
