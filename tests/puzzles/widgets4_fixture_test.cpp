// The dials, the safe dial, the rearrangements and the sliding picture solved as a player
// would: kissa-headless on the test content (tests/fixtures/widgets4), through the title, the
// screen navigation and taps found by hit-testing. Each script makes a wrong try (or the
// placement), then the right one, then waits for the move on; two scripts go back to the title
// in between, which rebuilds the room and resets the inputs.
#include <gtest/gtest.h>

#include "tests/support/run_tools.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const std::string kContent = KISSA_SOURCE_DIR "/tests/fixtures/widgets4";

using ScriptRun = kissa_test::ToolRun;
using kissa_test::eventSet;

ScriptRun RunScript(const std::string& script) {
    return kissa_test::runHeadlessScript(kContent, kContent + "/scripts/" + script, "widgets4-" + script);
}

bool Logged(const nlohmann::json& dump, const std::string& line) {
    for (const auto& l : dump["log"])
        if (l.get<std::string>() == line) return true;
    return false;
}

TEST(Widgets4FixtureRuns, EveryKindOpensThroughTheGame) {
    struct Case {
        const char* script;
        int screen;
        int event;
        const char* wrongLine;  // logged by the wrong try ("" when the kind logs nothing)
        const char* rightLine;  // logged by the right one
    };
    const Case cases[] = {
        {"dial3.txt", 941, 70, "", ""},
        {"dial4.txt", 942, 71, "", ""},
        {"dial5.txt", 943, 72, "ango = 1 0 0 0 0", "ango = 1 0 0 0 1"},
        {"dial6.txt", 944, 73, "ango = 100000", "ango = 001002"},
        {"tokei2.txt", 945, 74, "", ""},
        {"kinko.txt", 946, 75, "ango = 0 0 0 0", "ango = R3 L6 R2 L8"},
        {"narabikae4.txt", 947, 76, "pass = 2 3 1 0", "pass = 0 1 2 3"},
        {"narabikae5.txt", 948, 77, "", ""},
        // Back to the title after one swap: the order is the start order again, and solvable.
        {"narabikae4_rebuild.txt", 947, 76, "pass = 2 3 1 0", "pass = 0 1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRun r = RunScript(c.script);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 3u) << r.out;
        const nlohmann::json& wrong = r.dumps[0];
        const nlohmann::json& right = r.dumps[1];
        const nlohmann::json& moved = r.dumps[2];
        EXPECT_EQ(wrong["screen"], c.screen);
        EXPECT_FALSE(eventSet(wrong, c.event));
        if (c.wrongLine[0]) {
            EXPECT_TRUE(Logged(wrong, c.wrongLine)) << wrong["log"].dump();
        }
        EXPECT_TRUE(eventSet(right, c.event));
        if (c.rightLine[0]) {
            EXPECT_TRUE(Logged(right, c.rightLine)) << right["log"].dump();
        }
        EXPECT_EQ(right["moveLock"], true);  // the move-on wait
        EXPECT_EQ(moved["screen"], 940);
        EXPECT_EQ(moved["moveLock"], false);
    }
}

// The missing tile is item 20, held in bar slot 1 of the saved game: its bar cell is tapped
// (selected), then the empty cell, which places tile 6, sets event 79 and uses the item up; the
// picture then opens at the last swap. The second script returns to the title after the
// placement: the table is reset but keeps the placed tile, so the picture is still solvable.
TEST(Widgets4FixtureRuns, TheSlidingPictureTakesItsTileAndSurvivesARebuild) {
    for (const char* script : {"picture.txt", "picture_rebuild.txt"}) {
        SCOPED_TRACE(script);
        ScriptRun r = RunScript(script);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 3u) << r.out;
        EXPECT_TRUE(eventSet(r.dumps[0], 79));
        EXPECT_FALSE(eventSet(r.dumps[0], 78));
        EXPECT_EQ(r.dumps[0]["items"].get<std::string>().at(20), '9');  // DELETE_ITEM
        EXPECT_EQ(r.dumps[0]["bar"][0], 99);
        EXPECT_TRUE(eventSet(r.dumps[1], 78));
        EXPECT_EQ(r.dumps[2]["screen"], 940);
    }
}

}  // namespace
