#pragma once
// The item zoom board (root of its template, tagged "ZoomItemBoard"): one item's 3D model
// seen through the room's item camera, over a background, with a close button. A tap on the
// item turns three items into others, combines the hand mixer with its beater, or turns the
// mixer once to show it from another side. The UI hub creates the board and sends it
// "DispItem"; the board destroys itself to close.
#include "core/inventory/item_records.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class ZoomItemCameraBoard : public engine::Component {
    KISSA_COMPONENT(ZoomItemCameraBoard, engine::Component)
public:
    int m_ItemNo = 0;
    engine::ObjectHandle m_ItemCameraGrpObj;  // "ItemCameraGrp" below the object tagged "RoomController"
    engine::ObjectHandle m_ItemBGObj;         // its child "itemBG"
    engine::ObjectHandle m_CloseImageObj;     // "CloseButton/Image", punched by the close tap
    bool m_OnButton = false;                  // busy: taps on the item and the close button are ignored
    engine::ObjectHandle m_CloseButtonObj;    // "CloseButton"
    bool m_TurnMixer = false;                 // the hand mixer has been turned on this board

    static void bind(engine::Binder<ZoomItemCameraBoard>& b) {
        using C = ZoomItemCameraBoard;
        b.message("DispItem", &C::DispItem);
        b.message("OnItemButton", &C::OnItemButton);
        b.message("OnCloseButton", &C::OnCloseButton);
        b.message("ChangeItemProc", &C::ChangeItemProc);
        b.message("DispItemCoin", &C::DispItemCoin);
        b.message("CoUnDispCloseButtonCertainTime", &C::StartUnDispCloseButtonCertainTime);
    }

    void DispItem(const ZoomItemInfo& info);
    void OnItemButton();
    void OnCloseButton();
    void ChangeItemProc(const ChangeItemInfo& info);
    void CombineProc(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo);
    // The coin model for the purse: COIN1 right after a pick-up, else the coin of the count.
    void DispItemCoin(const ZoomItemInfo& info);
    // Hides the close button for that many seconds.
    engine::Routine CoUnDispCloseButtonCertainTime(float seconds);
    void StartUnDispCloseButtonCertainTime(float seconds);

    // The mixer's pose after its turn (world Euler angles), and the turn's length.
    static constexpr float kMixerTurnEuler[3] = {-39.163f, -100.69f, 134.711f};
    static constexpr float kMixerTurnTime = 0.6f;

protected:
    void awake() override;
    void start() override;

private:
    engine::SceneObject* itemHolder() const;  // "itemObj"
    void clearModels();
    void TurnMixer();
    void EndTurn();
};

}  // namespace kissa
