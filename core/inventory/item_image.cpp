/*
 * Ties two kinds of scene picture to the inventory: one takes its sprite from ItemController each
 * time it is enabled, the other reads the item's saved state once at start and may hide itself.
 */
#include "core/inventory/item_image.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/item_support.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ItemImage)
KISSA_REGISTER(AutoDispItemImage)

void ItemImage::onEnable() {
    engine::Image* image = gameObject()->getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("ItemImage: no image on " + gameObject()->path());
        return;
    }
    image->setSprite(ItemController::GetItemImage(m_ItemNo));
}

void AutoDispItemImage::start() {
    // Guards the index into itemInfo; with an invalid number the picture simply stays visible.
    if (!ValidItemNo(m_ItemNo, "AutoDispItemImage on " + gameObject()->path())) return;
    if (ApplicationController::itemInfo[size_t(m_ItemNo)] != Const::ItemInfo::NO_ITEM)
        gameObject()->setActive(false);
}

}  // namespace kissa
