// Story stages applied to the live game state, and the saved game the stage-skip board leaves.
#include "debug/stage_skip.h"

#include <algorithm>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/store/store.h"

namespace kissa {
namespace {

using AC = ApplicationController;

static_assert(StoryProgress::EVENT_COUNT == AC::EVENT_COUNT);
static_assert(StoryProgress::ITEM_COUNT == AC::ITEM_COUNT);
static_assert(StoryProgress::SLOT_COUNT == AC::ITEM_SLOT_COUNT);
static_assert(StoryProgress::EMPTY_SLOT == AC::EMPTY_SLOT);

void writeCounter(const std::string& key, int& counter, int value) {
    counter = value;
    engine::KeyValueStore& s = engine::store();
    s.setInt(key, value);
    s.flush();
}

}  // namespace

void ApplyStoryStageToGame(const StoryStage& stage) {
    // The table's own rules, on a copy of the live progress.
    StoryProgress p;
    p.events = AC::eventInfo;
    p.items = AC::itemInfo;
    p.bar = AC::itemTBL;
    ApplyStoryStage(p, stage);
    AC::eventInfo = p.events;
    AC::itemInfo = p.items;
    AC::itemTBL = p.bar;
    if (stage.purse) writeCounter(Const::SaveKey::CoinCount, AC::coinCount, *stage.purse);
    if (stage.balance) writeCounter(Const::SaveKey::TenbinCoinCount, AC::tenbinCoinCount, *stage.balance);
}

void SaveSkippedGame() {
    engine::KeyValueStore& s = engine::store();
    s.setString(Const::SaveKey::EventInfo, AC::EventInfoString(AC::eventInfo));
    s.setString(Const::SaveKey::ItemInfo, AC::ItemInfoString());
    for (size_t slot = 0; slot < AC::itemTBL.size(); ++slot)
        s.setInt(Const::SaveKey::Item[slot], AC::itemTBL[slot]);
    AC::saveGameOn = Const::SaveGame::DATA_ARI;
    s.setInt(Const::SaveKey::SaveGameOn, AC::saveGameOn);
    s.flush();
}

void RebuildGameAtStage(int k) {
    AC::DeleteDataProc();
    const int last = std::clamp(k, 0, STORY_STAGE_COUNT);
    for (int i = 0; i < last; ++i) ApplyStoryStageToGame(StoryStages()[size_t(i)]);
    SaveSkippedGame();
}

}  // namespace kissa
