#pragma once
// The cells of the item bar, on the roots of the cell templates "Item/ItemCell" and
// "Original/ItemCellCake" (both tagged "ItemCell"). A cell shows one item; its tap selects
// the item, a second tap opens its zoom board. Both kinds answer every message sent to all
// cells, with an empty body where a kind has nothing to do.
#include <string>

#include "core/inventory/cake_fruits.h"
#include "core/inventory/item_records.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace kissa {

// What both cell kinds share: the item number, the selection frame, the tap and the removal.
class ItemCellBase : public engine::Component {
    KISSA_COMPONENT(ItemCellBase, engine::Component)
public:
    engine::ObjectHandle m_FrameImageObj;  // child "FrameImage", the selection frame
    int m_ItemNo = 0;

    static void bind(engine::Binder<ItemCellBase>& b) {
        using C = ItemCellBase;
        b.message("UnDispFrameImage", &C::UnDispFrameImage);
        b.message("UnDispFrameImageFromZoomBoard", &C::UnDispFrameImageFromZoomBoard);
        b.message("DeleteItem", &C::DeleteItem);
        b.message("DeleteItemPointingAtItemNo", &C::DeleteItemPointingAtItemNo);
        b.message("ReplaceItemNo", &C::ReplaceItemNo);
        b.message("OnItemButton", &C::OnItemButton);
    }

    virtual void SetItemNo(int itemNo) = 0;
    void UnDispFrameImage();
    // Leaves the frame of a selected item shown.
    void UnDispFrameImageFromZoomBoard();
    // For the cell's own item: frees its slot (one key written), then the cell goes.
    void DeleteItem(int itemNo);
    void DeleteItemPointingAtItemNo(int itemNo) { DeleteItem(itemNo); }
    // The cell stands for another item; the picture stays.
    void ReplaceItemNo(const ChangeItemInfo& info);
    // The tap: a held item is selected, a selected one opens its zoom board.
    void OnItemButton();

    bool FrameShown() const;

protected:
    void awake() override;
    void start() override;
    // The frame child, found on first need (a cell made under a hidden bar is not awake yet).
    engine::SceneObject* frame();
    // m_ItemNo, and the object named after it ("ItemCell12") so scripts and logs can tell cells apart.
    void setItemNumber(int itemNo);

private:
    std::string baseName_;
    bool removed_ = false;
};

class ItemCell : public ItemCellBase {
    KISSA_COMPONENT(ItemCell, ItemCellBase)
public:
    engine::Handle<engine::Image> m_ItemImage;  // child "ItemImage"

    static void bind(engine::Binder<ItemCell>& b) {
        using C = ItemCell;
        b.message("SetItemNo", &C::SetItemNo);
        b.message("ChangeItemImage", &C::ChangeItemImage);
        b.message("SetCoinImage", &C::SetCoinImage);
        b.message("SetCakeTopping", &C::SetCakeTopping);
    }

    void SetItemNo(int itemNo) override;
    void ChangeItemImage(const ChangeItemInfo& info);
    // The purse shows the coin picture for the current coin count.
    void SetCoinImage();
    void SetCakeTopping() {}

protected:
    void awake() override;

private:
    engine::Image* itemImage();
    // Item n's picture and its bar size.
    void showPicture(int itemNo);
};

class ItemCellCake : public ItemCellBase, public CakeFruits {
    KISSA_COMPONENT(ItemCellCake, ItemCellBase)
public:
    engine::ObjectRef m_SpongeObj;
    engine::ObjectRef m_SpongeNamaCreamObj;
    engine::ObjectRef m_SpongeChocoCreamObj;
    engine::ObjectRef m_FruitsGrpObj;

    static void bind(engine::Binder<ItemCellCake>& b) {
        using C = ItemCellCake;
        b.setting("m_SpongeObj", &C::m_SpongeObj);
        b.setting("m_SpongeNamaCreamObj", &C::m_SpongeNamaCreamObj);
        b.setting("m_SpongeChocoCreamObj", &C::m_SpongeChocoCreamObj);
        BindFruits(b);
        b.setting("m_FruitsGrpObj", &C::m_FruitsGrpObj);
        b.message("SetItemNo", &C::SetItemNo);
        b.message("ChangeItemImage", &C::ChangeItemImage);
        b.message("SetCakeTopping", &C::SetCakeTopping);
    }

    void SetItemNo(int itemNo) override;
    void ChangeItemImage(const ChangeItemInfo&) {}
    // The decoration of the game state: cream, the two fruit rings, the herb.
    void SetCakeTopping();

protected:
    // The room scripts decorate by a message to every shown cell; a cell that was hidden
    // then catches up when it is shown again.
    void onEnable() override { SetCakeTopping(); }
};

}  // namespace kissa
