/*
 * Keeps three things in step for the inventory: the item states in itemInfo, the slot table
 * itemTBL and the cells shown in the bar. A pick-up enters through GetItem, which asks
 * RoomForPickUp before it changes anything, then marks the item as held, takes a slot and creates
 * a cell. A removal only sets the state and messages the cells, and the matching cell frees its
 * own slot. awake has to find the bar's objects before the other methods can show anything;
 * InitItemProc then builds the cells from the slot table. DispArrow counts filled slots, so it
 * runs after the table has changed.
 */
#include "core/inventory/item_controller.h"

#include <algorithm>

#include "core/inventory/item_cell.h"
#include "core/inventory/item_support.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "core/ui/canvas_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ItemController)

namespace {

using AC = ApplicationController;
using Item = Const::Item;
using Info = Const::ItemInfo;

void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

bool isCoin(int itemNo) {
    return itemNo >= Item::COIN1 && itemNo <= Item::COIN6;
}

// Counts from the slot table and not from the bar's children, because a destroyed cell can still
// be among the children for a while.
int filledSlots() {
    return int(
        std::count_if(AC::itemTBL.begin(), AC::itemTBL.end(), [](int v) { return v != AC::EMPTY_SLOT; }));
}

// Also finds the first free slot when asked for EMPTY_SLOT, since it returns the lowest index that
// holds the given value.
int slotOf(int itemNo) {
    for (size_t s = 0; s < AC::itemTBL.size(); ++s)
        if (AC::itemTBL[s] == itemNo) return int(s);
    return -1;
}

// Writes each slot, because the compaction in SetItemSlot can shift several of them at once, and
// flushes a single time at the end.
void saveWholeBar() {
    engine::KeyValueStore& store = engine::store();
    for (size_t s = 0; s < AC::itemTBL.size(); ++s) store.setInt(Const::SaveKey::Item[s], AC::itemTBL[s]);
    store.flush();
}

}  // namespace

// Changes nothing but the log, so callers can ask before the first side effect. For a coin the
// question is about the purse, as that is what takes the slot.
bool ItemController::RoomForPickUp(int itemNo, std::string_view who) {
    int holder = itemNo;
    if (isCoin(itemNo)) {
        const int purse = AC::itemInfo[size_t(Item::COIN_KANRI)];
        // Only a purse not yet (or no longer) held takes a slot; any other keeps what it has.
        if (purse != Info::NO_ITEM && purse != Info::DELETE_ITEM) return true;
        holder = Item::COIN_KANRI;
    }
    // An item that already has a slot passes even with a full bar, because SetItemSlot will leave
    // it where it is.
    if (slotOf(holder) >= 0 || slotOf(AC::EMPTY_SLOT) >= 0) return true;
    engine::Log::warning(std::string(who) + ": the item bar is full; item " + std::to_string(itemNo) +
                         " stays where it is");
    return false;
}

ItemController* ItemController::Find() {
    engine::SceneObject* o = engine::world().findWithTag("ItemController");
    return o ? o->getComponent<ItemController>() : nullptr;
}

// Looks up each part once and logs what it cannot find. A missing part leaves a null handle, which
// the later methods test before use, so the item states and slots still work without a complete
// bar.
void ItemController::awake() {
    auto missing = [](const std::string& what) { engine::Log::error("ItemController: no " + what); };
    engine::SceneObject* canvasUI = FindCanvasUI(gameObject());
    engine::SceneObject* bar = canvasUI ? canvasUI->find("GameUIObj/GameUIItemCanvas/ItemObj") : nullptr;
    if (!bar) {
        missing("item bar \"GameUIObj/GameUIItemCanvas/ItemObj\" below the object tagged \"CanvasUI\"");
    } else {
        m_GrpItemSlotObj = bar->handle();
        // The search starts at the bar, so the paths are relative to it; a failed lookup is logged
        // and gives an empty handle.
        auto below = [&](const char* path) {
            engine::SceneObject* o = bar->find(path);
            if (!o) missing(std::string("\"") + path + "\" in the item bar " + bar->path());
            return engine::ObjectHandle(o);
        };
        m_ArrowObj = below("ArrowObj");
        m_ItemCellContentObj = below("ScrollView/Content");
        m_ItemScrollViewRT = below("ScrollView");
        RObj = below("ArrowObj/Robj");
        LObj = below("ArrowObj/Lobj");
        engine::ObjectHandle frame = below("ItemFrameBG");
        if (engine::SceneObject* f = frame.get()) {
            m_ItemFrameBGImage = engine::Handle<engine::Image>(f->getComponent<engine::Image>());
            if (!m_ItemFrameBGImage) missing("image on " + f->path());
        }
        bar->setActive(true);
    }
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    engine::SceneObject* holder = room ? room->find("ItemCameraGrp/itemObj") : nullptr;
    if (!holder) missing("\"ItemCameraGrp/itemObj\" below the object tagged \"RoomController\"");
    m_ItemCameraGrpItemObj = engine::ObjectHandle(holder);
    m_AudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    if (!m_AudioSource) missing("pick-up sound (AudioSource) on " + gameObject()->path());
}

// ---------------------------------------------------------------- pictures and cells

engine::SpriteRef ItemController::GetItemImage(int itemNo) {
    // Item 12 gives "Item/Images/item12". The number needs no range check here, since a path
    // without a sprite falls back to the logo.
    const std::string path = kItemImagePrefix + std::to_string(itemNo);
    if (engine::resources().spriteExists(path)) return engine::SpriteRef{path};
    return engine::SpriteRef{kLogoImage};
}

// The receivers are gathered before the first message goes out, because a message such as
// "DeleteItem" removes cells and could disturb a list still being walked. Handles are kept instead
// of pointers for the same reason.
void ItemController::SendToItemCells(std::string_view msg, const engine::Arg& arg) {
    std::vector<engine::ObjectHandle> cells;
    if (ItemController* ic = Find())
        if (engine::SceneObject* content = ic->m_ItemCellContentObj.get())
            for (auto& c : content->children())
                if (!c->pendingDestroy()) cells.push_back(c->handle());
    // The tag search also returns cells that sit in the bar; the check against the list keeps them
    // from getting the message twice.
    for (const engine::ObjectHandle& h : engine::world().findAllHandlesWithTag("ItemCell"))
        if (std::find(cells.begin(), cells.end(), h) == cells.end()) cells.push_back(h);
    for (const engine::ObjectHandle& h : cells) InvokeMessage(h.get(), msg, arg);
}

// The item is read from the slot table, so the caller must have written the slot first. The cake
// gets its own template because its cell is decorated from parts and not shown as one picture.
engine::SceneObject* ItemController::CreateItemCell(int slot) {
    engine::SceneObject* content = m_ItemCellContentObj.get();
    if (!content) {
        engine::Log::error("ItemController: no bar content for the cell of slot " + std::to_string(slot));
        return nullptr;
    }
    const int itemNo = AC::itemTBL[size_t(slot)];
    const std::string& path = itemNo == Item::CAKE ? kCakeCellTemplate : kItemCellTemplate;
    engine::SceneObject* cell = engine::resources().instantiate(path, content);
    if (!cell) return nullptr;
    // Reaches the cell even while the bar is hidden.
    if (!InvokeMessage(cell, "SetItemNo", engine::Arg(itemNo)))
        engine::Log::error("ItemController: the cell template \"" + path +
                           "\" does not answer \"SetItemNo\"");
    return cell;
}

void ItemController::SetItemSlot(int itemNo) {
    if (slotOf(itemNo) >= 0) {
        // One item, one cell: giving a held item again leaves it where it is.
        engine::Log::warning("ItemController: item " + std::to_string(itemNo) + " already has a bar slot");
        return;
    }
    auto& tbl = AC::itemTBL;
    // Closes the gaps while keeping the order: 5, empty, 9, empty becomes 5, 9, empty, empty, and
    // the new item takes index 2. Without this it would land in the gap at index 1, and the next
    // InitItemProc would show it between 5 and 9 although its cell was added at the end. Existing
    // cells need no update, as they know their item number and not their slot. With a full table
    // nothing moves, so the early return below leaves table and store in agreement.
    std::stable_partition(tbl.begin(), tbl.end(), [](int v) { return v != AC::EMPTY_SLOT; });
    const int slot = slotOf(AC::EMPTY_SLOT);
    if (slot < 0) return;  // a full bar: held without a slot, nothing written
    tbl[size_t(slot)] = itemNo;
    CreateItemCell(slot);
    saveWholeBar();
}

// ---------------------------------------------------------------- layout

ItemController::BarLayout ItemController::CurrentLayout() {
    // onAspect34 is tested first and wins if both flags are set; the last row serves every other
    // screen.
    if (AC::onAspect34) return {800.f, 800.f, 410.f, 8};
    if (AC::onAspect4159) return {730.f, 730.f, 380.f, 7};
    return {600.f, 580.f, 305.f, 6};
}

void ItemController::setScrollWidth(float w) {
    if (engine::SceneObject* sv = m_ItemScrollViewRT.get()) sv->transform().rectData().sizeDelta = {w, 110.f};
}

// Sets the width for a bar without arrows and places the arrows at equal distances either side of
// the centre, for example at 305 and -305 in the last layout. Whether they show is left to
// DispArrow.
void ItemController::ApplyLayout() {
    const BarLayout l = CurrentLayout();
    setScrollWidth(l.scrollWidth);
    if (engine::SceneObject* r = RObj.get()) r->transform().setLocalPosition({l.arrowX, 0.f, 0.f});
    if (engine::SceneObject* lo = LObj.get()) lo->transform().setLocalPosition({-l.arrowX, 0.f, 0.f});
}

void ItemController::DispArrow() {
    const BarLayout l = CurrentLayout();
    // The threshold itself still counts as fitting. In the last layout 6 items give no arrows and
    // a width of 600, while a seventh shows them and narrows the view to 580.
    const bool show = filledSlots() > l.arrowsAbove;
    setActive(m_ArrowObj, show);
    setScrollWidth(show ? l.scrollWidthWithArrows : l.scrollWidth);
}

// Does nothing unless noAds is set. The previous button goes first, so that repeated calls from
// InitItemProc do not stack several buttons on the bar.
void ItemController::DispUnDispItemButton() {
    if (!AC::noAds) return;
    if (engine::SceneObject* old = m_UnDispItemButtonObj.get()) engine::world().destroy(old);
    m_UnDispItemButtonObj = {};
    engine::SceneObject* bar = m_GrpItemSlotObj.get();
    if (!bar) return;
    if (m_UnDispItemButtonPrefab.empty()) {
        engine::Log::error("ItemController: no hide-bar button template (m_UnDispItemButtonPrefab)");
        return;
    }
    engine::SceneObject* button = engine::resources().instantiate(m_UnDispItemButtonPrefab.path, bar);
    if (!button) return;
    button->transform().setLocalPosition({0.f, -120.f, 0.f});
    m_UnDispItemButtonObj = button->handle();
}

// ---------------------------------------------------------------- messages

void ItemController::InitItemProc() {
    setActive(m_GrpItemSlotObj, true);
    ApplyLayout();
    if (engine::Image* frame = m_ItemFrameBGImage.get()) {
        frame->setColor(m_ItemFrameBGColor.toFloat());
        // The fresh hide-bar button starts with everything shown, the frame too.
        frame->gameObject()->setActive(true);
    }
    // The old cells are destroyed directly and not sent "DeleteItem", which would free their slots
    // and empty the very table the bar is rebuilt from.
    if (engine::SceneObject* content = m_ItemCellContentObj.get())
        for (auto& c : content->children()) engine::world().destroy(c.get());
    setActive(m_ArrowObj, false);
    setScrollWidth(CurrentLayout().scrollWidth);
    // Cells are created in slot order, which gives the bar the order of the table. Empty slots are
    // skipped, and the table stays as it is.
    for (size_t s = 0; s < AC::itemTBL.size(); ++s)
        if (AC::itemTBL[s] != AC::EMPTY_SLOT) CreateItemCell(int(s));
    DispArrow();
    DispUnDispItemButton();
}

void ItemController::PlayGetItemSound() {
    if (AC::soundOn == Const::Sound::SOUND_OFF) return;
    engine::AudioSource* src = m_AudioSource.get();
    if (!src) return;
    src->setVolume(AC::effectVolume);
    src->play();
}

void ItemController::GetItem(int itemNo) {
    if (!ValidItemNo(itemNo, "ItemController \"GetItem\"")) return;
    // Has to come before the sound and the room message: a refused item must stay in the room,
    // where it can be picked up later.
    if (!RoomForPickUp(itemNo, "ItemController \"GetItem\"")) return;
    if (isCoin(itemNo)) {
        CoinGetItem(itemNo);
        return;
    }
    PlayGetItemSound();
    // The room's object is hidden before the state is saved and the board opens. GetAgainItem
    // repeats both checks because it is also a message of its own.
    SendToTagRequired("RoomController", "UnDispGetItemObj", engine::Arg(itemNo));
    GetAgainItem(itemNo);
    SendToTagRequired("UIController", "DispZoomItemBoard",
                      engine::Arg(ZoomItemInfo(itemNo, Const::ZoomItemType::GET_ITEM)));
}

void ItemController::GetAgainItem(int itemNo) {
    if (!ValidItemNo(itemNo, "ItemController \"GetAgainItem\"")) return;
    if (!RoomForPickUp(itemNo, "ItemController \"GetAgainItem\"")) return;
    AC::itemInfo[size_t(itemNo)] = Info::GET_ITEM;
    AC::SaveItemInfoProc();
    SetItemSlot(itemNo);
    DispArrow();
}

// Relies on GetItem having checked the room for the purse. The first coin raises the count from 0
// to 1 and gives the purse a slot; the second raises it to 2 and finds the purse already held.
void ItemController::CoinGetItem(int coinItemNo) {
    PlayGetItemSound();
    SendToTagRequired("RoomController", "UnDispGetItemObj", engine::Arg(coinItemNo));
    AC::coinCount += 1;
    engine::store().setInt(Const::SaveKey::CoinCount, AC::coinCount);
    engine::store().flush();
    int& purse = AC::itemInfo[size_t(Item::COIN_KANRI)];
    // The old purse state decides whether a slot is needed, so this test must stay ahead of the
    // assignment below.
    if (purse == Info::NO_ITEM || purse == Info::DELETE_ITEM) SetItemSlot(Item::COIN_KANRI);
    purse = Info::GET_ITEM;
    AC::itemInfo[size_t(coinItemNo)] = Info::GET_ITEM;
    AC::SaveItemInfoProc();
    // Sent after the count has gone up and a new purse cell exists, so that this cell too shows
    // the current number of coins.
    SendToItemCells("SetCoinImage");
    DispArrow();
    SendToTagRequired("UIController", "DispZoomItemBoard",
                      engine::Arg(ZoomItemInfo(Item::COIN_KANRI, Const::ZoomItemType::GET_ITEM)));
}

// The slot table is not touched here: the cell that shows the item frees its slot when it gets
// "DeleteItem". The arrows are updated after that, or they would still count the removed item. The
// message name serves only the log.
void ItemController::RemoveItem(int itemNo, int state, const char* message) {
    if (!ValidItemNo(itemNo, std::string("ItemController \"") + message + "\"")) return;
    AC::itemInfo[size_t(itemNo)] = state;
    AC::SaveItemInfoProc();
    SendToItemCells("DeleteItem", engine::Arg(itemNo));
    DispArrow();
}

void ItemController::DeleteItem(int itemNo) {
    RemoveItem(itemNo, Info::DELETE_ITEM, "DeleteItem");
}

void ItemController::PutItem(int itemNo) {
    RemoveItem(itemNo, Info::PUT_ITEM, "PutItem");
}

void ItemController::PutItem2(int itemNo) {
    RemoveItem(itemNo, Info::PUT_ITEM2, "PutItem2");
}

void ItemController::ChangeItem(const ChangeItemInfo& info) {
    const int before = info.beforeItemNo;
    const int after = info.afterItemNo;
    if (!ValidItemNo(before, "ItemController \"ChangeItem\"")) return;
    // With no usable successor, or with the item itself as successor, the change becomes a plain
    // removal.
    if (!ValidItemNo(after, "ItemController \"ChangeItem\"") || after == before) {
        DeleteItem(before);
        return;
    }
    AC::itemInfo[size_t(before)] = Info::DELETE_ITEM;
    AC::itemInfo[size_t(after)] = Info::GET_ITEM;
    AC::SaveItemInfoProc();
    const int slot = slotOf(before);
    // The swap in place needs a slot to take over and a successor that is not in the bar yet, or
    // one item would have two cells. A coin gets no slot of its own.
    if (slot < 0 || slotOf(after) >= 0 || isCoin(after)) {
        // Nothing to take over: the old item just leaves, the new one goes where a pick-up would.
        SendToItemCells("DeleteItem", engine::Arg(before));
        if (!isCoin(after)) SetItemSlot(after);
        DispArrow();
        return;
    }
    // The new item takes the old one's place: a fresh cell (a cake needs the cake cell) at the
    // old cell's position in the bar.
    int index = -1;
    if (engine::SceneObject* content = m_ItemCellContentObj.get())
        for (auto& c : content->children()) {
            auto* cell = c->getComponent<ItemCellBase>();
            // Cells awaiting destruction are passed over, since an earlier one could still carry
            // the same item number.
            if (cell && !c->pendingDestroy() && cell->m_ItemNo == before) {
                // The position is read before the cell is destroyed. The cell is removed directly,
                // because its own "DeleteItem" would also free the slot that the new item is about
                // to take.
                index = c->siblingIndex();
                engine::world().destroy(c.get());
                break;
            }
        }
    // Must precede CreateItemCell, which reads the item from this slot. No other slot moves, so
    // saving this one is enough.
    AC::itemTBL[size_t(slot)] = after;
    AC::SaveItemTBLProc(slot);
    // If no old cell was found, index is still -1 and the new cell stays at the end of the bar.
    if (engine::SceneObject* cell = CreateItemCell(slot); cell && index >= 0) cell->setSiblingIndex(index);
    DispArrow();
}

void ItemController::SetActiveItemSlot(bool on) {
    setActive(m_GrpItemSlotObj, on);
}

void ItemController::DispZoomItem(int itemNo) {
    if (!ValidItemNo(itemNo, "ItemController \"DispZoomItem\"")) return;
    // The list is a setting and may differ in length from the range of item numbers, so it needs a
    // check besides ValidItemNo. An empty entry means that the item has no 3D model and is not
    // logged.
    if (size_t(itemNo) >= m_ItemPrefab.size()) {
        engine::Log::error("ItemController: m_ItemPrefab has no entry for item " + std::to_string(itemNo) +
                           " (" + std::to_string(m_ItemPrefab.size()) + " entries)");
        return;
    }
    const engine::TemplateRef& prefab = m_ItemPrefab[size_t(itemNo)];
    if (prefab.empty()) return;
    engine::SceneObject* holder = m_ItemCameraGrpItemObj.get();
    if (!holder) {
        engine::Log::error("ItemController: no \"itemObj\" to show item " + std::to_string(itemNo) + " in");
        return;
    }
    engine::SceneObject* model = engine::resources().instantiate(prefab.path, holder);
    if (!model) return;
    // Just the latest model is remembered, and that is the one DeleteZoomItem destroys.
    m_ItemObj = model->handle();
    if (auto pose = Entity_ItemPos::Find(itemNo)) {
        engine::Transform& t = model->transform();
        t.setLocalPosition({pose->x, pose->y, pose->z});
        t.setLocalEulerAngles({pose->rx, pose->ry, pose->rz});
        t.setLocalScale({pose->sx, pose->sy, pose->sz});
    } else {
        engine::Log::warning("\"" + Entity_ItemPos::kPath + "\" has no row for item " +
                             std::to_string(itemNo) + "; its model keeps its own pose");
    }
}

void ItemController::DeleteZoomItem() {
    if (engine::SceneObject* model = m_ItemObj.get()) engine::world().destroy(model);
}

void ItemController::UnDispItemCellForScreenShot() {
    if (engine::SceneObject* content = m_ItemCellContentObj.get())
        for (auto& c : content->children()) c->setActive(false);
}

// Showing the cells again also runs the cake cell's onEnable, which brings its decoration up to
// date.
void ItemController::DispItemCellForScreenShot() {
    if (engine::SceneObject* content = m_ItemCellContentObj.get())
        for (auto& c : content->children()) c->setActive(true);
}

void ItemController::SetItemFrameBGColorSecond() {
    if (engine::Image* frame = m_ItemFrameBGImage.get()) frame->setColor(m_ItemFrameBGSecondColor.toFloat());
}

}  // namespace kissa
