// The headless runner as a player's process: scripts, dumps, and the store between runs.
#include <gtest/gtest.h>

#include "tests/support/run_tools.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
namespace fs = std::filesystem;

using RunResult = kissa_test::ToolRun;

RunResult runHeadless(const std::string& args, const std::string& script) {
    fs::path dir = fs::temp_directory_path() / ("kissa-runner-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path scriptFile = dir / "script.txt";
    std::ofstream(scriptFile) << script;
    return kissa_test::runTool("kissa-headless " + args + " --script " + scriptFile.string());
}

std::string fixtureArgs(const fs::path& store) {
    return "--content " + std::string(KISSA_SOURCE_DIR) + "/tests/fixtures/headless --store " + store.string();
}
}  // namespace

TEST(HeadlessRunnerTest, TapsThroughHitTestingAndDumpsJson) {
    fs::path store = fs::temp_directory_path() / ("kissa-runner-store-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    RunResult r = runHeadless(fixtureArgs(store), "frames 2\ntap Canvas/PressButton\ndump\n");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    const auto& d = r.dumps[0];
    ASSERT_TRUE(d.contains("store"));
    ASSERT_TRUE(d.contains("log"));
    bool hit = false;
    for (auto& l : d["log"]) hit |= l.get<std::string>().find("hit Canvas/PressButton") != std::string::npos;
    EXPECT_TRUE(hit) << d.dump();
    fs::remove(store);
}

TEST(HeadlessRunnerTest, StoreSurvivesBetweenRunsAndBadLinesAreReported) {
    fs::path store = fs::temp_directory_path() / ("kissa-runner-store2-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    RunResult first = runHeadless(fixtureArgs(store), "set-store EventInfo string 0101\nset-store SoundOn int 1\nbogus\n");
    EXPECT_EQ(first.status, 1);
    EXPECT_NE(first.out.find("script line 3: unknown command bogus"), std::string::npos) << first.out;
    RunResult second = runHeadless(fixtureArgs(store), "dump\n");
    ASSERT_EQ(second.status, 0) << second.out;
    ASSERT_EQ(second.dumps.size(), 1u);
    EXPECT_EQ(second.dumps[0]["store"]["EventInfo"], "0101");
    EXPECT_EQ(second.dumps[0]["store"]["SoundOn"], 1);
    fs::remove(store);
}

TEST(HeadlessRunnerTest, RejectsBadOptions) {
    RunResult r = runHeadless("--screen 12by7", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--screen wants WxH"), std::string::npos);
}
