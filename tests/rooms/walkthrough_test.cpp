// The walkthrough bot: plays the story stage by stage through kissa-headless, tapping what a
// player taps, and checks the saved progress after each stage against the story-stage table
// (tests/support/walkthrough_bot.h). Before each stage it opens the hint and checks that it names
// the stage's first step. Stage k is played
//  (a) from the table's progress after stage k-1, written into a fresh store as the stage-skip
//      board writes it, then continued from the title;
//  (b) in one saved game from a new game, the player quitting and continuing between stages, as
//      far as the stage files go without a gap.
#include "tests/support/walkthrough_bot.h"

namespace kissa {
namespace {

using namespace walkthrough;

class WalkthroughStageTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkthroughStageTest, PlaysFromTheTableStateBefore) {
    const int k = GetParam();
    const fs::path store = kissa_test::freshStorePath("walk" + std::to_string(k));
    writeProgressAtStage(store, k - 1);
    const auto r = playStageAfterHint(store, "continue.txt", k);
    fs::remove(store);
    expectStoryHint(r, k);
    expectStagePlayed(r, k);
}

INSTANTIATE_TEST_SUITE_P(Stages, WalkthroughStageTest, ::testing::ValuesIn(writtenStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(WalkthroughTest, PlaysFromANewGameAsFarAsTheStagesGo) {
    const fs::path store = kissa_test::freshStorePath("walk-new");
    ASSERT_TRUE(fs::exists(stageFile(1))) << "no first stage under " << kDir;
    for (int k = 1; fs::exists(stageFile(k)) && !HasFailure(); ++k) {
        const auto r = playStageAfterHint(store, k == 1 ? "new-game.txt" : "continue.txt", k);
        expectStoryHint(r, k);
        expectStagePlayed(r, k);
    }
    fs::remove(store);
}

}  // namespace
}  // namespace kissa
