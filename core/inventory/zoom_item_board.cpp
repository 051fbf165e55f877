/*
 * Shows one item's picture on a board and takes the board away again. DispItem sets the item,
 * ChangeItemProc swaps it, and OnCloseButton or CombineProc destroys the board's object. start
 * sends UnDispMenuButtonForZoomBoard, and closing sends its counterpart through EndZoomBoardMode.
 */
#include "core/inventory/zoom_item_board.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board_steps.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ZoomItemBoard)

void ZoomItemBoard::start() {
    SendToTagRequired("UIController", "UnDispMenuButtonForZoomBoard");
}

void ZoomItemBoard::showPicture(int itemNo) {
    if (engine::Image* image = m_ItemImage.get()) {
        image->setSprite(ItemController::GetItemImage(itemNo));
    } else {
        engine::Log::error("ZoomItemBoard: no item image (m_ItemImage) on " + gameObject()->path());
    }
}

void ZoomItemBoard::DispItem(const ZoomItemInfo& info) {
    m_ItemNo = info.itemNo;
    showPicture(m_ItemNo);
    engine::SceneObject* picture = gameObject()->find("ItemImage");
    if (!picture) {
        engine::Log::error("ZoomItemBoard: no child \"ItemImage\" on " + gameObject()->path());
        return;
    }
    // An item without a size record keeps the size the picture already has.
    if (auto size = Entity_ItemSize::Find(m_ItemNo))
        picture->transform().rectData().sizeDelta = {float(size->zoomsizex), float(size->zoomsizey)};
}

void ZoomItemBoard::OnCloseButton() {
    if (m_OnButton) return;
    // Stays set, since the board is on its way out: a second tap during the punch would start
    // another close.
    m_OnButton = true;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    // The tween may outlast the board, so the callback goes through a handle and does nothing once
    // the board is gone.
    engine::Handle<ZoomItemBoard> self(this);
    auto close = [self] {
        ZoomItemBoard* b = self.get();
        if (!b) return;
        EndZoomBoardMode();
        engine::world().destroy(b->gameObject());
    };
    engine::SceneObject* image = m_CloseImageObj.get();
    if (!image) {
        close();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.2, 1, 0.f).onComplete(close);
}

void ZoomItemBoard::ChangeItemProc(const ChangeItemInfo& info) {
    // With a number out of range the board goes on showing the old item.
    if (!ChangeItemStates(info)) return;
    m_ItemNo = info.afterItemNo;
    showPicture(info.afterItemNo);
    ChangeItemInBar(info);
}

void ZoomItemBoard::CombineProc(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo) {
    CombineItems(firstItemNo, secondItemNo, combinedItemNo, eventNo);
    engine::world().destroy(gameObject());
}

}  // namespace kissa
