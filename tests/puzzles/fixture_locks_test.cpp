// Every lock of the test content solved as a player would: kissa-headless on the fixture folder
// of its family, through the screen navigation, taps found by hit-testing. Every script makes a
// wrong try (or one before its clue), then the right one, then waits for the move on; its dumps
// are the wrong try, the opened lock and the screen moved on to. Two scripts go back to the title
// in between, which rebuilds the room and resets the inputs. The story's three locks run on
// copies of the built-in screens.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_tools.h"

namespace {

using kissa_test::eventSet;

std::string Fixture(const std::string& folder) {
    return KISSA_SOURCE_DIR "/tests/fixtures/" + folder;
}

kissa_test::ToolRun Play(const std::string& folder, const std::string& script) {
    return kissa_test::runHeadlessScript(Fixture(folder), Fixture(folder) + "/scripts/" + script,
                                         folder + "-" + script);
}

bool Logged(const nlohmann::json& dump, const std::string& line) {
    for (const auto& l : dump["log"])
        if (l.get<std::string>() == line) return true;
    return false;
}

struct FixtureLock {
    const char* script;
    int screen;
    int event;
    int next;                    // the screen moved on to
    const char* wrongLine = "";  // logged by the wrong try ("" when the kind logs nothing)
    const char* rightLine = "";  // logged by the right one
    const char* folder = "";     // set by InFolder
};

// The locks of one fixture folder.
std::vector<FixtureLock> InFolder(const char* folder, std::vector<FixtureLock> locks) {
    for (FixtureLock& l : locks) l.folder = folder;
    return locks;
}

std::ostream& operator<<(std::ostream& os, const FixtureLock& c) {
    return os << c.folder << "/" << c.script;
}

class FixtureLocks : public ::testing::TestWithParam<FixtureLock> {};

// "junbanoshi6" for junbanoshi6.txt.
std::string CaseName(const ::testing::TestParamInfo<FixtureLock>& info) {
    std::string name;
    for (const char* p = info.param.script; *p && *p != '.'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

TEST_P(FixtureLocks, OpensThroughTheGameAndMovesOn) {
    const FixtureLock& c = GetParam();
    const kissa_test::ToolRun r = Play(c.folder, c.script);
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    const nlohmann::json& wrong = r.dumps[0];
    const nlohmann::json& opened = r.dumps[1];
    const nlohmann::json& after = r.dumps[2];

    EXPECT_EQ(wrong["screen"], c.screen);
    EXPECT_FALSE(eventSet(wrong, c.event));
    EXPECT_EQ(wrong["ui"]["lockImage"]["sprite"], "UI/lock");
    if (c.wrongLine[0]) {
        EXPECT_TRUE(Logged(wrong, c.wrongLine)) << wrong["log"].dump();
    }

    EXPECT_EQ(opened["screen"], c.screen);  // the move on waits 1 s
    EXPECT_TRUE(eventSet(opened, c.event));
    EXPECT_EQ(opened["ui"]["lockImage"]["sprite"], "UI/unlock");
    EXPECT_EQ(opened["moveLock"], true);
    if (c.rightLine[0]) {
        EXPECT_TRUE(Logged(opened, c.rightLine)) << opened["log"].dump();
    }

    EXPECT_EQ(after["screen"], c.next);
    EXPECT_EQ(after["moveLock"], false);
    EXPECT_EQ(after["store"]["EventInfo"].get<std::string>().at(size_t(c.event)), '1');
    for (const nlohmann::json& line : after["log"]) {
        const std::string s = line.get<std::string>();
        EXPECT_EQ(s.find("rror"), std::string::npos) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FixtureLocks,
                         ::testing::ValuesIn(InFolder("sequences", {{"oshi2ui.txt", 901, 60, 900},
                                                                    {"oshi4.txt", 902, 61, 900},
                                                                    {"oshi5.txt", 903, 62, 900},
                                                                    {"oshi6.txt", 904, 63, 900},
                                                                    {"oshi9.txt", 905, 64, 900},
                                                                    {"lr.txt", 906, 65, 900},
                                                                    {"crank.txt", 907, 66, 900}})),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Panels, FixtureLocks,
                         ::testing::ValuesIn(InFolder("panels", {{"junbanoshi6.txt", 941, 120, 940},
                                                                 {"junbanoshi8.txt", 942, 121, 940},
                                                                 {"junbanoshi9.txt", 943, 122, 940},
                                                                 {"junbanoshi10.txt", 944, 123, 940},
                                                                 {"iroawase3.txt", 945, 124, 940},
                                                                 {"iroawase4.txt", 946, 125, 940},
                                                                 {"iroawase6.txt", 947, 126, 940},
                                                                 {"switch5.txt", 948, 127, 940},
                                                                 {"switch6.txt", 949, 128, 940},
                                                                 {"toggle5.txt", 950, 129, 940},
                                                                 {"switchoshi15.txt", 951, 130, 940},
                                                                 {"switchoshi18.txt", 952, 131, 940},
                                                                 {"story185.txt", 185, 8, 186},
                                                                 {"story610.txt", 610, 12, 611},
                                                                 {"story625.txt", 625, 87, 628}})),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Wheels, FixtureLocks,
                         ::testing::ValuesIn(InFolder("wheels", {{"suji3.txt", 931, 70, 929},
                                                                 {"suji5.txt", 932, 71, 929},
                                                                 {"suji6.txt", 933, 72, 929},
                                                                 {"romansuji4.txt", 934, 73, 929},
                                                                 {"soroban5x3.txt", 935, 74, 929},
                                                                 {"moji3.txt", 936, 75, 929},
                                                                 {"moji4.txt", 937, 76, 929},
                                                                 {"moji5.txt", 938, 77, 929},
                                                                 {"takasa4.txt", 939, 78, 929},
                                                                 {"takasa5.txt", 940, 79, 929},
                                                                 {"takasaobj4.txt", 941, 80, 929},
                                                                 {"zukei3.txt", 942, 81, 929},
                                                                 {"zukei5.txt", 943, 82, 929},
                                                                 {"zukei6.txt", 944, 83, 929},
                                                                 {"zukeisuji2x2.txt", 945, 84, 929},
                                                                 {"zukeikaiten4.txt", 946, 85, 929}})),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Dials, FixtureLocks,
    ::testing::ValuesIn(InFolder(
        "dials", {{"dial3.txt", 941, 70, 940},
                  {"dial4.txt", 942, 71, 940},
                  {"dial5.txt", 943, 72, 940, "ango = 1 0 0 0 0", "ango = 1 0 0 0 1"},
                  {"dial6.txt", 944, 73, 940, "ango = 100000", "ango = 001002"},
                  {"tokei2.txt", 945, 74, 940},
                  {"kinko.txt", 946, 75, 940, "ango = 0 0 0 0", "ango = R3 L6 R2 L8"},
                  {"narabikae4.txt", 947, 76, 940, "pass = 2 3 1 0", "pass = 0 1 2 3"},
                  {"narabikae5.txt", 948, 77, 940},
                  // Back to the title after one swap: the order is the start order again, and solvable.
                  {"narabikae4_rebuild.txt", 947, 76, 940, "pass = 2 3 1 0", "pass = 0 1 2 3"}})),
    CaseName);

// Each folder is content of its own: the validator passes it (the dials' items lack pictures,
// which is a warning).
TEST(FixtureContent, EveryFolderValidates) {
    for (const char* folder : {"sequences", "panels", "wheels", "dials"}) {
        SCOPED_TRACE(folder);
        auto v = kissa_test::runTool("kissa-validate " + Fixture(folder));
        EXPECT_EQ(v.status, 0) << v.out;
        EXPECT_NE(v.out.find(": 0 errors, "), std::string::npos) << v.out;
        if (std::string(folder) != "dials") {
            EXPECT_NE(v.out.find("0 errors, 0 warnings"), std::string::npos) << v.out;
        }
    }
}

TEST(FixtureContent, ThePanelsRunTheBuiltInScreens) {
    for (const char* screen : {"Screen185.json", "Screen610.json", "Screen625.json"}) {
        SCOPED_TRACE(screen);
        auto read = [](const std::string& path) {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        };
        const std::string builtIn = read(KISSA_SOURCE_DIR "/content/Screen/" + std::string(screen));
        ASSERT_FALSE(builtIn.empty());
        EXPECT_EQ(read(Fixture("panels") + "/Screen/" + screen), builtIn);
    }
}

TEST(FixtureContent, TheConfiguredMessageReachesItsReceiver) {
    const kissa_test::ToolRun r = Play("sequences", "oshi5.txt");  // sends "UnDispHintButton" on success
    ASSERT_GE(r.dumps.size(), 3u) << r.out;
    EXPECT_EQ(r.dumps.front()["ui"]["hintButton"], true);
    EXPECT_EQ(r.dumps[1]["ui"]["hintButton"], false);
}

// The missing tile is item 20, held in bar slot 1 of the saved game: its bar cell is tapped
// (selected), then the empty cell, which places tile 6, sets event 79 and uses the item up; the
// picture then opens at the last swap. The second script returns to the title after the
// placement: the table is reset but keeps the placed tile, so the picture is still solvable.
TEST(FixtureContent, TheSlidingPictureTakesItsTileAndSurvivesARebuild) {
    for (const char* script : {"picture.txt", "picture_rebuild.txt"}) {
        SCOPED_TRACE(script);
        const kissa_test::ToolRun r = Play("dials", script);
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_EQ(r.dumps.size(), 3u) << r.out;
        EXPECT_TRUE(eventSet(r.dumps[0], 79));
        EXPECT_FALSE(eventSet(r.dumps[0], 78));
        EXPECT_EQ(r.dumps[0]["items"].get<std::string>().at(20), '9');  // DELETE_ITEM
        EXPECT_EQ(r.dumps[0]["bar"][0], 99);
        EXPECT_TRUE(eventSet(r.dumps[1], 78));
        EXPECT_EQ(r.dumps[2]["screen"], 940);
    }
}

}  // namespace
