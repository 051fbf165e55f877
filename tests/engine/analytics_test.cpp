// The analytics stand-in: events kept in memory in order, and one JSON line each in the data
// folder's capped log, which moves aside when full and never fails the game.
#include "engine/platform/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files/data_folder.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The event list, data folder, size cap and log are reached through free functions and outlast a
// test, so each test sets up its own folder and puts the rest back.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and test name keep tests that run at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("kissa-analytics-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        setDataFolder(dir_);
        clearAnalyticsEvents();
        Log::clear();
    }
    void TearDown() override {
        setAnalyticsLogCap(0);
        setDataFolder({});
        fs::remove_all(dir_);
        clearAnalyticsEvents();
    }
    std::vector<nlohmann::json> lines(const std::string& name = kAnalyticsLogFile) const {
        std::ifstream in(dir_ / name);
        std::vector<nlohmann::json> out;
        // parse() throws on a broken line, so reading the file also checks that each line is a
        // whole JSON value. A missing file gives an empty list.
        for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
        return out;
    }
    fs::path dir_;
};

TEST_F(AnalyticsTest, EventsAreKeptAndAppendedAsJsonLines) {
    logAnalyticsEvent("hint_watch", "hint_no", 12);
    logAnalyticsEvent("hint_watch_hukusu", "hint_no", 12);
    logAnalyticsEvent("answer_watch", "answer_no", 0);
    const std::vector<AnalyticsEvent> want{{"hint_watch", "hint_no", 12},
                                           {"hint_watch_hukusu", "hint_no", 12},
                                           {"answer_watch", "answer_no", 0}};
    EXPECT_EQ(analyticsEvents(), want);
    EXPECT_EQ(analyticsEventsFrom(2), std::vector<AnalyticsEvent>{want[2]});
    EXPECT_TRUE(analyticsEventsFrom(3).empty());

    const auto file = lines();
    ASSERT_EQ(file.size(), 3u);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(file[i]["event"], want[i].name);
        // The parameter's name is itself the key, so the first event has "hint_no": 12 beside
        // "event" and "time".
        EXPECT_EQ(file[i][want[i].param], want[i].value);
        // Ten characters of date, a T, eight of time and a Z make 20.
        EXPECT_EQ(file[i]["time"].get<std::string>().size(), 20u) << "UTC, to the second: " << file[i];
    }
}

TEST_F(AnalyticsTest, AFullLogMovesAsideSoTheTwoStayUnderTwiceTheCap) {
    setAnalyticsLogCap(300);
    // A line takes over 60 bytes, so five pass the cap of 300 and forty events move the log
    // several times. Two files cannot hold them all, so the oldest lines go.
    for (int i = 0; i < 40; ++i) logAnalyticsEvent("hint_watch", "hint_no", i);
    const auto now = lines(), older = lines(std::string(kAnalyticsLogFile) + ".1");
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_LE(fs::file_size(dir_ / kAnalyticsLogFile), 300u);
    EXPECT_LE(fs::file_size(dir_ / (std::string(kAnalyticsLogFile) + ".1")), 300u);
    EXPECT_EQ(now.back()["hint_no"], 39) << "the newest line is in the current file";
    // The two files must join without a gap: if the older one ends at 35, the current one starts
    // at 36.
    EXPECT_EQ(older.back()["hint_no"].get<int>() + 1, now.front()["hint_no"].get<int>())
        << "no line is lost in a move";
    EXPECT_EQ(analyticsEvents().size(), 40u) << "memory keeps every event";
}

TEST_F(AnalyticsTest, AnUnwritableLogIsLoggedOnceAndTheEventsStayInMemory) {
    // A folder in the way makes opening the file fail for every user, whereas removed write
    // permission would not stop an administrator.
    fs::create_directories(dir_ / kAnalyticsLogFile);  // a folder where the file should be
    logAnalyticsEvent("hint_watch", "hint_no", 1);
    logAnalyticsEvent("hint_watch", "hint_no", 2);
    EXPECT_EQ(analyticsEvents().size(), 2u);
    int warnings = 0;
    for (const LogLine& l : Log::lines())
        warnings += l.text.find("analytics: cannot write") != std::string::npos;
    // The second failure stays quiet, so a log that cannot be written does not fill the game's own
    // log with one warning per event.
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
