// The whole road through kissa-headless on the built-in content: boot, title, new game,
// screen 100, the shop front zone, the lock icon, the clear screen, back to the title.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_tools.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using RoadRun = kissa_test::ToolRun;
using kissa_test::logHas;

RoadRun runRoad(const fs::path& store) {
    const std::string script = std::string(KISSA_SOURCE_DIR) + "/tests/fixtures/navigation/headless/road.txt";
    return kissa_test::runTool("kissa-headless --content " KISSA_SOURCE_DIR "/content --store " +
                                   store.string() + " --script " + script,
                               false);
}

char eventFlag(const json& d, int e) {
    if (!d["store"].contains("EventInfo")) return '0';
    return d["store"]["EventInfo"].get<std::string>().at(size_t(e));
}

TEST(HeadlessRoadTest, BootToClearThroughTheShopFront) {
    ASSERT_TRUE(fs::exists(std::string(KISSA_BINARY_DIR) + "/kissa-headless"))
        << "build kissa-headless first";
    const fs::path store = fs::temp_directory_path() / ("kissa-road-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    RoadRun r = runRoad(store);
    fs::remove(store);
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 15u) << r.out;
    auto screenOf = [](const json& d) { return d["screen"].get<int>(); };
    const json* d = r.dumps.data();

    // The title, with the camera on the title view.
    EXPECT_EQ(screenOf(d[0]), 0);
    EXPECT_TRUE(d[0]["ui"]["title"]);
    EXPECT_FALSE(d[0]["ui"]["game"]);
    EXPECT_EQ(d[0]["camera"]["position"], json::array({1.2, 1.9, 2.6}));
    EXPECT_EQ(d[0]["screenObjects"], json::array());

    // New game: screen 100 at once, locked until the camera arrives.
    EXPECT_EQ(screenOf(d[1]), 100);
    EXPECT_TRUE(d[1]["moveLock"]);
    EXPECT_FALSE(d[1]["ui"]["arrows"]["right"]);
    EXPECT_EQ(screenOf(d[2]), 100);
    EXPECT_FALSE(d[2]["moveLock"]);
    EXPECT_EQ(d[2]["camera"]["position"], json::array({-0.3, 1.3, 0.8}));
    EXPECT_EQ(d[2]["camera"]["fov"], 60.0);
    EXPECT_TRUE(d[2]["ui"]["arrows"]["left"]);
    EXPECT_TRUE(d[2]["ui"]["arrows"]["right"]);
    EXPECT_FALSE(d[2]["ui"]["arrows"]["back"]);

    // 100 -> 110 -> 111, which saves event 1.
    EXPECT_EQ(screenOf(d[3]), 111);
    EXPECT_EQ(d[3]["screenObjects"], json::array({"Screen111"}));
    EXPECT_EQ(eventFlag(d[3], 1), '1');
    EXPECT_EQ(d[3]["camera"]["fov"], 42.0);
    // 119 records its way back; two back taps return to 111 and then 100.
    EXPECT_EQ(screenOf(d[4]), 119);
    EXPECT_EQ(eventFlag(d[4], 7), '1');
    EXPECT_EQ(screenOf(d[5]), 111);
    EXPECT_EQ(screenOf(d[6]), 100);
    // The card reader's close-up, left by its back arrow.
    EXPECT_EQ(screenOf(d[7]), 510);
    EXPECT_FALSE(d[7]["moveLock"]);
    EXPECT_TRUE(d[7]["ui"]["arrows"]["back"]);
    EXPECT_EQ(screenOf(d[8]), 100);
    // Event 1 set: the cabinet leads straight to the open cupboard.
    EXPECT_EQ(screenOf(d[9]), 111);
    EXPECT_EQ(d[9]["beforeScreen"], 100);

    // The lock icon, closed then open.
    EXPECT_TRUE(d[10]["ui"]["lockImage"]["shown"]);
    EXPECT_EQ(d[10]["ui"]["lockImage"]["sprite"], "UI/Images/LockImage");
    EXPECT_EQ(d[11]["ui"]["lockImage"]["sprite"], "UI/Images/UnLockImage");

    // The clear sequence: under full white the clear screen is up; then the flash is gone.
    EXPECT_TRUE(d[12]["ui"]["flash"]["shown"]);
    EXPECT_EQ(d[12]["ui"]["flash"]["alpha"], 1.0);
    EXPECT_TRUE(d[12]["ui"]["clear"]);
    EXPECT_FALSE(d[12]["ui"]["game"]);
    EXPECT_EQ(d[12]["screenObjects"], json::array());
    EXPECT_EQ(d[12]["camera"]["position"], json::array({1.9, 4.75, -5.7}));
    EXPECT_EQ(eventFlag(d[12], 0), '1');
    EXPECT_FALSE(d[13]["ui"]["flash"]["shown"]);
    EXPECT_TRUE(d[13]["ui"]["clear"]);

    // Back to the title.
    EXPECT_EQ(screenOf(d[14]), 0);
    EXPECT_TRUE(d[14]["ui"]["title"]);
    EXPECT_FALSE(d[14]["ui"]["clear"]);
}

}  // namespace
