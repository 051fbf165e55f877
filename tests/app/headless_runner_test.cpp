// The headless runner as a player's process: scripts, dumps, and the store between runs.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/backends/headless/script.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"
#include "tests/support/run_tools.h"

namespace {
namespace fs = std::filesystem;

using RunResult = kissa_test::ToolRun;

// Every call in this process writes the same script.txt, so each run replaces the script of the
// run before. Runs must follow one another, never overlap.
RunResult runHeadless(const std::string& args, const std::string& script) {
    fs::path dir = fs::temp_directory_path() / ("kissa-runner-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path scriptFile = dir / "script.txt";
    std::ofstream(scriptFile) << script;
    return kissa_test::runTool("kissa-headless " + args + " --script " + scriptFile.string());
}

// Callers append further options after these, and runHeadless puts its own --script last.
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
    // The tap itself returns nothing to the script; the log line naming the object is the evidence
    // that the hit test found the button.
    bool hit = false;
    for (auto& l : d["log"]) hit |= l.get<std::string>().find("hit Canvas/PressButton") != std::string::npos;
    EXPECT_TRUE(hit) << d.dump();
    fs::remove(store);
}

TEST(HeadlessRunnerTest, StoreSurvivesBetweenRunsAndBadLinesAreReported) {
    fs::path store = fs::temp_directory_path() / ("kissa-runner-store2-" + std::to_string(::getpid()) + ".db");
    fs::remove(store);
    // The bad line comes last, after two good writes: the run must end with status 1 and still
    // have saved both values.
    RunResult first = runHeadless(fixtureArgs(store), "set-store EventInfo string 0101\nset-store SoundOn int 1\nbogus\n");
    EXPECT_EQ(first.status, 1);
    EXPECT_NE(first.out.find("script line 3: unknown command bogus"), std::string::npos) << first.out;
    // A second process on the same file, so the values it dumps can only have come from disk.
    RunResult second = runHeadless(fixtureArgs(store), "dump\n");
    ASSERT_EQ(second.status, 0) << second.out;
    ASSERT_EQ(second.dumps.size(), 1u);
    EXPECT_EQ(second.dumps[0]["store"]["EventInfo"], "0101");
    EXPECT_EQ(second.dumps[0]["store"]["SoundOn"], 1);
    fs::remove(store);
}

TEST(HeadlessRunnerTest, RejectsBadOptions) {
    const fs::path store = kissa_test::freshStorePath("runner-options");
    const struct {
        std::string args;
        const char* fragment;
    } cases[] = {
        {"--screen 12by7", "--screen wants WxH"},
        {"--screen 100x100junk", "--screen wants WxH"},
        {"--screen 100x", "--screen wants WxH"},
        {"--screen 8x100", "--screen wants WxH"},
        {"--screen +100x100", "--screen wants WxH"},
        {"--script " + fs::temp_directory_path().string(), "--script wants a file, got the folder"},
    };
    // The folder passed as --script must be refused even though runHeadless adds a valid --script
    // after it. Status 2 marks bad options, apart from the 1 of a failed script line. The script
    // would write a key, so a missing store file afterwards also shows that no line ran.
    for (const auto& c : cases) {
        RunResult r = runHeadless(fixtureArgs(store) + " " + c.args, "set-store Ran int 1\n");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.fragment), std::string::npos) << c.args << "\n" << r.out;
    }
    EXPECT_FALSE(fs::exists(store)) << "a run with bad options opens no store";
}

// Every bad word or number fails its own line, changes nothing, and the run goes on.
TEST(HeadlessRunnerTest, BadNumbersFailTheirLineAndChangeNothing) {
    // The first entry for a command may hold its full usage text, later ones only the start, since
    // the check searches for a substring. Several values sit just past a limit: 108001 frames
    // against 108000, 2147483648 against the largest int 2147483647, and 1e39 against the largest
    // float, about 3.4e38.
    const struct {
        const char* line;
        const char* error;
    } bad[] = {
        {"frames 3000000000", "usage: frames N (a whole number from 0 to 108000)"},
        {"frames 1e300", "usage: frames N"},
        {"frames 1.5", "usage: frames N"},
        {"frames 0x10", "usage: frames N"},
        {"frames -1", "usage: frames N"},
        {"frames 108001", "usage: frames N"},
        {"wait 1e9", "usage: wait SECONDS (a decimal number from 0 to 1800)"},
        {"wait 1e300", "usage: wait SECONDS"},
        {"wait 1800.5", "usage: wait SECONDS"},
        {"wait nan", "usage: wait SECONDS"},
        {"set-store K int 12abc", "set-store: 12abc is not an int"},
        {"set-store K int 2147483648", "set-store: 2147483648 is not an int"},
        {"set-store K float 1.5xyz", "set-store: 1.5xyz is not a finite float"},
        {"set-store K float nan", "set-store: nan is not a finite float"},
        {"set-store K float -inf", "set-store: -inf is not a finite float"},
        {"set-store K float 1e39", "set-store: 1e39 is not a finite float"},
        {"set-store K float 0x1p3", "set-store: 0x1p3 is not a finite float"},
        {"set-store K string \xC3(", "set-store: the value is not UTF-8 text"},
        {"set-store \xFF int 1", "set-store: the key is not UTF-8 text"},
        {"send Tag Message 99999999999", "send: the number 99999999999 is outside the int range"},
        {"dump now", "usage: dump"},
        {"crash now", "usage: crash"},
    };
    std::string script = "frames 2\nwait 0.5\n";
    for (const auto& b : bad) script += std::string(b.line) + "\n";
    // Unusual but valid values, placed after all the bad lines to show that the run goes on: 1e-40
    // is a subnormal float, -2147483648 the lowest int, and .5 has no leading digit.
    script += "set-store Tiny float 1e-40\nset-store Neg int -2147483648\nset-store Half float .5\ndump\n";
    const fs::path store = kissa_test::freshStorePath("runner-numbers");
    RunResult r = runHeadless(fixtureArgs(store), script);
    fs::remove(store);
    EXPECT_EQ(r.status, 1);
    for (size_t i = 0; i < std::size(bad); ++i) {
        const std::string want = "script line " + std::to_string(i + 3) + ": " + bad[i].error;
        EXPECT_NE(r.out.find(want), std::string::npos) << want;
    }
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    const auto& st = r.dumps[0]["store"];
    // Nearly all the bad set-store lines use the key K, so one check covers them: had any been
    // accepted, K would exist.
    EXPECT_FALSE(st.contains("K"));
    // Compared as floats, because 1e-40 rounded to a float differs from the double of the same
    // spelling.
    EXPECT_EQ(st["Tiny"].get<float>(), 1e-40f);
    EXPECT_EQ(st["Neg"], -2147483648LL);
    EXPECT_EQ(st["Half"], 0.5);
}

// While the save cannot be written, writing a value through the runner fails visibly.
TEST(HeadlessRunnerTest, SetStoreFailsWhileTheStoreIsMemoryOnly) {
    const fs::path dir = fs::temp_directory_path() / ("kissa-runner-nostore-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Each path built here fails in its own way: a folder where the file should be, a path that
    // runs through a plain file, a link whose target folder does not exist, and a database another
    // process has open.
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "plainfile") << "not a folder";
    fs::create_symlink(dir / "missing" / "save.db", dir / "dangling");
    // Must stay open through the whole loop; the runner, a separate process, then finds the file
    // in use.
    auto held = engine::SqliteStore::open((dir / "held.db").string());  // another copy of the game
    ASSERT_TRUE(held->persistent());
    for (const fs::path& store :
         {dir / "folder", dir / "plainfile" / "save.db", dir / "dangling", dir / "held.db"}) {
        RunResult r = runHeadless(fixtureArgs(store), "set-store Progress int 5\ndump\n");
        EXPECT_EQ(r.status, 1) << store;
        EXPECT_NE(r.out.find("script line 1: set-store: Progress is not saved"), std::string::npos) << r.out;
        // The failed line does not end the run: the dump after it still appears and its log tells
        // why nothing is saved.
        ASSERT_EQ(r.dumps.size(), 1u) << r.out;
        EXPECT_TRUE(kissa_test::logHas(r.dumps[0], "memory only")) << store;
    }
    // Asked through the store that holds the file, to show that the refused write did not reach
    // it.
    EXPECT_FALSE(held->hasKey("Progress"));
    // The distance from begin to end is the number of entries, so 0 means the runner left nothing
    // inside the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "folder"), fs::directory_iterator()), 0);
    // Closes the database before its folder is deleted.
    held.reset();
    fs::remove_all(dir);
}

// Bytes that are not UTF-8, in the save, in a script word or in a content file, are named in
// the log and every dump is still one line of JSON, run after run.
TEST(HeadlessRunnerTest, BytesThatAreNotUtf8NeverStopTheDump) {
    const fs::path dir = fs::temp_directory_path() / ("kissa-runner-bytes-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path store = dir / "save.db";
    {
        // The store class creates the file and its table first, so the raw SQL below has a row to
        // replace. The block closes the store before sqlite3_open touches the file.
        auto s = engine::SqliteStore::open(store.string());
        s->setString("Name", "ok");
        ASSERT_TRUE(s->flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.string().c_str(), &db), SQLITE_OK);
    // The cast turns the bytes 4E FF into text without checking them: an N followed by a byte that
    // UTF-8 never uses.
    ASSERT_EQ(sqlite3_exec(db, "REPLACE INTO kv VALUES('Name', 2, NULL, NULL, CAST(X'4EFF' AS TEXT))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // A copy of the built-in content with one bad byte in a screen's name.
    const fs::path content = dir / "content";
    // Copied because the test damages a file, which must not happen in the source tree.
    fs::copy(KISSA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const fs::path screen = content / "Screen" / "Screen112.json";
    std::ifstream in(screen);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // The 11 is the length of the name with both quotes, 9 + 2. The literal is split after \xFF
    // because a hex escape takes every hex digit that follows, so 112 would become part of it.
    text.replace(text.find("\"Screen112\""), 11,
                 "\"Screen\xFF"
                 "112\"");
    std::ofstream(screen, std::ios::binary | std::ios::trunc) << text;

    const std::string script =
        "dump\ntap Canvas/\xFE\nwait 3\nsend UIController StartNewGame\nwait 2\n"
        "send PanelWall OnScreenButton 112\nwait 1.5\ndump\n";
    // The second run uses the same store and must report the damaged value again, so the first run
    // may not have erased or replaced it.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        RunResult r = runHeadless("--content " + content.string() + " --store " + store.string(), script);
        ASSERT_EQ(r.dumps.size(), 2u) << r.out;
        EXPECT_FALSE(r.dumps[0]["store"].contains("Name"));
        EXPECT_TRUE(kissa_test::logHas(
            r.dumps[0], "key \"Name\" holds a damaged value (its text is not UTF-8: \"N\\xFF\")"));
        // The byte FE from the script comes out as EF BF BD, the UTF-8 form of the replacement
        // character U+FFFD, which keeps the dump valid JSON.
        EXPECT_TRUE(kissa_test::logHas(r.dumps[1], "tap: no object Canvas/\xEF\xBF\xBD"));
        EXPECT_TRUE(kissa_test::logHas(r.dumps[1], "Screen112.json: malformed JSON"));
        EXPECT_TRUE(kissa_test::logHas(r.dumps[1], "last read: '\"Screen\\xFF'"));
        EXPECT_EQ(r.dumps[1]["screen"], 100) << "the move to the broken screen is refused";
    }
    fs::remove_all(dir);
}

// `crash` ends the process as a kill would: what was flushed is there on the next start, and
// what was written but not flushed is not.
TEST(HeadlessRunnerTest, CrashLosesExactlyWhatWasNotFlushed) {
    const fs::path store = kissa_test::freshStorePath("runner-crash");
    // The crash command ends its process, so it runs in a child and the test itself survives to
    // look at the file.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto s = engine::SqliteStore::open(store.string());
        // Hands over a plain pointer; s stays the owner and must outlive the runner's use of it.
        engine::setStore(s.get());
        engine::ScriptRunner runner;
        std::ostringstream out;
        std::string error;
        // Each set-store line is on disk once it succeeds, so Flushed = 1 and Doomed = x are the
        // values that must survive.
        bool ok = runner.runLine("set-store Flushed int 1", out, error) &&
                  runner.runLine("set-store Doomed string x", out, error);
        // Game code that writes and forgets to flush.
        s->setInt("Unflushed", 2);
        // With the new key above, these cover the three kinds of pending change: an insert, a
        // delete and an overwrite. After the crash Doomed must be back and Flushed must be 1, not
        // 3.
        s->deleteKey("Doomed");
        s->setInt("Flushed", 3);
        if (ok) runner.runLine("crash", out, error);
        _exit(10);  // not reached when crash works
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The crash is an exit with its own status, not a death by signal, so a caller can tell it
    // from a real fault.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), engine::kCrashStatus);
    {
        // Opened only after waitpid, when the child is gone and no longer holds the file.
        auto s = engine::SqliteStore::open(store.string());
        EXPECT_EQ(s->getInt("Flushed"), 1);
        EXPECT_EQ(s->getString("Doomed"), "x");
        EXPECT_FALSE(s->hasKey("Unflushed"));
    }

    // Through the runner: the lines before it ran and printed, the lines after it never run.
    RunResult r =
        runHeadless(fixtureArgs(store), "set-store Before int 1\ndump\ncrash\nset-store After int 1\ndump\n");
    EXPECT_EQ(r.status, engine::kCrashStatus) << r.out;
    // One dump of the two in the script: the second stands after the crash.
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    RunResult next = runHeadless(fixtureArgs(store), "dump\n");
    ASSERT_EQ(next.dumps.size(), 1u) << next.out;
    EXPECT_EQ(next.dumps[0]["store"]["Before"], 1);
    EXPECT_FALSE(next.dumps[0]["store"].contains("After"));
    fs::remove(store);
}
