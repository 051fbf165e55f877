// The hint choice: the walkthrough order is the story's, after every stage the hint is the next
// stage's first step, and the priority screens name their lock's clue and the lock itself.
#include "services/hints/hint_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "rooms/story_stages.h"

namespace kissa {
namespace {

// Flags that code sets on its own and no hint leads to.
bool hasNoHint(int e) {
    // Eleven flags in all: 89, the four from 98 to 101 and the six from 111 to 116. Both story
    // tests leave them out when they work out the expected order.
    return e == 89 || (e >= 98 && e <= 101) || (e >= 111 && e <= 116);
}

// Events not listed stay false.
EventFlags flagsSet(std::initializer_list<int> events) {
    EventFlags f{};
    for (int e : events) f[size_t(e)] = true;
    return f;
}

TEST(HintChoice, TheOrderIsTheStoryWithoutTheFlagsCodeSetsOnItsOwn) {
    std::vector<int> story;
    // The stages are walked in order and so are the flags within each, which makes the list the
    // expected walkthrough.
    for (const StoryStage& s : StoryStages())
        for (int e : s.flags)
            if (!hasNoHint(e)) story.push_back(e);
    const auto& table = HintJunbanTable();
    // Whole vectors are compared, so a flag added to the story without its place in the table
    // fails here, as does a changed order.
    EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + HINT_ORDER_EVENT_COUNT), story);
    EXPECT_TRUE(
        std::all_of(table.begin() + HINT_ORDER_EVENT_COUNT, table.end(), [](int e) { return e == 0; }));
}

TEST(HintChoice, AfterEachStageTheHintIsTheNextStagesFirstStep) {
    // Runs from 0, where nothing is done, to the full count, where no stage is left and the hint
    // must be 0.
    for (int k = 0; k <= STORY_STAGE_COUNT; ++k) {
        SCOPED_TRACE("after stage " + std::to_string(k));
        const StoryProgress p = ProgressAfterStage(k);
        int want = 0;
        // Stages count from 0 here, so after 3 finished stages index 3 is the fourth, the next to
        // play. Its first flag with a hint is the expected one.
        if (k < STORY_STAGE_COUNT)
            for (int e : StoryStages()[size_t(k)].flags)
                if (!hasNoHint(e)) {
                    want = e;
                    break;
                }
        // Screen 100 has no priority rule, so the order alone decides.
        EXPECT_EQ(ChooseHint(p.events, 100), want);
    }
}

TEST(HintChoice, AClearedGameHasHintZeroUnlessThePriorityScreenPicksAStep) {
    EventFlags cleared = ProgressAfterStage(STORY_STAGE_COUNT).events;
    // Event 0 marks the game as cleared.
    cleared[0] = true;
    EXPECT_EQ(ChooseHint(cleared, 100), 0);
    EventFlags early = flagsSet({0});
    // Steps 1 and onward are still open here, yet the hint is 0 because event 0 is set.
    EXPECT_EQ(ChooseHint(early, 100), 0) << "event 0 ends the order walk";
    EXPECT_EQ(ChooseHint(early, 130), 4) << "the rules run also on a cleared game";
}

TEST(HintChoice, PriorityScreens) {
    struct Case {
        const char* what;
        int screen;
        std::vector<int> set;
        int hint;
    };
    // A row gives the events already set and the expected hint. On screen 415 nothing set gives 1,
    // event 14 gives 37, and 14 with 37 gives 38. With 38 set too, the rule has nothing left and
    // the order returns its first open event, 1 again.
    const std::vector<Case> cases{
        {"130 names the jar label before the order's first step", 130, {}, 4},
        {"130, label seen: the lid", 130, {4}, 5},
        {"130, all done: the order's choice", 130, {1, 2, 3, 4, 5}, 6},
        {"185: the macaron box", 185, {}, 7},
        {"185: the key pad", 185, {7}, 8},
        {"610: the menu card, then the lid", 610, {11}, 12},
        {"721: only the card box", 721, {}, 32},
        {"721, box solved: the order's choice", 721, {32}, 1},
        {"415 before the cafe door opens: the order's choice", 415, {}, 1},
        {"415 once 14 is set: the mug rack", 415, {14}, 37},
        {"415: the button box", 415, {14, 37}, 38},
        {"415, both done: the order's choice", 415, {14, 37, 38}, 1},
        {"420 before the candle: the order's choice", 420, {40}, 1},
        {"420 with the candle: the plaque", 420, {39}, 40},
        {"420: light the candle", 420, {39, 40}, 88},
        {"420: the cups", 420, {39, 40, 88}, 41},
        {"420, all done: the order's choice", 420, {39, 40, 88, 41}, 1},
        {"825: the first clock not seen", 825, {43, 45}, 44},
        {"825: the dials", 825, {43, 44, 45, 46}, 47},
        {"811: the spiral ball", 811, {}, 52},
        {"811: the tablet", 811, {52}, 53},
        {"150 before the memo: the order's choice", 150, {}, 1},
        {"150 with the memo: open it", 150, {57}, 90},
        {"150: the dice", 150, {57, 90}, 58},
        {"150, all done: the order's choice", 150, {57, 90, 58}, 1},
        {"a screen without a rule", 100, {}, 1},
    };
    for (const Case& c : cases) {
        // Fresh flags for each row, so that no event carries over from the row before.
        EventFlags f{};
        for (int e : c.set) f[size_t(e)] = true;
        EXPECT_EQ(ChooseHint(f, c.screen), c.hint) << c.what;
    }
}

}  // namespace
}  // namespace kissa
