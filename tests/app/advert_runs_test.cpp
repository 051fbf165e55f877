// The shipped game's adverts through kissa-headless: a photo slot bought with a rewarded video
// and a photo taken into it, the "adverts" dump section, and the command line's advert settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/files/png.h"
#include "tests/support/run_tools.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test an empty data folder, named by process id so that test processes running side by
// side do not share one. The tool learns of it through KISSA_DATA_DIR, which the child process
// inherits.
class AdvertRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("kissa-advert-runs-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(data_);
        ::setenv("KISSA_DATA_DIR", data_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KISSA_DATA_DIR");
        fs::remove_all(data_);
    }
    // One run on the store `store` (a fresh one when empty, removed afterwards).
    kissa_test::ToolRun run(const std::string& args, const std::string& script, fs::path store = {}) {
        // The script lies beside the data folder, not in it, so it never mixes with the game's
        // files.
        const fs::path file = data_.string() + "-script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the tool reads it.
        std::ofstream(file) << script;
        // Must be noted before `store` gets a path, since the clean-up below depends on it. A
        // store given by the caller is kept, which lets two runs share one.
        const bool fresh = store.empty();
        if (fresh) store = kissa_test::freshStorePath("advert-runs");
        auto r = kissa_test::runTool("kissa-headless --scene title " + args + " --store " + store.string() +
                                         " --script " + file.string(),
                                     false);
        fs::remove(file);
        if (fresh) fs::remove(store);
        return r;
    }
    // "format event" of every record in a dump's adverts section.
    static std::vector<std::string> events(const json& dump) {
        // Keeps the order of the records, so the comparisons in the tests check the sequence as
        // well as the contents.
        std::vector<std::string> out;
        for (const json& e : dump["adverts"])
            out.push_back(e["format"].get<std::string>() + " " + e["event"].get<std::string>());
        return out;
    }
    fs::path data_;
};

constexpr const char* kCamera = "CanvasUI/GameUIObj/GameScreenShotCanvas/ScreenShotButton";

// The four dumps are taken once the adverts have loaded, while the video is open, after it is
// closed, and after the capture. The test needs a tool for which AdvertsOff is false: otherwise
// the slots would start as "0000" and the camera button would open the notebook instead of the
// gate board.
TEST_F(AdvertRunsTest, APhotoSlotBoughtWithAVideoAndAPhotoTakenIntoIt) {
    const std::string script =
        std::string("frames 1\nworkers\nframes 1\nwait 1.1\ndump\n") +
        "send UIController StartNewGame\nwait 2\n" + "tap " + kCamera +
        "\nframes 1\n"
        "tap CanvasUI/PanelCanvas/WatchAdsScreenShotBoard/CheckButton\nwait 0.5\ndump\n"
        "wait 5\ntap SimulatedAdvert/CloseButton\nframes 2\ndump\n"
        "tap " +
        kCamera +
        "\nframes 1\n"
        "tap CanvasUI/PanelCanvas/NoteBoard916/CaptureButton\nwait 0.3\nworkers\nframes 1\ndump\n";
    auto r = run("", script);
    ASSERT_EQ(r.status, 0) << r.out;
    // Asserted, not just expected, because the checks below index the dumps.
    ASSERT_EQ(r.dumps.size(), 4u);
    const std::vector<std::string> ready{"network mediation-adapter",
                                         "network initialize",
                                         "second-banner show",
                                         "network initialized",
                                         "banner load",
                                         "interstitial load",
                                         "rewarded load",
                                         "banner loaded",
                                         "interstitial loaded",
                                         "rewarded loaded"};
    EXPECT_EQ(events(r.dumps[0]), ready);
    EXPECT_FALSE(r.dumps[0]["store"].contains("ThumbnailInfo")) << "all locked, nothing written";
    // The records of the first dump are not repeated: each later dump is expected to hold just
    // what happened since the one before.
    const std::vector<std::string> shown{"banner destroy", "second-banner pause", "second-banner hide",
                                         "rewarded show", "rewarded opening"};
    EXPECT_EQ(events(r.dumps[1]), shown);
    // The reward is recorded before the closing, and a new video is requested right afterwards.
    const std::vector<std::string> closed{"rewarded reward",    "rewarded closed",      "banner load",
                                          "second-banner show", "second-banner resume", "rewarded load"};
    EXPECT_EQ(events(r.dumps[2]), closed);
    // The first reward opens slots 0 and 1 together, and the next tap on the camera button
    // therefore reaches the notebook.
    EXPECT_EQ(r.dumps[2]["store"]["ThumbnailInfo"], "0022");
    // Slot 0 was the first empty one. The script's last steps matter here: 0.3 s covers the
    // notebook's 0.1 s delay, `workers` lets the file be written, and one more frame lets
    // CaptureWritten mark the slot.
    EXPECT_EQ(r.dumps[3]["store"]["ThumbnailInfo"], "1022");
    auto photo = engine::readPng(data_ / "ss1.png");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 1080);
    // 0.61 of a screen 1920 pixels high is 1171.2, and CutStrip drops the fraction.
    EXPECT_EQ(photo->height, 1171);
}

// The game killed after a photo's file is written: before its slot is marked, or after. Either
// way the next start finds the photo, and no slot names a picture that is not there.
TEST_F(AdvertRunsTest, ACrashAroundAPhotoLeavesNoSlotNamingAMissingPicture) {
    struct Case {
        const char* name;
        const char* beforeCrash;  // after the file is written
        const char* stored;       // "ThumbnailInfo" after the crash
    };
    // In the first case no frame follows the worker, so the file exists but CaptureWritten has not
    // run and the slot still reads 0. In the second, one frame lets it store 1 before the crash.
    const Case cases[] = {
        {"between the file and the slot", "", "0022"},
        {"after the slot", "frames 1\n", "1022"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the photo from the first case would satisfy the file checks of the second.
        fs::remove_all(data_);
        // One store for both runs, since the second must start from what the crash left.
        const fs::path store = kissa_test::freshStorePath("photo-crash");
        // Writes two open slots straight into the store, which spares the script the video.
        const std::string play = std::string("set-store ThumbnailInfo string 0022\nframes 1\n") +
                                 "send UIController StartNewGame\nwait 2\ntap " + kCamera + "\nframes 1\n" +
                                 "tap CanvasUI/PanelCanvas/NoteBoard916/CaptureButton\nwait 0.3\nworkers\n" +
                                 c.beforeCrash + "crash\n";
        auto killed = run("", play, store);
        // A run ended by the script's `crash` is expected to give status 3, which tells it apart
        // from a normal end.
        EXPECT_EQ(killed.status, 3) << killed.out;
        EXPECT_TRUE(fs::exists(data_ / "ss1.png")) << "the file comes first";
        // One frame is enough for start() to read the store and look at the files.
        auto again = run("", "frames 1\ndump\n", store);
        // Removed before the assertions, which would leave the test and the store behind if they
        // failed.
        fs::remove(store);
        ASSERT_EQ(again.status, 0) << again.out;
        ASSERT_EQ(again.dumps.size(), 1u);
        // In the first case this stays "0022" even though the photo was found, because start-up
        // corrects the states in memory without saving them.
        EXPECT_EQ(again.dumps[0]["store"]["ThumbnailInfo"], c.stored);
        // This is the line JizenLoadTextureFile logs after its corrections, so it shows the states
        // in memory, not those in the store.
        EXPECT_TRUE(kissa_test::logHas(again.dumps[0], "thumbnailInfo = 1 0 2 2"))
            << "slot 0 holds the photo";
        EXPECT_TRUE(engine::readPng(data_ / "ss1.png"));
    }
}

TEST_F(AdvertRunsTest, TheCommandLinesAdvertSettings) {
    struct Case {
        const char* args;
        std::vector<std::string> first;  // the records up to the first loads' outcomes
        const char* thumbnails;          // "ThumbnailInfo" at start, "" when absent
    };
    // With adverts off there are no records at all and every slot is open from the start. The
    // other two cases expect the same records: initialization still succeeds, then each load
    // fails, and the slots stay locked with nothing written.
    const Case cases[] = {
        {"--no-ads", {}, "0000"},
        {"--network none --ads-load-delay 0.5",
         {"network mediation-adapter", "network initialize", "second-banner show", "network initialized",
          "banner load", "interstitial load", "rewarded load", "banner failed-to-load",
          "interstitial failed-to-load", "rewarded failed-to-load"},
         ""},
        {"--ads-fail-rate 1 --ads-load-delay 0.5",
         {"network mediation-adapter", "network initialize", "second-banner show", "network initialized",
          "banner load", "interstitial load", "rewarded load", "banner failed-to-load",
          "interstitial failed-to-load", "rewarded failed-to-load"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The wait of 0.6 s outlasts the load delay of 0.5 s, so the outcomes of the first loads
        // are in the dump.
        auto r = run(c.args, "frames 1\nworkers\nframes 1\nwait 0.6\ndump\n");
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 1u);
        EXPECT_EQ(events(r.dumps[0]), c.first);
        const json& store = r.dumps[0]["store"];
        EXPECT_EQ(store.contains("ThumbnailInfo") ? store["ThumbnailInfo"].get<std::string>() : "",
                  c.thumbnails);
    }
    // A rate outside 0 to 1 is expected to be refused with status 2 and a message that repeats the
    // value.
    auto bad = kissa_test::runTool("kissa-headless --ads-fail-rate 2");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--ads-fail-rate wants a rate from 0 to 1, got 2"), std::string::npos) << bad.out;
}

}  // namespace
