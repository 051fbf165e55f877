// The progress snapshot: save and load through the debug button group, what the load leaves in
// memory and in the live keys, and damaged or missing snapshot values.
#include "debug/progress_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state/const.h"
#include "rooms/story_stages.h"
#include "tests/debug/debug_button_group.h"
#include "tests/debug/game_world.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;
using Key = Const::SaveKey;
using I = Const::Item;

// Everything the snapshot keeps.
struct Progress {
    // live() fills these members by position, so their order has to match its list, and the array
    // sizes have to match those in ApplicationController.
    std::array<bool, 150> events{}, hints{}, answers{};
    std::array<int, 50> items{};
    std::array<int, 20> bar = StoryProgress::emptyBar();
    int cream = 0, fruitsOut = 0, fruitsIn = 0, coins = 0, tenbin = 0;
    // Compares every member, so a part added to the struct is checked by the tests at once,
    // provided live() and makeLive() carry it too.
    bool operator==(const Progress&) const = default;

    static Progress live() {
        // The last five values are all plain ints: two of them swapped here would still compile
        // and would mix up the parts without a warning.
        return {AC::eventInfo, AC::hintInfo,       AC::answerInfo,        AC::itemInfo,
                AC::itemTBL,   AC::cakeCreamType,  AC::cakeFruitsOutType, AC::cakeFruitsInType,
                AC::coinCount, AC::tenbinCoinCount};
    }
    // Sets memory only. The live keys keep their old values until something saves them.
    void makeLive() const {
        AC::eventInfo = events;
        AC::hintInfo = hints;
        AC::answerInfo = answers;
        AC::itemInfo = items;
        AC::itemTBL = bar;
        AC::cakeCreamType = cream;
        AC::cakeFruitsOutType = fruitsOut;
        AC::cakeFruitsInType = fruitsIn;
        AC::coinCount = coins;
        AC::tenbinCoinCount = tenbin;
    }
};

// Mid-game, after the cat was served: every part of the snapshot holds something.
Progress midGame() {
    // The story stage supplies the events, the items and the bar. The hints, answers, cake and
    // coins are added by hand, so that a part the snapshot lost would show up as a difference from
    // the defaults.
    const StoryProgress s = ProgressAfterStage(25);
    Progress p;
    p.events = s.events;
    p.items = s.items;
    p.items[I::CAKE] = Const::ItemInfo::SELECT_ITEM;
    p.bar = s.bar;
    // Index 4 is the fifth slot, which the keys, counted from 1, call "SaveItem5". The damage
    // cases aim at this slot, so it must not be empty here.
    p.bar[4] = I::CAKE;  // slot 5
    for (int e : {1, 4, 7, 52}) p.hints[size_t(e)] = true;
    p.answers[52] = true;
    p.cream = Const::CakeCreamType::NAMA_CREAM;
    p.fruitsOut = Const::CakeFruitsType::ICHIGO;
    p.fruitsIn = Const::CakeFruitsType::KIWI;
    p.coins = 3;
    p.tenbin = 2;
    return p;
}

class ProgressSnapshotTest : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        play();
    }
    // A tap on one of the group's buttons on a freshly opened menu.
    void tapGroupButton(const char* button) {
        // Opening the menu also sets MenuBoardStandIn::destroyed back to 0, so the count of 1 in
        // expectBackOnTheTitle() belongs to this tap alone.
        const std::string group = OpenMenuWithDebugGroup(world);
        world.frames(1);
        tap(group + "/" + button);
    }
    // What the next start-up reads from the live keys.
    Progress loadedFromLiveKeys() {
        // LoadSavedState() overwrites the state in memory, so the progress is set aside first and
        // put back afterwards. The caller can then compare memory and live keys in either order.
        const Progress keep = Progress::live();
        AC::LoadSavedState(AC::versionNo, AC::buildNo);
        const Progress loaded = Progress::live();
        keep.makeLive();
        return loaded;
    }
    std::map<std::string, std::string> snapshotKeys() const {
        std::map<std::string, std::string> out;
        // The snapshot keys share the prefix "Save". SaveGameOn has it too but is a live key, so
        // it is left out.
        for (const auto& [key, value] : storeContents())
            if (key.rfind("Save", 0) == 0 && key != Key::SaveGameOn) out[key] = value;
        return out;
    }
    // The load has shown the title and closed the menu board.
    void expectBackOnTheTitle() {
        EXPECT_EQ(AC::nowScreenNo, 0);
        EXPECT_TRUE(shown("CanvasUI/TitleUIObj"));
        EXPECT_EQ(MenuBoardStandIn::destroyed, 1);
        EXPECT_EQ(find("CanvasUI/PanelCanvas/MenuBoard"), nullptr);
    }
};

TEST_F(ProgressSnapshotTest, SaveThenLoadBringsTheProgressBack) {
    struct Case {
        const char* name;
        std::function<void()> between;
        int saveGameOn;  // after the load: whatever it was before it
    };
    const Case cases[] = {
        {"play on",
         [] {
             // Events, items and the bar slot are changed in memory and also saved, while the
             // hint, the cream and the coins change in memory only. The load has to undo both
             // kinds.
             AC::SaveEventInfoProc(113);
             AC::itemInfo[I::CAKE] = Const::ItemInfo::DELETE_ITEM;
             AC::itemTBL[4] = AC::EMPTY_SLOT;
             AC::SaveItemInfoProc();
             AC::SaveItemTBLProc(4);
             AC::hintInfo[113] = true;
             AC::cakeCreamType = Const::CakeCreamType::CHOCO_CREAM;
             AC::coinCount = 4;
         },
         Const::SaveGame::DATA_ARI},
        {"a new game", [] { AC::DeleteDataProc(); }, Const::SaveGame::DATA_NASHI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Progress saved = midGame();
        saved.makeLive();
        AC::saveGameOn = Const::SaveGame::DATA_ARI;
        // Set in memory and in the store alike, so that after a new game the missing key is the
        // work of DeleteDataProc() and not of the setup.
        store.setInt(Key::SaveGameOn, AC::saveGameOn);
        // The play count runs on from case to case, so each round measures from its own start: one
        // more after the save, two more after the load.
        const int taps = plays("Sound/Se/TapSystemButtonSound");
        tapGroupButton("DebugSaveButton");
        EXPECT_EQ(plays("Sound/Se/TapSystemButtonSound"), taps + 1);
        EXPECT_EQ(AC::nowScreenNo, 100) << "the game goes on";
        EXPECT_EQ(store.getString(Key::SaveItemInfo), AC::ItemInfoString());
        EXPECT_EQ(store.getInt(Key::SaveItem[4]), I::CAKE);
        EXPECT_EQ(store.writesSinceFlush(), 0);
        // Saving leaves the menu open. The next menu is created under the same path, so the old
        // one has to be gone before anything is looked up there.
        world.destroy(find("CanvasUI/PanelCanvas/MenuBoard"));
        world.frames(1);

        c.between();
        // Taken after the play in between, so the comparison below covers the load alone. That a
        // new game spares the snapshot shows in the progress coming back at all.
        const auto snapshot = snapshotKeys();
        tapGroupButton("DebugLoadButton");
        EXPECT_EQ(plays("Sound/Se/TapSystemButtonSound"), taps + 2);
        EXPECT_TRUE(Progress::live() == saved);
        // Memory alone is not enough: the load also has to write the live keys, or the next
        // start-up would bring back the progress from before it.
        EXPECT_TRUE(loadedFromLiveKeys() == saved);
        // The marker is not part of the snapshot. After a new game it stays at DATA_NASHI with no
        // key in the store, even though the progress itself is back.
        EXPECT_EQ(AC::saveGameOn, c.saveGameOn);
        EXPECT_EQ(store.hasKey(Key::SaveGameOn), c.saveGameOn == Const::SaveGame::DATA_ARI);
        EXPECT_EQ(snapshotKeys(), snapshot) << "the load leaves the snapshot as it is";
        EXPECT_EQ(store.writesSinceFlush(), 0);
        expectBackOnTheTitle();
        play();
    }
}

TEST_F(ProgressSnapshotTest, DamagedOrMissingValuesLoadAsAbsent) {
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> damage;
        std::function<void(Progress&)> absent;  // what the damaged part loads as
        const char* logged;                     // the key named in the log, or "" when only missing
    };
    auto noFlags = [](Progress& p) { p.events.fill(false); };
    // With no item held the cake is not held either, and the sponges are out by then: the room
    // lays out a fresh sponge, which takes the decoration back to bare.
    auto noItems = [](Progress& p) {
        p.items.fill(0);
        p.cream = p.fruitsOut = p.fruitsIn = 0;
    };
    auto emptySlot5 = [](Progress& p) { p.bar[4] = AC::EMPTY_SLOT; };
    // One character for each of the 150 flags. Cutting the first leaves 149, which is too short;
    // putting a "2" in its place restores the length, so that case fails on the character alone.
    const std::string flags = AC::EventInfoString(midGame().events);
    // Each row spoils the stored snapshot and names the one part that must then load as absent,
    // with the rest intact. The limits are met closely: 10 + 1 + 39 characters is the right 50 for
    // the items with one bad character, 51 is one too many, and slot value 50 is the first past
    // items 0 to 49. Rows that only delete keys have an empty log name, because a missing value is
    // not reported as damaged.
    const Case cases[] = {
        {"no snapshot at all",
         [](auto& s) {
             for (auto& [k, v] : s.entries())
                 if (k.rfind("Save", 0) == 0 && k != "SaveGameOn") s.deleteKey(k);
         },
         [](Progress& p) { p = Progress{}; }, ""},
        {"one bar slot missing", [](auto& s) { s.deleteKey("SaveItem5"); }, emptySlot5, ""},
        {"flags one short", [&](auto& s) { s.setString("SaveEventInfo", flags.substr(1)); }, noFlags,
         "SaveEventInfo"},
        {"flags with a stray character",
         [&](auto& s) { s.setString("SaveEventInfo", "2" + flags.substr(1)); }, noFlags, "SaveEventInfo"},
        {"a non-digit among the items",
         [](auto& s) { s.setString("SaveItemInfo", std::string(10, '1') + "-" + std::string(39, '1')); },
         noItems, "SaveItemInfo"},
        {"items one too long", [](auto& s) { s.setString("SaveItemInfo", std::string(51, '1')); }, noItems,
         "SaveItemInfo"},
        {"items stored as an int", [](auto& s) { s.setInt("SaveItemInfo", 11111); }, noItems, "SaveItemInfo"},
        {"a slot past the items", [](auto& s) { s.setInt("SaveItem5", 50); }, emptySlot5, "SaveItem5"},
        {"a negative slot", [](auto& s) { s.setInt("SaveItem5", -1); }, emptySlot5, "SaveItem5"},
        {"a slot stored as text", [](auto& s) { s.setString("SaveItem5", "8"); }, emptySlot5, "SaveItem5"},
        {"hint flags stored as a float", [](auto& s) { s.setFloat("SaveHintInfo", 1.f); },
         [](Progress& p) { p.hints.fill(false); }, "SaveHintInfo"},
        {"answer flags too short", [](auto& s) { s.setString("SaveAnswerInfo", ""); },
         [](Progress& p) { p.answers.fill(false); }, "SaveAnswerInfo"},
        {"a cream past its table", [](auto& s) { s.setInt("SaveCakeCreamType", 3); },
         [](Progress& p) { p.cream = 0; }, "SaveCakeCreamType"},
        {"a negative outer fruit", [](auto& s) { s.setInt("SaveCakeFruitsOutType", -1); },
         [](Progress& p) { p.fruitsOut = 0; }, "SaveCakeFruitsOutType"},
        {"an inner fruit past its table", [](auto& s) { s.setInt("SaveCakeFruitsInType", 7); },
         [](Progress& p) { p.fruitsIn = 0; }, "SaveCakeFruitsInType"},
        {"more coins than there are", [](auto& s) { s.setInt("SaveCoinCount", 1000); },
         [](Progress& p) { p.coins = 0; }, "SaveCoinCount"},
        {"a negative balance", [](auto& s) { s.setInt("SaveTenbinCoinCount", -6); },
         [](Progress& p) { p.tenbin = 0; }, "SaveTenbinCoinCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        midGame().makeLive();
        SaveProgressSnapshot();
        c.damage(store);
        store.flush();
        Progress want = midGame();
        c.absent(want);
        // Cleared for each case, since the search below would also find a line logged by an
        // earlier one.
        engine::Log::clear();
        tapGroupButton("DebugLoadButton");
        EXPECT_TRUE(Progress::live() == want);
        EXPECT_TRUE(loadedFromLiveKeys() == want);
        // Nothing damaged is written back: the live strings are whole and digit for digit.
        AC::itemInfo = want.items;
        // ItemInfoString() takes no argument and reads AC::itemInfo, which is why the expected
        // items were just put there. EventInfoString() is handed its array.
        EXPECT_EQ(store.getString(Key::ItemInfo), AC::ItemInfoString());
        EXPECT_EQ(store.getString(Key::EventInfo), AC::EventInfoString(want.events));
        EXPECT_EQ(store.getString(Key::HintInfo), AC::EventInfoString(want.hints));
        if (*c.logged) {
            EXPECT_TRUE(engine::Log::contains(std::string("\"") + c.logged + "\" is damaged")) << logText();
        } else {
            EXPECT_FALSE(engine::Log::contains("is damaged")) << logText();
        }
        expectBackOnTheTitle();
        // The load ended on the title, so the game is started again before the next case opens a
        // menu.
        play();
    }
}

}  // namespace
}  // namespace kissa::testing
