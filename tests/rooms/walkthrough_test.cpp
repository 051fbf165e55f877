// The walkthrough bot: plays the story stage by stage through kissa-headless, tapping what a
// player taps, and checks the saved progress after each stage against the story-stage table
// (tests/support/walkthrough_bot.h). Before each stage it opens the hint and checks that it names
// the stage's first step. Stage k is played
//  (a) from the table's progress after stage k-1, written into a fresh store as the stage-skip
//      board writes it, then continued from the title;
//  (b) in one saved game from a new game, the player quitting and continuing between stages, all
//      33 of them, to the clear screen (flag 0 set, the clear group shown).
// A stage that taps on a screen with no template yet is skipped in (a), naming those screens; in
// (b) it is a gap, and a gap fails the run.
#include "tests/support/walkthrough_bot.h"

namespace kissa {
namespace {

using namespace walkthrough;

class WalkthroughStageTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkthroughStageTest, PlaysFromTheTableStateBefore) {
    const int k = GetParam();
    if (const auto missing = missingScreens(k); !missing.empty())
        GTEST_SKIP() << "stage " << k << " taps screens that have no template yet: " << json(missing);
    const fs::path store = kissa_test::freshStorePath("walk" + std::to_string(k));
    writeProgressAtStage(store, k - 1);
    const auto r = playStageAfterHint(store, "continue.txt", k);
    fs::remove(store);
    expectStoryHint(r, k);
    expectStagePlayed(r, k);
}

INSTANTIATE_TEST_SUITE_P(Stages, WalkthroughStageTest, ::testing::ValuesIn(writtenStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// The upstairs stages once more, from the landing: the same taps after the walk up, from the table's
// state before each, so the kitchen is played also while the way up is not there yet.
std::vector<int> upstairsStages() {
    std::vector<int> ks;
    for (int k : writtenStages())
        if (!fromTheLanding(k).empty()) ks.push_back(k);
    return ks;
}

class WalkthroughLandingTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkthroughLandingTest, PlaysTheUpstairsPartFromTheLanding) {
    const int k = GetParam();
    const fs::path store = kissa_test::freshStorePath("walk-up" + std::to_string(k));
    writeProgressAtStage(store, k - 1);
    const auto r = playScript(store, readFile(kDir / "continue.txt") + fromTheLanding(k));
    fs::remove(store);
    expectStagePlayed(r, k);
}

INSTANTIATE_TEST_SUITE_P(Stages, WalkthroughLandingTest, ::testing::ValuesIn(upstairsStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(WalkthroughTest, PlaysFromANewGameToTheClearScreen) {
    const fs::path store = kissa_test::freshStorePath("walk-new");
    ASSERT_TRUE(fs::exists(stageFile(1))) << "no first stage under " << kDir;
    int k = 1;
    for (; playable(k) && !HasFailure(); ++k) {
        // After the last stage the bookshelf opens by itself and the game ends on the clear screen.
        const bool last = k == STORY_STAGE_COUNT;
        auto r = playStageAfterHint(store, k == 1 ? "new-game.txt" : "continue.txt", k,
                                    last ? "dump\nwait 20\n" : "");
        expectStoryHint(r, k);
        if (!last) {
            expectStagePlayed(r, k);
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.out;
        ASSERT_GE(r.dumps.size(), 3u) << r.out;
        const json clear = r.dumps.back();
        r.dumps.pop_back();
        expectStagePlayed(r, k);
        EXPECT_EQ(clear["events"].get<std::string>().at(0), '1') << "the game is cleared";
        EXPECT_TRUE(clear["ui"]["clear"].get<bool>()) << "the clear screen shows";
    }
    EXPECT_GT(k, STORY_STAGE_COUNT) << "the story stops before stage " << k << ": "
                                    << (fs::exists(stageFile(k)) ? "screens missing" : "no stage file");
    fs::remove(store);
}

}  // namespace
}  // namespace kissa
