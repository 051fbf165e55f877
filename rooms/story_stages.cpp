// The story-stage table and the rules that apply it.
#include "rooms/story_stages.h"

#include <algorithm>

#include "core/state/const.h"

namespace kissa {
namespace {

using I = Const::Item;

// A row's place must match its number, because ProgressAfterStage counts rows and not numbers.
// Flags stand in the order they are set, which the reachability walk follows one by one. For the
// last two fields {} leaves the counter alone while 0 sets it to zero. An item may be used without
// a row that gives it, as CHEESE_CAKE is.
std::array<StoryStage, STORY_STAGE_COUNT> makeStages() {
    return {{
        {1, "Opening", {1, 2, 3}, {I::JIGSAW_PUZZLE1}, {}, 0, {}},
        {2, "Shape input: konpeito", {4, 5, 6}, {I::JIGSAW_PUZZLE2}, {}, {}, {}},
        {3, "Colour matching 3x3", {7, 8, 9}, {I::JIGSAW_PUZZLE3}, {}, {}, {}},
        {4, "Get puzzle piece 4", {10}, {I::JIGSAW_PUZZLE4}, {}, {}, {}},
        {5, "Colour matching: pudding", {11, 12, 13}, {I::CARD_KEY}, {}, {}, {}},
        {6, "Cafe door opens", {14}, {}, {I::CARD_KEY}, {}, {}},
        {7, "The key spoon", {15, 16}, {I::KEY_JIGSAW_PUZZLE}, {I::KEY_SPOON}, {}, {}},
        {8,
         "Jigsaw puzzle",
         {17, 18, 19, 20, 89, 21},
         {},
         {I::JIGSAW_PUZZLE1, I::JIGSAW_PUZZLE2, I::JIGSAW_PUZZLE3, I::JIGSAW_PUZZLE4, I::KEY_JIGSAW_PUZZLE},
         {},
         {}},
        {9, "Upstairs gate", {22, 23}, {}, {}, {}, {}},
        {10,
         "Open the fridge",
         {24, 26, 25, 95, 91, 92},
         {I::TAMAGO, I::MILK, I::HAKURIKIKO, I::SATO, I::BUTTER},
         {},
         {},
         {}},
        {11,
         "Ingredients into the bowl",
         {27, 28, 29, 30, 96},
         {},
         {I::HAKURIKIKO, I::SATO, I::TAMAGO, I::MILK, I::BUTTER},
         {},
         {}},
        {12,
         "Shape input: playing cards 2x2",
         {31, 32, 33},
         {I::HAND_MIXER, I::HAND_MIXER_BEATER},
         {},
         {},
         {}},
        {13,
         "Assemble the hand mixer",
         {34},
         {I::HAND_MIXER_KANSEI},
         {I::HAND_MIXER, I::HAND_MIXER_BEATER},
         {},
         {}},
        {14,
         "Make the cake batter",
         {35, 36, 93, 94},
         {I::OVEN_PLATE},
         {I::HAND_MIXER_KANSEI, I::CAKE_KIJI},
         {},
         {}},
        {15, "Batter into the oven", {97}, {}, {I::OVEN_PLATE}, {}, {}},
        {16, "Button pressing: large, medium, small", {37, 38, 39}, {I::CANDLE_TOUCH}, {}, {}, {}},
        {17, "Light the oven", {40, 88, 41, 42}, {}, {I::CANDLE_TOUCH, I::CANDLE_TOUCH_FIRE}, {}, {}},
        {18, "Dial: clock", {43, 44, 45, 46, 47, 48}, {I::MITON}, {}, {}, {}},
        {19, "Take out the sponge", {50}, {I::CAKE_KIJI_YAKETA}, {I::MITON}, {}, {}},
        {20, "Put down the sponge", {51}, {}, {I::CAKE_KIJI_YAKETA}, {}, {}},
        {21, "Number input: spiral ball", {52, 53}, {}, {}, {}, {}},
        {22, "Get the strawberries", {54, 55}, {I::ICHIGO}, {}, {}, {}},
        {23, "Put on the strawberries", {56}, {}, {I::ICHIGO}, {}, {}},
        {24,
         "Rotation input: dice",
         {57, 90, 58, 59},
         {I::CAKE_PALLET_KNIFE},
         {I::MEMO_SAIKORO_OKIMONO, I::MEMO_OPEN},
         {},
         {}},
        {25, "Cake for the cat", {113, 61, 98}, {}, {}, {}, {}},
        {26, "Cake for the rabbit", {114, 63, 99}, {}, {}, {}, {}},
        {27, "Cake for the koala", {115, 65, 100}, {}, {}, {}, {}},
        {28, "Cake for the monkey", {116, 67, 101, 111}, {}, {I::CAKE_PALLET_KNIFE}, {}, {}},
        {29,
         "Get coins 1 to 4",
         {62, 64, 66, 68},
         {I::COIN_KANRI, I::COIN1, I::COIN2, I::COIN3, I::COIN4},
         {},
         4,
         {}},
        {30, "Cake for the mouse", {69, 112, 70, 71}, {I::COIN5}, {I::CHEESE_CAKE}, 5, {}},
        {31, "Get coin 6", {72}, {I::COIN6}, {}, 6, {}},
        {32, "Coins on the balance", {80}, {}, {I::COIN_KANRI}, 0, 6},
        {33, "Press order: ladybugs", {81, 87}, {}, {}, {}, {}},
    }};
}

}  // namespace

// Built on the first call, so code that runs during static initialisation can use the table too.
// The reference stays good for the rest of the program.
const std::array<StoryStage, STORY_STAGE_COUNT>& StoryStages() {
    static const auto stages = makeStages();
    return stages;
}

// A range test, so the numbers from COIN1 to COIN6 must stay consecutive.
bool IsCoinItem(int itemNo) {
    return itemNo >= I::COIN1 && itemNo <= I::COIN6;
}

void GiveStoryItem(StoryProgress& p, int itemNo) {
    if (itemNo < 0 || itemNo >= StoryProgress::ITEM_COUNT) return;
    p.items[size_t(itemNo)] = Const::ItemInfo::GET_ITEM;
    // Coins are marked as got but take no slot in the bar; their number is kept in coinCount.
    if (IsCoinItem(itemNo)) return;
    // Moves the held items to the front in their old order, closing gaps, and returns the first
    // empty slot. With 5, empty, 7, empty in the bar, giving 9 leaves 5, 7, 9, empty. In a full
    // bar the item is marked as got but gets no slot.
    auto held = std::stable_partition(p.bar.begin(), p.bar.end(),
                                      [](int slot) { return slot != StoryProgress::EMPTY_SLOT; });
    if (held != p.bar.end()) *held = itemNo;
}

void UseUpStoryItem(StoryProgress& p, int itemNo) {
    if (itemNo < 0 || itemNo >= StoryProgress::ITEM_COUNT) return;
    p.items[size_t(itemNo)] = Const::ItemInfo::DELETE_ITEM;
    // The slot is only emptied; the others stay where they are until the next item is given. An
    // item without a slot, such as a coin, just changes its mark.
    auto slot = std::find(p.bar.begin(), p.bar.end(), itemNo);
    if (slot != p.bar.end()) *slot = StoryProgress::EMPTY_SLOT;
}

void ApplyStoryStage(StoryProgress& p, const StoryStage& stage) {
    for (int e : stage.flags)
        if (e >= 0 && e < StoryProgress::EVENT_COUNT) p.events[size_t(e)] = true;
    // Given before used, so an item named in both lists ends as used up.
    for (int item : stage.given) GiveStoryItem(p, item);
    for (int item : stage.used) UseUpStoryItem(p, item);
    // Tests whether there is a value, not whether it is above zero: stage 32 has to set the purse
    // to 0.
    if (stage.purse) {
        p.coinCount = *stage.purse;
        p.coinCountSet = true;
    }
    if (stage.balance) {
        p.tenbinCoinCount = *stage.balance;
        p.tenbinCoinCountSet = true;
    }
}

// Replays the stages from a new game, with k held to the table's range: 0 or less gives an
// untouched start. After stage 31 the purse holds 6; after 32 it holds 0 and the balance 6.
StoryProgress ProgressAfterStage(int k) {
    StoryProgress p;
    const int last = std::clamp(k, 0, STORY_STAGE_COUNT);
    for (int i = 0; i < last; ++i) ApplyStoryStage(p, StoryStages()[size_t(i)]);
    return p;
}

// Gives the first stage that sets the flag, so 89 gives 8. The result 0 means no stage sets it,
// which works because stages count from 1.
int StageOfFlag(int eventNo) {
    for (const auto& s : StoryStages())
        if (std::find(s.flags.begin(), s.flags.end(), eventNo) != s.flags.end()) return s.number;
    return 0;
}

}  // namespace kissa
