// The runner's dump sections "audio" and "animations" (what happened since the last dump),
// and the "workers" command that lets a script choose the frame a worker's result arrives in.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backends/headless/script.h"
#include "engine/threads/executor.h"
#include "engine/scene/world.h"
#include "tests/support/run_tools.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tag and the process id go into the script's file name, so tests running side by side do not
// overwrite each other's script. Script and store are both removed before the return.
kissa_test::ToolRun runScript(const std::string& args, const std::string& script, const std::string& tag) {
    const fs::path file =
        fs::temp_directory_path() / ("kissa-" + tag + "-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the runner reads it.
    std::ofstream(file) << script;
    const fs::path store = kissa_test::freshStorePath(tag);
    kissa_test::ToolRun r = kissa_test::runTool(
        "kissa-headless " + args + " --store " + store.string() + " --script " + file.string(), false);
    fs::remove(file);
    fs::remove(store);
    return r;
}

TEST(HeadlessDumpSections, AudioShowsTheClipsPlayedAndStoppedSinceTheLastDump) {
    auto r =
        runScript("--content " KISSA_SOURCE_DIR "/content",
                  "wait 4\ndump\n"
                  "send GameController PlayMusic\nsend AudioMixerController PlayTapSound\nframes 1\ndump\n"
                  "send GameController StopMusic\ndump\ndump\n",
                  "dump-audio");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 4u);
    // Keeps the section's order, so the result can be compared by position with the script's
    // commands.
    auto clips = [](const json& section, const std::string& event) {
        std::vector<std::string> out;
        for (const json& e : section)
            if (e["event"] == event)
                out.push_back(e["source"].get<std::string>() + " " + e["clip"].get<std::string>());
        return out;
    };
    // The first dump, after four seconds of start-up, takes away whatever played until then; this
    // one covers only the two sends.
    const json& played = r.dumps[1]["audio"];
    const auto plays = clips(played, "play");
    ASSERT_EQ(plays.size(), 2u) << played.dump();
    EXPECT_NE(plays[0].find("Sound/Bgm/Cafe"), std::string::npos) << plays[0];
    EXPECT_NE(plays[1].find("Sound/Se/TapSound"), std::string::npos) << plays[1];
    // The stop must name the same source and clip as the first play, and the tap sound must not be
    // listed as stopped.
    EXPECT_EQ(clips(r.dumps[2]["audio"], "stop"), std::vector<std::string>{plays[0]});
    EXPECT_TRUE(r.dumps[2]["audio"][0]["time"].is_number());
    // Nothing runs between the last two dumps, so the section is present but empty.
    EXPECT_EQ(r.dumps[3]["audio"], json::array());
}

TEST(HeadlessDumpSections, AnimationsShowTheStatesAndTriggersSinceTheLastDump) {
    auto r = runScript("--content " KISSA_SOURCE_DIR "/tests/fixtures/animations --scene guests",
                       "send CharaSaru Play idleChair\nsend CharaKoara Play sleep\nwait 0.5\n"
                       "send CharaSaru SetTrigger smile\nsend CharaSaru Play dance\ndump\ndump\n",
                       "dump-anim");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 2u);
    // Entries are expected in script order: the first two sends come before any time passes, at
    // 0.0, the trigger after the wait, at 0.5. The unknown state dance adds no entry and shows
    // only in the log.
    const json want = json::array({
        {{"time", 0.0}, {"event", "play"}, {"object", "Saru"}, {"name", "idleChair"}},
        {{"time", 0.0}, {"event", "play"}, {"object", "Koara"}, {"name", "sleep"}},
        {{"time", 0.5}, {"event", "trigger"}, {"object", "Saru"}, {"name", "smile"}},
    });
    EXPECT_EQ(r.dumps[0]["animations"], want);
    EXPECT_TRUE(kissa_test::logHas(r.dumps[0], "no state \"dance\""));
    EXPECT_EQ(r.dumps[1]["animations"], json::array());
}

TEST(HeadlessWorkersCommand, AWorkersResultArrivesInTheFrameAfterTheCommand) {
    engine::World w;
    engine::ScriptRunner runner;
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(runner.runLine("frames 1", out, error)) << error;  // from here on results are held
    // Atomic because the worker thread sets it while the test thread polls it.
    std::atomic<bool> finished{false};
    long long handledIn = -1;
    engine::executor().run<int>(
        "download",
        [&](std::stop_token) {
            // Set before the job returns, so the polling loop below proves that the job ran, not
            // that its result is already waiting.
            finished = true;
            return 1;
        },
        [&](int) { handledIn = w.time().frameCount; });
    while (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(runner.runLine("frames 5", out, error)) << error;
    // Five frames have passed since the job ran, and -1 shows that its result is still held back.
    EXPECT_EQ(handledIn, -1);
    ASSERT_TRUE(runner.runLine("workers 5", out, error)) << error;
    // Read after the workers command, so that the next check can tell the one frame that follows
    // from any earlier one.
    const long long before = w.time().frameCount;
    ASSERT_TRUE(runner.runLine("frames 1", out, error)) << error;
    EXPECT_EQ(handledIn, before + 1);
    EXPECT_FALSE(runner.runLine("workers soon", out, error));
    EXPECT_EQ(error, "usage: workers [SECONDS] (a decimal number from 0 to 600)");
    EXPECT_FALSE(runner.runLine("workers 1e3", out, error));
}

}  // namespace
