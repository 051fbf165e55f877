/*
 * Looks up event flags and item states in ApplicationController's tables, checking each number
 * before it is used as an index.
 */
#include "core/navigation/game_flags.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"

namespace kissa {

bool IsEventSet(int eventNo) {
    // The test must come before the cast to size_t, which would turn -1 into a huge index.
    if (eventNo < 0 || eventNo >= ApplicationController::EVENT_COUNT) {
        engine::Log::error("event number " + std::to_string(eventNo) + " is out of range 0-149");
        return false;
    }
    return ApplicationController::eventInfo[size_t(eventNo)];
}

int ItemState(int itemNo) {
    if (itemNo < 0 || itemNo >= ApplicationController::ITEM_COUNT) {
        engine::Log::error("item number " + std::to_string(itemNo) + " is out of range 0-49");
        return Const::ItemInfo::NO_ITEM;
    }
    return ApplicationController::itemInfo[size_t(itemNo)];
}

bool IsItemSelected(int itemNo) {
    return ItemState(itemNo) == Const::ItemInfo::SELECT_ITEM;
}

}  // namespace kissa
