// Each wheel, abacus, height and shape lock kind that the story does not use, solved as a
// player would: kissa-headless on the test content (tests/fixtures/widgets3), through the
// screen navigation, taps found by hit-testing. Every script makes a wrong try first, then
// enters the answer, then waits for the move back to the hub screen 929.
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

const std::string kContent = KISSA_SOURCE_DIR "/tests/fixtures/widgets3";

struct PlayResult {
    int status = -1;
    std::vector<nlohmann::json> dumps;
    std::string out;
};

std::string Capture(const std::string& cmd, int& status) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 8192> buf{};
    while (p && std::fgets(buf.data(), int(buf.size()), p)) out += buf.data();
    status = p ? WEXITSTATUS(::pclose(p)) : -1;
    return out;
}

PlayResult Play(const std::string& script) {
    const fs::path store =
        fs::temp_directory_path() / ("kissa-widgets3-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    PlayResult r;
    r.out = Capture(std::string(KISSA_BINARY_DIR) + "/kissa-headless --content " + kContent + " --store " +
                        store.string() + " --script " + kContent + "/scripts/" + script + " 2>&1",
                    r.status);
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
        EXPECT_FALSE(EventSet(wrong, c.event));
        EXPECT_EQ(wrong["ui"]["lockImage"]["sprite"], "UI/lock");

        EXPECT_EQ(opened["screen"], c.screen);  // the move on waits 1 s
        EXPECT_TRUE(EventSet(opened, c.event));
        EXPECT_EQ(opened["ui"]["lockImage"]["sprite"], "UI/unlock");
        EXPECT_EQ(opened["moveLock"], true);

        EXPECT_EQ(after["screen"], 929);
        EXPECT_EQ(after["store"]["EventInfo"].get<std::string>().at(size_t(c.event)), '1');
    }
}

TEST(Widgets3FixtureRuns, TheContentValidates) {
    int status = -1;
    const std::string out =
        Capture(std::string(KISSA_BINARY_DIR) + "/kissa-validate " + kContent + " 2>&1", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("0 errors, 0 warnings"), std::string::npos) << out;
}

}  // namespace
