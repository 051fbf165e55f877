// Each lock kind that the game's own screens do not use, solved as a player would: kissa-headless on the
// test content (tests/fixtures/puzzles/game), through the screen navigation, taps found by
// hit-testing. Every script makes a wrong try, then the right one, then waits for the move on.
#include <gtest/gtest.h>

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

struct ScriptRun {
    int status = -1;
    std::vector<nlohmann::json> dumps;
    std::string out;
};

ScriptRun RunScript(const std::string& script) {
    const fs::path store =
        fs::temp_directory_path() / ("kissa-puzzles-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    const std::string cmd = std::string(KISSA_BINARY_DIR) + "/kissa-headless --content " + kGame +
                            " --store " + store.string() + " --script " + kGame + "/scripts/" + script +
                            " 2>&1";
    ScriptRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 8192> buf{};
    while (p && std::fgets(buf.data(), int(buf.size()), p)) r.out += buf.data();
    r.status = p ? WEXITSTATUS(::pclose(p)) : -1;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') r.dumps.push_back(nlohmann::json::parse(line));
    fs::remove(store);
    return r;
}

bool EventSet(const nlohmann::json& dump, int e) {
    return dump["events"].get<std::string>().at(size_t(e)) == '1';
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
        EXPECT_FALSE(EventSet(wrong, c.event));
        EXPECT_EQ(wrong["ui"]["lockImage"]["sprite"], "UI/lock");

        EXPECT_EQ(opened["screen"], c.screen);  // the move on waits 1 s
        EXPECT_TRUE(EventSet(opened, c.event));
        EXPECT_EQ(opened["ui"]["lockImage"]["sprite"], "UI/unlock");
        EXPECT_EQ(opened["moveLock"], true);

        EXPECT_EQ(after["screen"], 900);
        EXPECT_TRUE(EventSet(after, c.event));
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
    const std::string cmd = std::string(KISSA_BINARY_DIR) + "/kissa-validate " + kGame + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (p && std::fgets(buf.data(), int(buf.size()), p)) out += buf.data();
    const int status = p ? WEXITSTATUS(::pclose(p)) : -1;
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("0 errors, 0 warnings"), std::string::npos) << out;
}

}  // namespace
