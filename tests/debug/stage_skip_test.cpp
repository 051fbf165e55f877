// The stage-skip board end to end, through kissa-headless on the built-in content: for every
// stage k, skip button k over an earlier game, the saved game it leaves on the title, then
// Continue, and the walkthrough's stage k+1 played from there where its file exists.
#include "tests/support/walkthrough_bot.h"

namespace kissa {
namespace {

using namespace walkthrough;
using Key = Const::SaveKey;

// An earlier game's progress, which the skip throws away, and a snapshot, which it keeps.
const std::string kEarlierGame = "set-store HintInfo string " + std::string(150, '1') +
                                 "\n"
                                 "set-store CakeCreamType int 2\n"
                                 "set-store TenbinCoinCount int 3\n"
                                 "set-store SaveCoinCount int 5\n";

std::string skipScript(int k) {
    const char* board = "CanvasUI/PanelCanvas/TestSkipBoard";
    std::string s = kEarlierGame + "wait 1\nsend UIController DispTestSkipBoard\nframes 1\n";
    if (k > 32) s += std::string("tap ") + board + "/P1Obj/NextButton\nframes 1\n";
    s += std::string("tap ") + board + (k > 32 ? "/P2Obj" : "/P1Obj") + "/SkipButton" + std::to_string(k) +
         "\nframes 1\ndump\n";
    return s;
}

// Every difference between the saved game on the title and what skip button k must leave: the
// table's flags, item states and bar slot by slot, the coin counters its stages name, a game
// marked as saved, no other progress key, and the snapshot untouched.
std::string savedGameDifferences(const json& dump, int k) {
    const StoryProgress want = ProgressAfterStage(k);
    const json& store = dump["store"];
    std::ostringstream out;
    auto expectKey = [&](const std::string& key, const json& value) {
        if (!store.contains(key)) {
            out << key << " absent, want " << value << "\n";
        } else if (store[key] != value) {
            out << key << " = " << store[key] << ", want " << value << "\n";
        }
    };
    std::string items;
    for (int v : want.items) items += char('0' + v);
    expectKey(Key::EventInfo, ApplicationController::EventInfoString(want.events));
    expectKey(Key::ItemInfo, items);
    for (size_t slot = 0; slot < want.bar.size(); ++slot) expectKey(Key::Item[slot], want.bar[slot]);
    expectKey(Key::CoinCount, want.coinCount);
    if (want.tenbinCoinCountSet) expectKey(Key::TenbinCoinCount, want.tenbinCoinCount);
    expectKey(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
    expectKey(Key::SaveCoinCount, 5);
    std::vector<std::string> absent = {Key::HintInfo, Key::AnswerInfo};
    // Once the sponges are laid out (51), the title's rebuild of the room lays out a fresh sponge
    // to take, which writes the bare decoration; before that no decoration key exists.
    for (const auto& key : {Key::CakeCreamType, Key::CakeFruitsOutType, Key::CakeFruitsInType}) {
        if (want.events[51])
            expectKey(key, 0);
        else
            absent.push_back(key);
    }
    if (!want.tenbinCoinCountSet) absent.push_back(Key::TenbinCoinCount);
    for (const auto& key : absent)
        if (store.contains(key)) out << key << " = " << store[key] << ", want no key\n";
    if (dump["bar"] != json(want.bar))
        out << "the bar is " << dump["bar"] << ", want " << json(want.bar) << "\n";
    return out.str();
}

class StageSkipTest : public ::testing::TestWithParam<int> {};

TEST_P(StageSkipTest, SkipThenContinue) {
    const int k = GetParam();
    const fs::path store = kissa_test::freshStorePath("skip" + std::to_string(k));
    const bool next = playable(k + 1);
    const auto r = playScript(store, skipScript(k) + readFile(kDir / "continue.txt") + "dump\n" +
                                         (next ? readFile(stageFile(k + 1)) : ""));
    fs::remove(store);
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;

    const json& title = r.dumps[0];
    EXPECT_EQ(title["screen"], 0);
    EXPECT_EQ(savedGameDifferences(title, k), "");

    const json& resumed = r.dumps[1];
    EXPECT_EQ(resumed["screen"], 100);
    EXPECT_EQ(differences(resumed, ProgressAfterStage(k)), "");
    EXPECT_EQ(resumed["bar"], json(ProgressAfterStage(k).bar));

    if (next) expectStagePlayed(r, k + 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageSkipTest, ::testing::Range(1, STORY_STAGE_COUNT + 1),
                         [](const auto& info) { return "Button" + std::to_string(info.param); });

}  // namespace
}  // namespace kissa
