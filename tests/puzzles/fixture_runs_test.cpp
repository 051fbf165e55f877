// Each lock kind that the game's own screens do not use, solved as a player would: kissa-headless on the
// test content (tests/fixtures/puzzles/game), through the screen navigation, taps found by
// hit-testing. Every script makes a wrong try, then the right one, then waits for the move on.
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

const std::string kGame = KISSA_SOURCE_DIR "/tests/fixtures/puzzles/game";

using ScriptRun = kissa_test::ToolRun;
using kissa_test::eventSet;

ScriptRun RunScript(const std::string& script) {
    return kissa_test::runHeadlessScript(kGame, kGame + "/scripts/" + script, "puzzles");
}

TEST(PuzzleFixtureRuns, EveryKindOpensThroughTheGame) {
    struct Case {
        const char* script;
        int screen;
        int event;
    };
    const Case cases[] = {
        {"oshi2ui.txt", 901, 60}, {"oshi4.txt", 902, 61}, {"oshi5.txt", 903, 62}, {"oshi6.txt", 904, 63},
        {"oshi9.txt", 905, 64},   {"lr.txt", 906, 65},    {"crank.txt", 907, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRun r = RunScript(c.script);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_GE(r.dumps.size(), 3u) << r.out;
        const nlohmann::json& wrong = r.dumps.front();
        const nlohmann::json& opened = r.dumps[r.dumps.size() - 2];
        const nlohmann::json& after = r.dumps.back();

        EXPECT_EQ(wrong["screen"], c.screen);
        EXPECT_FALSE(eventSet(wrong, c.event));
        EXPECT_EQ(wrong["ui"]["lockImage"]["sprite"], "UI/lock");

        EXPECT_EQ(opened["screen"], c.screen);  // the move on waits 1 s
        EXPECT_TRUE(eventSet(opened, c.event));
        EXPECT_EQ(opened["ui"]["lockImage"]["sprite"], "UI/unlock");
        EXPECT_EQ(opened["moveLock"], true);

        EXPECT_EQ(after["screen"], 900);
        EXPECT_TRUE(eventSet(after, c.event));
        EXPECT_EQ(after["store"]["EventInfo"].get<std::string>().at(size_t(c.event)), '1');
    }
}

TEST(PuzzleFixtureRuns, TheConfiguredMessageReachesItsReceiver) {
    ScriptRun r = RunScript("oshi5.txt");  // sends "UnDispHintButton" to the UI hub on success
    ASSERT_GE(r.dumps.size(), 3u) << r.out;
    EXPECT_EQ(r.dumps.front()["ui"]["hintButton"], true);
    EXPECT_EQ(r.dumps[1]["ui"]["hintButton"], false);
}

TEST(PuzzleFixtureRuns, TheTestContentValidates) {
    auto v = kissa_test::runTool("kissa-validate " + kGame);
    EXPECT_EQ(v.status, 0) << v.out;
    EXPECT_NE(v.out.find("0 errors, 0 warnings"), std::string::npos) << v.out;
}

}  // namespace
