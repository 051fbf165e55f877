/*
 * Keeps the bar's cells in step with ApplicationController, where itemInfo holds each item's state
 * and itemTBL the items in the bar's slots. A first tap selects the item and shows its frame, a
 * second one sends for the zoom board, and the item that was selected or zoomed before falls back
 * to GET_ITEM. The base class handles taps, frame, number and removal; the two cell kinds differ
 * in how SetItemNo draws the item. Both set the number first, since later messages find their cell
 * by it.
 */
#include "core/inventory/item_cell.h"

#include <cctype>

#include "core/inventory/item_controller.h"
#include "core/inventory/item_records.h"
#include "core/inventory/item_support.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ItemCellBase)
KISSA_REGISTER(ItemCell)
KISSA_REGISTER(ItemCellCake)

namespace {

using AC = ApplicationController;
using Info = Const::ItemInfo;

void setActive(const engine::ObjectRef& r, bool on) {
    if (engine::SceneObject* o = r.get()) o->setActive(on);
}

// An item number out of range reads as NO_ITEM, so callers can compare without a check.
int stateOf(int itemNo) {
    return (itemNo >= 0 && itemNo < AC::ITEM_COUNT) ? AC::itemInfo[size_t(itemNo)] : Info::NO_ITEM;
}

}  // namespace

// ---------------------------------------------------------------- both kinds

void ItemCellBase::awake() {
    frame();
}

void ItemCellBase::start() {
    if (engine::SceneObject* f = frame()) f->setActive(false);
}

// Looks the child up once and keeps the handle; a failed search is logged and tried again on the
// next call. FrameShown reads only the handle and so gives false while it is unset.
engine::SceneObject* ItemCellBase::frame() {
    if (!m_FrameImageObj) {
        engine::SceneObject* f = gameObject()->find("FrameImage");
        if (!f) {
            engine::Log::error("ItemCell: no child \"FrameImage\" on " + gameObject()->path());
            return nullptr;
        }
        m_FrameImageObj = f->handle();
    }
    return m_FrameImageObj.get();
}

bool ItemCellBase::FrameShown() const {
    engine::SceneObject* f = m_FrameImageObj.get();
    return f && f->activeSelf();
}

void ItemCellBase::setItemNumber(int itemNo) {
    m_ItemNo = itemNo;
    // The base name is taken once, without its trailing digits: Cell3 set to item 12 becomes
    // Cell12, and a later item 7 makes it Cell7, not Cell127.
    if (baseName_.empty()) {
        baseName_ = gameObject()->name();
        while (!baseName_.empty() && std::isdigit(static_cast<unsigned char>(baseName_.back())))
            baseName_.pop_back();
    }
    gameObject()->setName(baseName_ + std::to_string(itemNo));
}

void ItemCellBase::UnDispFrameImage() {
    if (engine::SceneObject* f = frame()) f->setActive(false);
}

void ItemCellBase::UnDispFrameImageFromZoomBoard() {
    // A selected item keeps its frame; in any other state the frame goes.
    if (stateOf(m_ItemNo) == Info::SELECT_ITEM) return;
    UnDispFrameImage();
}

void ItemCellBase::DeleteItem(int itemNo) {
    if (itemNo != m_ItemNo || removed_) return;
    // Frees the first slot that holds the item and has that slot alone saved; itemInfo is not
    // touched here.
    for (size_t s = 0; s < AC::itemTBL.size(); ++s) {
        if (AC::itemTBL[s] != itemNo) continue;
        AC::itemTBL[s] = AC::EMPTY_SLOT;
        AC::SaveItemTBLProc(int(s));
        break;
    }
    // A cell waiting for the end of the frame must not free a slot a second time.
    removed_ = true;
    engine::world().destroy(gameObject());
}

// Changes the number and object name but not the picture. Afterwards the cell no longer matches
// beforeItemNo, so ChangeItemImage with the same info would pass it by.
void ItemCellBase::ReplaceItemNo(const ChangeItemInfo& info) {
    if (m_ItemNo == info.beforeItemNo) setItemNumber(info.afterItemNo);
}

void ItemCellBase::OnItemButton() {
    if (AC::onMoveLock) return;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    if (!ValidItemNo(m_ItemNo, "ItemCell")) return;
    int& mine = AC::itemInfo[size_t(m_ItemNo)];
    if (mine == Info::GET_ITEM) {
        ItemController::SendToItemCells("UnDispFrameImage");
        // This must precede setting `mine`: the loop puts every selected item of the bar back to
        // GET_ITEM and would undo the new selection too.
        for (int item : AC::itemTBL) {
            if (item == AC::EMPTY_SLOT || item < 0 || item >= AC::ITEM_COUNT) continue;
            if (AC::itemInfo[size_t(item)] == Info::SELECT_ITEM) AC::itemInfo[size_t(item)] = Info::GET_ITEM;
        }
        if (engine::SceneObject* f = frame()) f->setActive(true);
        mine = Info::SELECT_ITEM;
        AC::SaveItemInfoProc();
    } else if (mine == Info::SELECT_ITEM) {
        // An item still marked as zoomed is put back first, so that at most one in the bar is
        // ZOOM_ITEM.
        for (int item : AC::itemTBL) {
            if (item == AC::EMPTY_SLOT || item < 0 || item >= AC::ITEM_COUNT) continue;
            if (AC::itemInfo[size_t(item)] == Info::ZOOM_ITEM) {
                AC::itemInfo[size_t(item)] = Info::GET_ITEM;
                AC::SaveItemInfoProc();
            }
        }
        mine = Info::ZOOM_ITEM;
        AC::SaveItemInfoProc();
        // The frame stays while the board is open.
        SendToTagRequired("UIController", "DispZoomItemBoard",
                          engine::Arg(ZoomItemInfo(m_ItemNo, Const::ZoomItemType::ZOOM_ITEM)));
    }
}

// ---------------------------------------------------------------- plain cell

void ItemCell::awake() {
    ItemCellBase::awake();
    itemImage();
}

engine::Image* ItemCell::itemImage() {
    if (!m_ItemImage) {
        engine::SceneObject* o = gameObject()->find("ItemImage");
        engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::Log::error("ItemCell: no image \"ItemImage\" on " + gameObject()->path());
            return nullptr;
        }
        m_ItemImage = engine::Handle<engine::Image>(image);
    }
    return m_ItemImage.get();
}

void ItemCell::showPicture(int itemNo) {
    engine::Image* image = itemImage();
    if (!image) return;
    image->setSprite(ItemController::GetItemImage(itemNo));
    // An item without a size row keeps the size of the picture shown before.
    if (auto size = Entity_ItemSize::Find(itemNo))
        image->transform().rectData().sizeDelta = {float(size->sizex), float(size->sizey)};
}

void ItemCell::SetItemNo(int itemNo) {
    setItemNumber(itemNo);
    // The coin item's picture depends on the coin count, not on its number; SetCoinImage tests
    // m_ItemNo, so the number has to be set by now.
    if (itemNo == Const::Item::COIN_KANRI) {
        SetCoinImage();
    } else {
        showPicture(itemNo);
    }
}

void ItemCell::ChangeItemImage(const ChangeItemInfo& info) {
    if (m_ItemNo != info.beforeItemNo) return;
    SetItemNo(info.afterItemNo);
}

void ItemCell::SetCoinImage() {
    if (m_ItemNo != Const::Item::COIN_KANRI) return;
    showPicture(CoinItemForCount(AC::coinCount));
}

// ---------------------------------------------------------------- cake cell

void ItemCellCake::SetItemNo(int itemNo) {
    setItemNumber(itemNo);
    SetCakeTopping();
}

void ItemCellCake::SetCakeTopping() {
    using Cream = Const::CakeCreamType;
    // The three sponges exclude each other, as each is tied to a different cream type.
    const int cream = AC::cakeCreamType;
    setActive(m_SpongeObj, cream == Cream::NASHI);
    setActive(m_SpongeNamaCreamObj, cream == Cream::NAMA_CREAM);
    setActive(m_SpongeChocoCreamObj, cream == Cream::CHOCO_CREAM);
    ShowFruits(AC::cakeFruitsInType, AC::cakeFruitsOutType);
    // Without cream the toppings sit lower.
    if (engine::SceneObject* grp = m_FruitsGrpObj.get())
        grp->transform().setLocalPosition(cream == Cream::NASHI ? glm::vec3(0.f, -6.6f, 0.f)
                                                                : glm::vec3(0.f));
}

}  // namespace kissa
