// The built-in room's pick-up objects through kissa-headless: the jigsaw part taken on 105 leaves
// the room, and stays gone whenever the room is built again (the title, a later start of the game).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/run_tools.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

kissa_test::ToolRun play(const fs::path& store, const std::string& commands) {
    const fs::path script =
        fs::temp_directory_path() / ("kissa-pickups-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << commands;
    auto r = kissa_test::runTool("kissa-headless --content " KISSA_SOURCE_DIR "/content --store " +
                                     store.string() + " --script " + script.string(),
                                 false);
    fs::remove(script);
    return r;
}

// The objects of the four jigsaw parts: {"item": n, "shown": bool} for items 1 to 4.
json jigsawParts(bool one, bool two, bool three, bool four) {
    return json::array({{{"item", 1}, {"shown", one}},
                        {{"item", 2}, {"shown", two}},
                        {{"item", 3}, {"shown", three}},
                        {{"item", 4}, {"shown", four}}});
}

// The dump's entries of the jigsaw parts only: the rooms name more pick-up objects besides.
json jigsawEntries(const json& pickUpObjects) {
    json out = json::array();
    for (const json& e : pickUpObjects)
        if (e["item"].get<int>() >= 1 && e["item"].get<int>() <= 4) out.push_back(e);
    return out;
}

TEST(PickUpObjects, ATakenItemStaysOutOfTheRoomOnEveryRebuild) {
    const fs::path store = kissa_test::freshStorePath("pickups");
    const auto first = play(store,
                            "wait 1\n"
                            "send UIController StartNewGame\n"
                            "wait 1\n"
                            "dump\n"
                            "send PanelWall OnScreenButton 101\n"
                            "wait 1\n"
                            "tap PanelWall/PanelWallCanvas/Screen101/ScreenButton105\n"
                            "wait 1\n"
                            "tap PanelWall/PanelWallCanvas/Screen105/GetItemButton\n"
                            "dump\n"
                            "send UIController DispTitle\n"
                            "frames 2\n"
                            "dump\n");
    const auto second = play(store, "wait 1\ndump\n");
    fs::remove(store);
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(first.dumps.size(), 3u) << first.out;
    ASSERT_EQ(second.dumps.size(), 1u) << second.out;

    EXPECT_EQ(jigsawEntries(first.dumps[0]["pickUpObjects"]), jigsawParts(true, true, true, true)) << "a new game";
    EXPECT_EQ(first.dumps[1]["items"].get<std::string>().at(4), '1');
    EXPECT_EQ(jigsawEntries(first.dumps[1]["pickUpObjects"]), jigsawParts(true, true, true, false)) << "taken";
    EXPECT_EQ(jigsawEntries(first.dumps[2]["pickUpObjects"]), jigsawParts(true, true, true, false))
        << "the title rebuilt the room";
    EXPECT_EQ(jigsawEntries(second.dumps[0]["pickUpObjects"]), jigsawParts(true, true, true, false)) << "the next start";
}

}  // namespace
}  // namespace kissa
