/*
 * Runs the zoom board that shows an item as a model. awake finds the room's camera group and
 * switches it on, and DispItem asks the item controller for the model. A tap on the item then goes
 * by the shown item and the item states to a transformation, a combination or the mixer's turn.
 * m_OnButton is shared by item and close taps: it is set on entry and cleared on the paths where
 * the board lives on. Closing ends zoom-board mode, switches the camera group off and destroys the
 * board.
 */
#include "core/inventory/zoom_item_camera_board.h"

#include <vector>

#include "core/inventory/item_support.h"
#include "core/inventory/zoom_board_steps.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(ZoomItemCameraBoard)

namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Info = Const::ItemInfo;

void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

// itemNo must lie inside the table; the callers here pass Item constants.
int stateOf(int itemNo) {
    return AC::itemInfo[size_t(itemNo)];
}

}  // namespace

void ZoomItemCameraBoard::awake() {
    engine::SceneObject* board = gameObject();
    // A missing part is logged and gives an empty handle, which setActive skips and OnCloseButton
    // takes as no picture to punch.
    auto child = [board](const char* path) {
        engine::SceneObject* o = board->find(path);
        if (!o)
            engine::Log::error(std::string("ZoomItemCameraBoard: no \"") + path + "\" on " + board->path());
        return engine::ObjectHandle(o);
    };
    m_CloseImageObj = child("CloseButton/Image");
    m_CloseButtonObj = child("CloseButton");
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    engine::SceneObject* grp = room ? room->find("ItemCameraGrp") : nullptr;
    if (!grp) {
        engine::Log::error(
            "ZoomItemCameraBoard: no \"ItemCameraGrp\" below the object tagged \"RoomController\"");
        return;
    }
    m_ItemCameraGrpObj = grp->handle();
    // Closing a board switches this group off, so the next board has to switch it on again.
    grp->setActive(true);
    engine::SceneObject* bg = grp->find("itemBG");
    if (!bg) engine::Log::error("ZoomItemCameraBoard: no \"itemBG\" in " + grp->path());
    m_ItemBGObj = engine::ObjectHandle(bg);
    setActive(m_ItemBGObj, true);
}

void ZoomItemCameraBoard::start() {
    SendToTagRequired("UIController", "UnDispMenuButtonForZoomBoard");
}

engine::SceneObject* ZoomItemCameraBoard::itemHolder() const {
    engine::SceneObject* grp = m_ItemCameraGrpObj.get();
    return grp ? grp->find("itemObj") : nullptr;
}

void ZoomItemCameraBoard::clearModels() {
    if (engine::SceneObject* holder = itemHolder())
        for (auto& model : holder->children()) engine::world().destroy(model.get());
}

void ZoomItemCameraBoard::DispItem(const ZoomItemInfo& info) {
    // Cleared before the new model is requested; afterwards, the new one could be destroyed with
    // the old.
    clearModels();
    m_ItemNo = info.itemNo;
    if (m_ItemNo == Item::COIN_KANRI) {
        DispItemCoin(info);
    } else {
        SendToTagRequired("ItemController", "DispZoomItem", engine::Arg(m_ItemNo));
    }
    setActive(m_CloseButtonObj, true);
}

// m_ItemNo stays COIN_KANRI while the model is that of a single coin item. With coinCount 3, a
// pick-up shows COIN1 and other zooms show COIN3.
void ZoomItemCameraBoard::DispItemCoin(const ZoomItemInfo& info) {
    // A coin just picked up shows the first coin whatever the count.
    const int coin =
        info.zoomType == Const::ZoomItemType::GET_ITEM ? Item::COIN1 : CoinItemForCount(AC::coinCount);
    SendToTagRequired("ItemController", "DispZoomItem", engine::Arg(coin));
}

void ZoomItemCameraBoard::OnItemButton() {
    if (m_OnButton) return;
    // The transformation and combination paths leave this set because they destroy the board. The
    // turn clears it in EndTurn, and a tap that matches no case clears it in the last branch.
    m_OnButton = true;
    if (const ZoomTransformation* t = FindZoomTransformation(m_ItemNo)) {
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(t->shown));
        // Opens the given item's board, which replaces this one.
        SendToTagRequired("ItemController", "GetItem", engine::Arg(t->given));
        AC::SaveEventInfoProc(t->eventNo);
        engine::world().destroy(gameObject());
        return;
    }
    const int mixer = stateOf(Item::HAND_MIXER);
    const int beater = stateOf(Item::HAND_MIXER_BEATER);
    // Either part may be the zoomed one, so both orders are tested and the zoomed part is passed
    // first. The result and the event, 34, are the same.
    if (mixer == Info::ZOOM_ITEM && beater == Info::SELECT_ITEM) {
        CombineProc(Item::HAND_MIXER, Item::HAND_MIXER_BEATER, Item::HAND_MIXER_KANSEI, 34);
    } else if (beater == Info::ZOOM_ITEM && mixer == Info::SELECT_ITEM) {
        CombineProc(Item::HAND_MIXER_BEATER, Item::HAND_MIXER, Item::HAND_MIXER_KANSEI, 34);
    } else if (mixer == Info::ZOOM_ITEM && !m_TurnMixer) {
        TurnMixer();
    } else {
        m_OnButton = false;
    }
}

void ZoomItemCameraBoard::CombineProc(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo) {
    CombineItems(firstItemNo, secondItemNo, combinedItemNo, eventNo);
    engine::world().destroy(gameObject());
}

void ZoomItemCameraBoard::TurnMixer() {
    std::vector<engine::SceneObject*> models;
    // Models destroyed by clearModels can still be listed here while they wait to go, so they are
    // left out.
    if (engine::SceneObject* holder = itemHolder())
        for (auto& m : holder->children())
            if (!m->pendingDestroy()) models.push_back(m.get());
    if (models.empty()) {
        // Nothing to turn (no model for the mixer): the board must not stay busy for good.
        EndTurn();
        return;
    }
    const glm::vec3 to(kMixerTurnEuler[0], kMixerTurnEuler[1], kMixerTurnEuler[2]);
    engine::Handle<ZoomItemCameraBoard> self(this);
    for (size_t i = 0; i < models.size(); ++i) {
        engine::TweenRef t = engine::tweens().rotate(models[i], to, kMixerTurnTime, engine::RotateMode::Fast);
        // All models turn for the same 0.6 seconds, so the end of the first stands for the end of
        // all and EndTurn runs once.
        if (i == 0)
            t.onComplete([self] {
                if (ZoomItemCameraBoard* b = self.get()) b->EndTurn();
            });
    }
}

void ZoomItemCameraBoard::EndTurn() {
    m_OnButton = false;
    // Set even when there was no model to turn, so later taps do not try the turn again.
    m_TurnMixer = true;
}

void ZoomItemCameraBoard::OnCloseButton() {
    if (m_OnButton) return;
    // Also blocks item taps during the punch, which could otherwise transform or combine items on
    // a closing board.
    m_OnButton = true;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    engine::Handle<ZoomItemCameraBoard> self(this);
    auto close = [self] {
        ZoomItemCameraBoard* b = self.get();
        if (!b) return;
        EndZoomBoardMode();
        SendToTagRequired("ItemController", "DeleteZoomItem");
        // The group sits below the room's object, not the board's, so destroying the board would
        // leave it on.
        setActive(b->m_ItemCameraGrpObj, false);
        engine::world().destroy(b->gameObject());
    };
    engine::SceneObject* image = m_CloseImageObj.get();
    if (!image) {
        close();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.2, 1, 0.f).onComplete(close);
}

void ZoomItemCameraBoard::ChangeItemProc(const ChangeItemInfo& info) {
    // The states come first: if they are refused, the old model, m_ItemNo and the bar stay
    // unchanged.
    if (ChangeItemStates(info)) {
        m_ItemNo = info.afterItemNo;
        clearModels();
        SendToTagRequired("ItemController", "DispZoomItem", engine::Arg(info.afterItemNo));
        ChangeItemInBar(info);
    }
    // Cleared in both cases, so the board takes taps again even after a refused change.
    m_OnButton = false;
}

// The message named after the routine is bound to this starter, which runs the routine on this
// component.
void ZoomItemCameraBoard::StartUnDispCloseButtonCertainTime(float seconds) {
    startRoutine(CoUnDispCloseButtonCertainTime(seconds), "CoUnDispCloseButtonCertainTime");
}

engine::Routine ZoomItemCameraBoard::CoUnDispCloseButtonCertainTime(float seconds) {
    setActive(m_CloseButtonObj, false);
    co_await engine::waitSeconds(seconds);
    // DispItem shows the button too, so a new item during the wait brings it back early.
    setActive(m_CloseButtonObj, true);
}

}  // namespace kissa
