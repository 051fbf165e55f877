/*
 * Checks item numbers, hands messages straight to an object's components, picks the coin item for
 * a count and asks for screen moves. CoMoveScreen adds a wait in front of MoveScreen, so both
 * moves end in the same message.
 */
#include "core/inventory/item_support.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/class_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

bool ValidItemNo(int itemNo, std::string_view who) {
    if (itemNo >= 0 && itemNo < ApplicationController::ITEM_COUNT) return true;
    engine::Log::error(std::string(who) + ": item number " + std::to_string(itemNo) +
                       " is out of range 0-49");
    return false;
}

bool InvokeMessage(engine::SceneObject* obj, std::string_view msg, const engine::Arg& arg) {
    if (!obj) return false;
    const engine::ObjectHandle keep = obj->handle();
    const int id = engine::messageId(msg);
    bool answered = false;
    // A handler may destroy obj or change its component list, so the handle and the size are
    // tested again before each step, and an index is used where an iterator could be left
    // dangling.
    for (size_t i = 0; keep && i < obj->components().size(); ++i) {
        engine::Component* c = obj->components()[i].get();
        if (const engine::MessageInfo* m = c->classInfo().findMessage(id)) {
            answered = true;
            m->invoke(c, arg);
        }
    }
    return answered;
}

int CoinItemForCount(int count) {
    using Item = Const::Item;
    switch (count) {
        case 1:
            return Item::COIN1;
        case 2:
            return Item::COIN2;
        case 3:
            return Item::COIN3;
        case 4:
            return Item::COIN4;
        case 5:
            return Item::COIN5;
        default:
            // Zero and negative counts land here as well as 6 and up: a count of 0 gives COIN6.
            return Item::COIN6;
    }
}

void MoveScreen(int screenNo) {
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(screenNo));
}

engine::Routine CoMoveScreen(float seconds, int screenNo) {
    co_await engine::waitSeconds(seconds);
    MoveScreen(screenNo);
}

}  // namespace kissa
