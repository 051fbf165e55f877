// The crash campaign: kissa-headless plays (item pick-ups, a lock, store writes) and is killed
// with SIGKILL at a random instant, many times. After each kill a new start must find the
// store open, every value a dump had shown as saved still there, and the saved state one the
// play went through. Each command of tests/fixtures/crash/play.txt is followed by a dump, so a
// dump that reached the reader acknowledges every flush before it.
//
// KISSA_CRASH_RUNS sets the number of kills (default 12); a long campaign:
//   KISSA_CRASH_RUNS=2000 build/kissa-tests --gtest_filter='CrashCampaign*'
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_tools.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Play {
    std::vector<json> dumps;  // every dump line that reached the reader whole
    bool killed = false;
    double seconds = 0;
};

// Runs the script on the store; with killAfter, sends SIGKILL that many microseconds after the start.
Play play(const fs::path& store, const fs::path& script, const fs::path& out, long killAfter = -1) {
    const std::string exe = std::string(KISSA_BINARY_DIR) + "/kissa-headless";
    fs::remove(out);  // a kill may come before the child opens it
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Output to a file, not a pipe: a full pipe would stall the game before the kill.
        int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = ::open("/dev/null", O_WRONLY);
        dup2(fd, 1);
        dup2(null, 2);
        execl(exe.c_str(), exe.c_str(), "--store", store.c_str(), "--script", script.c_str(), (char*)nullptr);
        _exit(127);
    }
    Play p;
    if (killAfter >= 0) {
        usleep(useconds_t(killAfter));
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.killed = WIFSIGNALED(status);
    if (!p.killed) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the play itself failed";
    }
    std::ifstream in(out);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        p.dumps.push_back(json::parse(text.substr(at, nl - at)));
    return p;
}

void removeStore(const fs::path& store) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(store.string() + suffix);
}

// Whether the store after a restart is states[j], or lies between states[j] and states[j + 1]
// (a kill inside one command that flushes more than once), for some j >= from.
bool isStateFrom(const json& store, const std::vector<json>& states, size_t from) {
    for (size_t j = from; j < states.size(); ++j) {
        if (store == states[j]) return true;
        if (j + 1 == states.size()) break;
        const json& before = states[j];
        const json& after = states[j + 1];
        bool between = true;
        for (const json* s : {&store, &before, &after})
            for (auto it = s->begin(); between && it != s->end(); ++it) {
                const std::string& k = it.key();
                const json none;
                const json& now = store.contains(k) ? store[k] : none;
                between = now == (before.contains(k) ? before[k] : none) ||
                          now == (after.contains(k) ? after[k] : none);
            }
        if (between) return true;
    }
    return false;
}

TEST(CrashCampaign, KilledAtRandomTheGameRestartsOnAStateItWentThrough) {
    ASSERT_TRUE(fs::exists(std::string(KISSA_BINARY_DIR) + "/kissa-headless"));
    const fs::path dir = fs::temp_directory_path() / ("kissa-crash-campaign-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "play.txt", restart = dir / "restart.txt", store = dir / "save.db";
    {
        std::ifstream in(KISSA_SOURCE_DIR "/tests/fixtures/crash/play.txt");
        std::ofstream out(script);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out << line << "\ndump\n";
        std::ofstream(restart) << "dump\nwait 3\ndump\n";
    }

    // The play to its end, once: the states it goes through, and how long it takes.
    const Play whole = play(store, script, dir / "whole.out");
    ASSERT_FALSE(whole.killed);
    std::vector<json> states{json::object()};  // states[k]: the store once k dumps were read
    for (const json& d : whole.dumps) states.push_back(d["store"]);
    ASSERT_GT(states.size(), 40u);
    EXPECT_EQ(states.back()["CrashNote"], "done");

    const char* env = std::getenv("KISSA_CRASH_RUNS");
    const int runs = env ? std::atoi(env) : 12;
    std::mt19937 rng(std::random_device{}());
    // Kill instants are drawn from a window that closes in on the play itself: start-up can take
    // most of a run (more so on a loaded machine), and kills before the first dump or after the
    // end prove little. A kill that came too early moves the window's start halfway to it; a
    // play that ended first moves its end halfway.
    long from = 0, to = long(whole.seconds * 1.2e6) + 1000;
    int midway = 0;
    for (int run = 0; run < runs; ++run) {
        const long at = std::uniform_int_distribution<long>(from, to)(rng);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(at) + " us");
        removeStore(store);
        const Play cut = play(store, script, dir / "cut.out", at);
        const size_t acknowledged = cut.dumps.size();
        midway += cut.killed && acknowledged > 0 && acknowledged < whole.dumps.size();
        if (cut.killed && acknowledged == 0) from += (at - from) / 2;
        if (!cut.killed) to -= (to - at) / 2;
        to = std::max(to, from + 1000);

        kissa_test::ToolRun again = kissa_test::runTool(
            "kissa-headless --store " + store.string() + " --script " + restart.string(), false);
        ASSERT_EQ(again.status, 0) << again.out;
        ASSERT_EQ(again.dumps.size(), 2u) << again.out;
        const json& saved = again.dumps[0]["store"];
        // The store opens as it is: nothing moved aside, nothing memory-only. A kill before the
        // first write leaves the empty file SQLite made, which is said.
        for (const auto& line : again.dumps[0]["log"]) {
            const std::string text = line.get<std::string>();
            if (text.find("store:") == std::string::npos) continue;
            EXPECT_TRUE(saved.empty() && text.find("is an empty file") != std::string::npos) << text;
        }
        EXPECT_TRUE(isStateFrom(saved, states, acknowledged))
            << acknowledged << " dumps were read; the store holds " << saved.dump();
        // And the game loads what the store holds.
        const json& loaded = again.dumps[1];
        if (saved.contains("EventInfo")) {
            EXPECT_EQ(loaded["events"], saved["EventInfo"]);
        }
        if (saved.contains("ItemInfo")) {
            EXPECT_EQ(loaded["items"], saved["ItemInfo"]);
        }
        if (HasFailure()) break;
    }
    std::cout << "crash campaign: " << runs << " kills, " << midway << " of them in the middle of the play\n";
    // Without kills in the middle of the play, the campaign would prove little.
    if (runs >= 12) {
        EXPECT_GT(midway, 0);
    }
    fs::remove_all(dir);
}

}  // namespace
