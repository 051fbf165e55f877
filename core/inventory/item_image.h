#pragma once
// Two small picture components of the scene content.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

// Shows an item's picture on the image of its own object whenever it is shown.
class ItemImage : public engine::Component {
    KISSA_COMPONENT(ItemImage, engine::Component)
public:
    int m_ItemNo = 0;

    static void bind(engine::Binder<ItemImage>& b) { b.setting("m_ItemNo", &ItemImage::m_ItemNo); }

protected:
    void onEnable() override;
};

// A picture in the room that is gone once its item has been picked up: it hides its own
// object when it starts if the item is in any state but NO_ITEM.
class AutoDispItemImage : public engine::Component {
    KISSA_COMPONENT(AutoDispItemImage, engine::Component)
public:
    int m_ItemNo = 0;

    static void bind(engine::Binder<AutoDispItemImage>& b) {
        b.setting("m_ItemNo", &AutoDispItemImage::m_ItemNo);
    }

protected:
    void start() override;
};

}  // namespace kissa
