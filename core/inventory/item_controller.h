#pragma once
// The inventory, on the object tagged "ItemController". It owns every change of an item's
// state (picked up, used up, put down, changed into another), gives each held item one of
// the 20 bar slots, creates and removes the bar's cells, counts coins into the coin purse,
// lays the bar out for the screen's aspect class, plays the pick-up sound and creates the
// 3D model of an item for the zoom board. Every change is written to the store at once.
#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/item_records.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace kissa {

class ItemController : public engine::Component {
    KISSA_COMPONENT(ItemController, engine::Component)
public:
    static inline const std::string kItemCellTemplate{"Item/ItemCell"};
    static inline const std::string kCakeCellTemplate{"Original/ItemCellCake"};
    static inline const std::string kItemImagePrefix{"Item/Images/item"};
    static inline const std::string kLogoImage{"Item/tamselworks_logomark"};

    // Found when created: the bar group below the object tagged "CanvasUI", and its parts.
    engine::ObjectHandle m_GrpItemSlotObj;      // "GameUIObj/GameUIItemCanvas/ItemObj"
    engine::ObjectHandle m_ArrowObj;            // "ArrowObj"
    engine::ObjectHandle m_ItemCellContentObj;  // "ScrollView/Content", the parent of the cells
    engine::ObjectHandle m_ItemScrollViewRT;    // "ScrollView"
    engine::TemplateRef m_UnDispItemButtonPrefab;
    engine::ObjectHandle m_UnDispItemButtonObj;
    engine::Handle<engine::AudioSource> m_AudioSource;  // the pick-up sound, on this object
    // The 3D model of each item for the zoom board, by item number; entries may be empty.
    std::vector<engine::TemplateRef> m_ItemPrefab = std::vector<engine::TemplateRef>(50);
    engine::ObjectHandle m_ItemObj;                    // the model made last by "DispZoomItem"
    engine::ObjectHandle m_ItemCameraGrpItemObj;       // "ItemCameraGrp/itemObj" below "RoomController"
    engine::ObjectHandle RObj;                         // "ArrowObj/Robj"
    engine::ObjectHandle LObj;                         // "ArrowObj/Lobj"
    engine::Handle<engine::Image> m_ItemFrameBGImage;  // "ItemFrameBG"
    engine::Color32 m_ItemFrameBGColor{255, 255, 255, 255};
    engine::Color32 m_ItemFrameBGSecondColor{255, 255, 255, 255};

    static void bind(engine::Binder<ItemController>& b) {
        using C = ItemController;
        b.setting("m_UnDispItemButtonPrefab", &C::m_UnDispItemButtonPrefab);
        b.setting("m_ItemPrefab", &C::m_ItemPrefab);
        b.setting("m_ItemFrameBGColor", &C::m_ItemFrameBGColor);
        b.setting("m_ItemFrameBGSecondColor", &C::m_ItemFrameBGSecondColor);
        b.message("InitItemProc", &C::InitItemProc);
        b.message("GetItem", &C::GetItem);
        b.message("GetAgainItem", &C::GetAgainItem);
        b.message("DeleteItem", &C::DeleteItem);
        b.message("PutItem", &C::PutItem);
        b.message("PutItem2", &C::PutItem2);
        b.message("ChangeItem", &C::ChangeItem);
        b.message("SetActiveItemSlot", &C::SetActiveItemSlot);
        b.message("DispZoomItem", &C::DispZoomItem);
        b.message("DeleteZoomItem", &C::DeleteZoomItem);
        b.message("UnDispItemCellForScreenShot", &C::UnDispItemCellForScreenShot);
        b.message("DispItemCellForScreenShot", &C::DispItemCellForScreenShot);
        b.message("SetItemFrameBGColorSecond", &C::SetItemFrameBGColorSecond);
    }

    // --- messages --------------------------------------------------------------------
    // Rebuilds the bar from the slot table (nothing is saved).
    void InitItemProc();
    // A pick-up: the room's object goes, the item is held and gets a slot, its board opens.
    // Coins go into the purse instead. Refused (logged) while the bar has no room for it.
    void GetItem(int itemNo);
    // The state, slot and arrows of a pick-up only; refused like "GetItem".
    void GetAgainItem(int itemNo);
    // The item leaves the bar: used up, or put down (PUT_ITEM, PUT_ITEM2).
    void DeleteItem(int itemNo);
    void PutItem(int itemNo);
    void PutItem2(int itemNo);
    // An item put somewhere turns into another: the first is used up and leaves the bar, the
    // second is held and takes its place there.
    void ChangeItem(const ChangeItemInfo& info);
    void SetActiveItemSlot(bool on);
    // The item's 3D model under "itemObj", in the pose of "Data/RoomItemPos".
    void DispZoomItem(int itemNo);
    void DeleteZoomItem();
    void UnDispItemCellForScreenShot();
    void DispItemCellForScreenShot();
    void SetItemFrameBGColorSecond();

    // --- direct calls ------------------------------------------------------------------
    // "Item/Images/item" + n, or the logo picture when the item has none.
    static engine::SpriteRef GetItemImage(int itemNo);
    // Every bar cell gets the message, hidden ones too: the children of the bar's content
    // object, and any other active object tagged "ItemCell".
    static void SendToItemCells(std::string_view msg, const engine::Arg& arg = {});
    // The active inventory, or null.
    static ItemController* Find();
    // Whether the bar can take the pick-up of itemNo: a free slot, or none needed (the item
    // is in the bar already; a coin while the purse is). A pick-up without a slot would be
    // held but never shown, so it could never be used. A refusal is logged for `who`.
    static bool RoomForPickUp(int itemNo, std::string_view who);

    // The arrows' threshold and the scroll view's width for the current aspect class.
    struct BarLayout {
        float scrollWidth;
        float scrollWidthWithArrows;
        float arrowX;
        int arrowsAbove;  // arrows shown when the bar holds more items than this
    };
    static BarLayout CurrentLayout();

protected:
    void awake() override;

private:
    void CoinGetItem(int coinItemNo);
    void RemoveItem(int itemNo, int state, const char* message);
    // Compaction, then the first free slot; no slot (and nothing written) with a full bar.
    void SetItemSlot(int itemNo);
    // A cell for slot s at the end of the bar.
    engine::SceneObject* CreateItemCell(int slot);
    void DispArrow();
    void ApplyLayout();
    void DispUnDispItemButton();
    void PlayGetItemSound();
    void setScrollWidth(float w);
};

}  // namespace kissa
