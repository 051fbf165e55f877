// What the game refuses, played through kissa-headless on tests/fixtures/refusals as a player
// meets it: a lock and a put-on area moving on to screens that have no template, and a pick-up
// into a full item bar. Neither may leave the player stuck.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/run_tools.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Serves both as the content the tool loads and as the home of the scripts it plays.
const std::string kFixture = KISSA_SOURCE_DIR "/tests/fixtures/refusals";

// Each call runs the tool as a process of its own. What a test prepares reaches it through the
// store file, and what happened comes back as the exit status, the output and the dumps the script
// asks for.
kissa_test::ToolRun play(const fs::path& store, const std::string& script) {
    return kissa_test::runTool("kissa-headless --content " + kFixture + " --store " + store.string() +
                                   " --script " + kFixture + "/scripts/" + script,
                               false);
}

TEST(Refusals, AMoveToAScreenWithoutTemplateGivesBackTheArrowsAndTheMoves) {
    const fs::path store = kissa_test::freshStorePath("dead-ends");
    const auto r = play(store, "dead_end_moves.txt");
    // Removed before the first assertion, so a failing test leaves no file behind. The dumps are
    // already in memory.
    fs::remove(store);
    ASSERT_EQ(r.status, 0) << r.out;
    // Must stop the test on a mismatch: the loop below uses the number of dumps to index a table
    // of five rows.
    ASSERT_EQ(r.dumps.size(), 5u) << r.out;
    struct Want {
        const char* when;
        int screen;
        bool locked;
        bool rightArrow;
        bool cinema;
    };
    // Pending and refused rows alternate. A pending move holds the lock and takes the right arrow
    // away, and a refusal must undo both, and the cut-scene mode too. The last row shows the
    // player can really leave: the arrow leads from 100 to 101.
    const Want want[] = {
        {"the lock solved, its move pending", 100, true, false, false},
        {"the lock's move refused", 100, false, true, false},
        {"the put-on area's move pending, in the cut-scene mode", 100, true, false, true},
        {"the put-on area's move refused", 100, false, true, false},
        {"walked on by the arrow", 101, false, false, false},
    };
    for (size_t i = 0; i < r.dumps.size(); ++i) {
        SCOPED_TRACE(want[i].when);
        const json& d = r.dumps[i];
        EXPECT_EQ(d["screen"], want[i].screen);
        EXPECT_EQ(d["moveLock"], want[i].locked);
        EXPECT_EQ(d["ui"]["arrows"]["right"], want[i].rightArrow);
        EXPECT_EQ(d["ui"]["cinema"], want[i].cinema);
        // The menu is the opposite of the cut-scene mode, so a pending move alone does not hide
        // it.
        EXPECT_EQ(d["ui"]["menu"], !want[i].cinema);
    }
    EXPECT_TRUE(kissa_test::eventSet(r.dumps[1], 60)) << "the lock stays solved";
    // Makes sure the move failed for the intended reason, a missing template, and not for some
    // other one.
    EXPECT_TRUE(kissa_test::logHas(r.dumps[1], "no screen template \"Screen/Screen300\""));
    EXPECT_TRUE(kissa_test::eventSet(r.dumps[3], 61)) << "the item stays put on";
    EXPECT_TRUE(kissa_test::logHas(r.dumps[3], "no screen template \"Screen/Screen301\""));
}

TEST(Refusals, APickUpIntoAFullBarLeavesTheItemInTheRoom) {
    using Item = Const::Item;
    // Twenty items for twenty slots. Item 1, which the script tries to pick up, is not among them.
    const int bar[20] = {4,  5,  7,  8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, Item::CHEESE_CAKE,
                         27, 28, 29, 30};
    const fs::path store = kissa_test::freshStorePath("full-bar");
    {
        auto s = engine::SqliteStore::open(store.string());
        auto items = ApplicationController::itemInfo;
        // ItemInfoString takes no argument and works on the shared array, so the prepared states
        // are swapped in for that call and the live ones put back afterwards.
        const auto live = items;
        items.fill(Const::ItemInfo::NO_ITEM);
        for (int i : bar) items[size_t(i)] = Const::ItemInfo::GET_ITEM;
        ApplicationController::itemInfo = items;
        s->setString(Const::SaveKey::ItemInfo, ApplicationController::ItemInfoString());
        ApplicationController::itemInfo = live;
        // The slots are stored apart from the item states, so both have to be written and agree on
        // which items the player holds.
        for (size_t k = 0; k < 20; ++k) s->setInt(Const::SaveKey::Item[k], bar[k]);
        s->setInt(Const::SaveKey::SaveGameOn, Const::SaveGame::DATA_ARI);
        // Written out before the tool, a separate process, opens the same file.
        s->flush();
    }
    const auto r = play(store, "full_bar.txt");
    fs::remove(store);
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    const json& before = r.dumps[0];
    const json& refused = r.dumps[1];
    const json& taken = r.dumps[2];

    EXPECT_EQ(before["screen"], 101);
    // The refusal must leave no trace in the item states, in the bar or in the saved data.
    EXPECT_EQ(refused["items"], before["items"]);
    EXPECT_EQ(refused["bar"], before["bar"]);
    EXPECT_EQ(refused["store"]["ItemInfo"], before["store"]["ItemInfo"]);
    EXPECT_FALSE(kissa_test::eventSet(refused, 3)) << "the area's event stays unset";
    EXPECT_EQ(refused["pickUpObjects"], json::parse(R"([{"item": 1, "shown": true}])"));
    EXPECT_EQ(refused["zoomItem"], nullptr);
    EXPECT_TRUE(kissa_test::logHas(refused, "the item bar is full; item 1 stays where it is"));

    // The area still takes taps: once a slot is free the same tap takes the item.
    EXPECT_EQ(taken["items"].get<std::string>().at(1), '1');
    EXPECT_TRUE(kissa_test::eventSet(taken, 3));
    // The new item takes the last place of the bar.
    EXPECT_EQ(taken["bar"].back(), 1);
    EXPECT_EQ(taken["pickUpObjects"], json::parse(R"([{"item": 1, "shown": false}])"));
}

TEST(Refusals, TheTestContentValidates) {
    const auto v = kissa_test::runTool("kissa-validate " + kFixture);
    // The content has to pass although two of its moves lead to screens without a template.
    EXPECT_EQ(v.status, 0) << v.out;
}

}  // namespace
}  // namespace kissa
