#pragma once
// The story in 33 stages, in the order the player solves them: the flags each stage completes,
// the items it gives and uses up, and the coin counters at its end.
//
// This is the one copy of the walkthrough's shape. The hint order check, the stage-skip board
// and the walkthrough tests all read it; nothing else lists stages.
//
// Applying a stage follows the stage-skip board's rules, which are also what play leaves behind:
//  - a given item is held (`GET_ITEM`); the bar is compacted and the item put into the first
//    empty slot (held without a slot when the bar is full). The six coins are held without a slot;
//  - a used-up item ends `DELETE_ITEM`, and the first slot holding it empties, with no compaction;
//  - a counter named by the stage is set to its value.
// Items a stage both gives and uses up (the key spoon, the batter, the lit candle, the two memos,
// the cheese cake) are listed only as used up. Neither the kitchen cake (given again for each guest)
// nor its decoration belongs to any stage.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kissa {

struct StoryStage {
    int number;                  // 1..33
    std::string_view name;       // as the walkthrough calls it
    std::vector<int> flags;      // in the order play sets them
    std::vector<int> given;      // item numbers, in the order they are given
    std::vector<int> used;       // item numbers, in the order they are used up
    std::optional<int> purse;    // coinCount at the end of the stage, when the stage sets it
    std::optional<int> balance;  // tenbinCoinCount at the end of the stage, when the stage sets it
};

constexpr int STORY_STAGE_COUNT = 33;

// Stage k is StoryStages()[k - 1].
const std::array<StoryStage, STORY_STAGE_COUNT>& StoryStages();

// Coins 1 to 6: held without a bar slot, shown through the coin purse.
bool IsCoinItem(int itemNo);

// The saved progress as the stages leave it; a plain value, independent of the live game state.
struct StoryProgress {
    static constexpr int EVENT_COUNT = 150;
    static constexpr int ITEM_COUNT = 50;
    static constexpr int SLOT_COUNT = 20;
    static constexpr int EMPTY_SLOT = 99;

    std::array<bool, EVENT_COUNT> events{};
    std::array<int, ITEM_COUNT> items{};  // Const::ItemInfo per item number
    std::array<int, SLOT_COUNT> bar = emptyBar();
    int coinCount = 0;
    int tenbinCoinCount = 0;
    bool coinCountSet = false;        // some stage so far named the purse
    bool tenbinCoinCountSet = false;  // some stage so far named the balance

    static constexpr std::array<int, SLOT_COUNT> emptyBar() {
        std::array<int, SLOT_COUNT> b{};
        b.fill(EMPTY_SLOT);
        return b;
    }
};

// Gives an item: held, into the first empty slot of the compacted bar (coins take no slot).
void GiveStoryItem(StoryProgress& p, int itemNo);
// Uses an item up: used state, and its first slot emptied without compaction.
void UseUpStoryItem(StoryProgress& p, int itemNo);
// Applies one stage: its flags, then its given items, then its used-up items, then its counters.
void ApplyStoryStage(StoryProgress& p, const StoryStage& stage);

// The progress after stages 1..k (k = 0: a new game). k outside 0..33 is clamped.
StoryProgress ProgressAfterStage(int k);

// The stage that completes this flag, or 0 when no stage does.
int StageOfFlag(int eventNo);

}  // namespace kissa
