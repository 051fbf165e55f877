// Each wheel, abacus, height and shape lock kind that the story does not use, solved as a
// player would: kissa-headless on the test content (tests/fixtures/widgets3), through the
// screen navigation, taps found by hit-testing. Every script makes a wrong try first, then
// enters the answer, then waits for the move back to the hub screen 929.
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

const std::string kContent = KISSA_SOURCE_DIR "/tests/fixtures/widgets3";

using PlayResult = kissa_test::ToolRun;
using kissa_test::eventSet;

PlayResult Play(const std::string& script) {
    return kissa_test::runHeadlessScript(kContent, kContent + "/scripts/" + script, "widgets3");
}

TEST(Widgets3FixtureRuns, EveryKindOpensThroughTheGame) {
    struct Case {
        const char* script;
        int screen;
        int event;
    };
    const Case cases[] = {
        {"suji3.txt", 931, 70},        {"suji5.txt", 932, 71},      {"suji6.txt", 933, 72},
        {"romansuji4.txt", 934, 73},   {"soroban5x3.txt", 935, 74}, {"moji3.txt", 936, 75},
        {"moji4.txt", 937, 76},        {"moji5.txt", 938, 77},      {"takasa4.txt", 939, 78},
        {"takasa5.txt", 940, 79},      {"takasaobj4.txt", 941, 80}, {"zukei3.txt", 942, 81},
        {"zukei5.txt", 943, 82},       {"zukei6.txt", 944, 83},     {"zukeisuji2x2.txt", 945, 84},
        {"zukeikaiten4.txt", 946, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PlayResult r = Play(c.script);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 3u) << r.out;
        const nlohmann::json& wrong = r.dumps[0];
        const nlohmann::json& opened = r.dumps[1];
        const nlohmann::json& after = r.dumps[2];

        EXPECT_EQ(wrong["screen"], c.screen);
        EXPECT_FALSE(eventSet(wrong, c.event));
        EXPECT_EQ(wrong["ui"]["lockImage"]["sprite"], "UI/lock");

        EXPECT_EQ(opened["screen"], c.screen);  // the move on waits 1 s
        EXPECT_TRUE(eventSet(opened, c.event));
        EXPECT_EQ(opened["ui"]["lockImage"]["sprite"], "UI/unlock");
        EXPECT_EQ(opened["moveLock"], true);

        EXPECT_EQ(after["screen"], 929);
        EXPECT_EQ(after["store"]["EventInfo"].get<std::string>().at(size_t(c.event)), '1');
    }
}

TEST(Widgets3FixtureRuns, TheContentValidates) {
    auto v = kissa_test::runTool("kissa-validate " + kContent);
    EXPECT_EQ(v.status, 0) << v.out;
    EXPECT_NE(v.out.find("0 errors, 0 warnings"), std::string::npos) << v.out;
}

}  // namespace
