// The story-stage table and the rules that apply it.
#include "rooms/story_stages.h"

#include <gtest/gtest.h>

#include <set>

#include "core/state/const.h"

namespace kissa {
namespace {

using I = Const::Item;
using II = Const::ItemInfo;
// Marks an empty slot in the expected bars below, so that a gap in front of an item can be written
// out.
constexpr int E = StoryProgress::EMPTY_SLOT;

// Builds a whole expected bar from its leading slots; the rest stay as emptyBar() made them. front
// may hold 20 entries at most, since std::copy does not check the room in b. For example bar({E,
// I::OVEN_PLATE}) leaves slot 0 empty and puts the plate in slot 1.
std::array<int, 20> bar(std::initializer_list<int> front) {
    auto b = StoryProgress::emptyBar();
    std::copy(front.begin(), front.end(), b.begin());
    return b;
}

TEST(StoryStagesTest, NumberedInOrderAndNoFlagCompletedTwice) {
    // Kept across all stages, so a flag listed twice fails whether the repeat is in the same stage
    // or a later one.
    std::set<int> seen;
    for (size_t i = 0; i < StoryStages().size(); ++i) {
        const auto& s = StoryStages()[i];
        EXPECT_EQ(s.number, int(i) + 1);
        for (int e : s.flags) {
            EXPECT_TRUE(seen.insert(e).second) << "flag " << e << " again in stage " << s.number;
            // Flag 0 belongs to no stage, because the clear screen sets it.
            EXPECT_GT(e, 0);
            EXPECT_LT(e, 150);
            EXPECT_EQ(StageOfFlag(e), s.number);
        }
    }
    // A flag outside the table answers 0, which cannot be mistaken for a stage because the numbers
    // start at 1.
    EXPECT_EQ(StageOfFlag(0), 0);
    EXPECT_EQ(StageOfFlag(102), 0);
}

// The states the stage-skip board is known to leave after button k.
struct AfterStage {
    // The last stage completed; 0 stands for a new game.
    int k;
    std::array<int, 20> bar;
    int coinCount;
    // Between the rows for 31 and 32 the six coins leave coinCount and appear here.
    int tenbinCoinCount;
};

// The plain tests below can share this name, because gtest registers the instantiated suite as
// Stages/StoryProgressTest.
class StoryProgressTest : public ::testing::TestWithParam<AfterStage> {};

TEST_P(StoryProgressTest, BarAndCountersAfterStage) {
    const auto& c = GetParam();
    const StoryProgress p = ProgressAfterStage(c.k);
    EXPECT_EQ(p.bar, c.bar);
    EXPECT_EQ(p.coinCount, c.coinCount);
    EXPECT_EQ(p.tenbinCoinCount, c.tenbinCoinCount);
}

INSTANTIATE_TEST_SUITE_P(Stages, StoryProgressTest,
                         ::testing::Values(AfterStage{0, bar({}), 0, 0},
                                           AfterStage{1, bar({I::JIGSAW_PUZZLE1}), 0, 0},
                                           // Given in slots 1 and 2, used up without compaction.
                                           AfterStage{13, bar({E, E, I::HAND_MIXER_KANSEI}), 0, 0},
                                           // The give compacts the mixer into slot 1 first.
                                           AfterStage{14, bar({E, I::OVEN_PLATE}), 0, 0},
                                           AfterStage{29, bar({I::COIN_KANRI}), 4, 0},
                                           AfterStage{31, bar({I::COIN_KANRI}), 6, 0},
                                           AfterStage{32, bar({E}), 0, 6}, AfterStage{33, bar({E}), 0, 6}),
                         [](const auto& info) { return "After" + std::to_string(info.param.k); });

TEST(StoryProgressTest, FirstStageSetsItsFlagsAndOneItemOnly) {
    const StoryProgress p = ProgressAfterStage(1);
    for (int e = 0; e < 150; ++e) EXPECT_EQ(p.events[size_t(e)], e >= 1 && e <= 3) << e;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(p.items[size_t(i)], i == I::JIGSAW_PUZZLE1 ? II::GET_ITEM : 0) << i;
    // The count itself is still 0 after stage 1, so only this mark tells a written zero from an
    // untouched one.
    EXPECT_TRUE(p.coinCountSet);
    EXPECT_FALSE(p.tenbinCoinCountSet);
}

TEST(StoryProgressTest, EndOfTheStory) {
    const StoryProgress p = ProgressAfterStage(33);
    EXPECT_TRUE(p.events[81] && p.events[87] && p.events[111]);
    // Flag 0 is set by the clear screen; the fruit orders are optional.
    EXPECT_FALSE(p.events[0]);
    for (int e = 102; e <= 110; ++e) EXPECT_FALSE(p.events[size_t(e)]) << e;
    // Used up without ever being given: used state, never a slot.
    for (int i : {I::KEY_SPOON, I::CAKE_KIJI, I::CANDLE_TOUCH_FIRE, I::MEMO_SAIKORO_OKIMONO, I::MEMO_OPEN,
                  I::CHEESE_CAKE})
        EXPECT_EQ(p.items[size_t(i)], II::DELETE_ITEM) << i;
    // The loop needs COIN1 to COIN6 to be numbered in a row.
    for (int i = I::COIN1; i <= I::COIN6; ++i) EXPECT_EQ(p.items[size_t(i)], II::GET_ITEM) << i;
    EXPECT_EQ(p.items[I::CAKE], II::NO_ITEM);
    EXPECT_EQ(p.items[I::COIN_KANRI], II::DELETE_ITEM);
    // Stage numbers beyond either end act as the nearest end: 99 gives the events of 33, and -1
    // those of 0.
    EXPECT_EQ(ProgressAfterStage(99).events, p.events);
    EXPECT_EQ(ProgressAfterStage(-1).events, ProgressAfterStage(0).events);
}

TEST(StoryProgressTest, AFullBarHoldsAGivenItemWithoutASlot) {
    StoryProgress p;
    // Fills the bar so that slot i holds item i, which the slot checks below count on.
    for (int i = 0; i < 20; ++i) GiveStoryItem(p, i);
    GiveStoryItem(p, I::BUTTER);
    EXPECT_EQ(p.items[I::BUTTER], II::GET_ITEM);
    EXPECT_EQ(std::count(p.bar.begin(), p.bar.end(), I::BUTTER), 0);
    UseUpStoryItem(p, 3);
    EXPECT_EQ(p.bar[3], E);
    GiveStoryItem(p, I::BUTTER);  // compacts, then takes the freed place at the end
    EXPECT_EQ(p.bar[19], I::BUTTER);
    // Item 4 has moved from slot 4 into the gap at 3, and everything behind it moved up by one as
    // well.
    EXPECT_EQ(p.bar[3], 4);
}

}  // namespace
}  // namespace kissa
