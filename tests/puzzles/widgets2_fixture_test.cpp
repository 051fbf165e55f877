// The press-order, colour, lever and switch-panel locks solved as a player would: kissa-headless
// on the test content (tests/fixtures/widgets2), through the screen navigation, taps found by
// hit-testing. Every script makes a wrong try (or one before its clue), then the right one,
// then waits for the move on. The story's three locks run on copies of the built-in screens.
#include <gtest/gtest.h>

#include "tests/support/run_tools.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// KISSA_SOURCE_DIR has to be a string literal, since it is joined to the path next to it when the
// file is compiled.
const std::string kFixture = KISSA_SOURCE_DIR "/tests/fixtures/widgets2";

using ScriptRun = kissa_test::ToolRun;
using kissa_test::eventSet;

// Runs one script of the fixture on the fixture's own content and returns the exit status, the
// output and the parsed dumps.
ScriptRun RunScript(const std::string& script) {
    return kissa_test::runHeadlessScript(kFixture, kFixture + "/scripts/" + script, "widgets2");
}

TEST(Widgets2FixtureRuns, EveryKindOpensThroughTheGame) {
    struct Case {
        const char* script;
        int screen;
        int event;
        int next;
    };
    // The test screens 941 to 952 all lead back to 940, while the three story screens go on to
    // their own next screen. Each row has its own event, so no two locks share one.
    const Case cases[] = {
        {"junbanoshi6.txt", 941, 120, 940},  {"junbanoshi8.txt", 942, 121, 940},
        {"junbanoshi9.txt", 943, 122, 940},  {"junbanoshi10.txt", 944, 123, 940},
        {"iroawase3.txt", 945, 124, 940},    {"iroawase4.txt", 946, 125, 940},
        {"iroawase6.txt", 947, 126, 940},    {"switch5.txt", 948, 127, 940},
        {"switch6.txt", 949, 128, 940},      {"toggle5.txt", 950, 129, 940},
        {"switchoshi15.txt", 951, 130, 940}, {"switchoshi18.txt", 952, 131, 940},
        {"story185.txt", 185, 8, 186},       {"story610.txt", 610, 12, 611},
        {"story625.txt", 625, 87, 628},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRun r = RunScript(c.script);
        // These two checks stop the test at once, because the dumps are indexed below. The scripts
        // after a failed one are then not run.
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 3u) << r.out;
        // The scripts dump the state three times, in this order: after the wrong try, after the
        // right one and after the move on.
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

        EXPECT_EQ(after["screen"], c.next);
        // The store keeps the events as a string with one character for each, so this shows that
        // the event was saved and not only set in the running game.
        EXPECT_EQ(after["store"]["EventInfo"].get<std::string>().at(size_t(c.event)), '1');
        for (const nlohmann::json& line : after["log"]) {
            // Leaving out the first letter finds both "Error" and "error".
            const std::string s = line.get<std::string>();
            EXPECT_EQ(s.find("rror"), std::string::npos) << s;
        }
    }
}

TEST(Widgets2FixtureRuns, TheFixtureRunsTheBuiltInScreens) {
    for (const char* screen : {"Screen185.json", "Screen610.json", "Screen625.json"}) {
        SCOPED_TRACE(screen);
        // A file that cannot be opened reads as an empty string.
        auto read = [](const std::string& path) {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        };
        const std::string builtIn = read(KISSA_SOURCE_DIR "/content/Screen/" + std::string(screen));
        // Without this check two unreadable files would compare as equal and the test would pass.
        ASSERT_FALSE(builtIn.empty());
        // The copies must stay identical to the built-in screens, so a change to one of those has
        // to be repeated in the fixture.
        EXPECT_EQ(read(kFixture + "/Screen/" + screen), builtIn);
    }
}

TEST(Widgets2FixtureRuns, TheTestContentValidates) {
    auto v = kissa_test::runTool("kissa-validate " + kFixture);
    EXPECT_EQ(v.status, 0) << v.out;
    // The summary is checked as well as the exit status, so that a warning fails the test too.
    EXPECT_NE(v.out.find("0 errors, 0 warnings"), std::string::npos) << v.out;
}

}  // namespace
