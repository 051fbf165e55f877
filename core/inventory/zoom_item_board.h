#pragma once
// A picture-only zoom board with the camera board's protocol: it shows the item's picture at
// its zoom size. Nothing in the game opens it; a content build may use it in place of the
// camera board (its root then carries the tag "ZoomItemBoard").
#include "core/inventory/item_records.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace kissa {

class ZoomItemBoard : public engine::Component {
    KISSA_COMPONENT(ZoomItemBoard, engine::Component)
public:
    engine::ComponentRef<engine::Image> m_ItemImage;  // the item's picture
    engine::ObjectRef m_CloseImageObj;                // the close button's picture
    int m_ItemNo = 0;
    bool m_OnButton = false;  // busy

    static void bind(engine::Binder<ZoomItemBoard>& b) {
        using C = ZoomItemBoard;
        b.setting("m_ItemImage", &C::m_ItemImage);
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.message("DispItem", &C::DispItem);
        b.message("OnItemButton", &C::OnItemButton);
        b.message("OnCloseButton", &C::OnCloseButton);
        b.message("ChangeItemProc", &C::ChangeItemProc);
    }

    void DispItem(const ZoomItemInfo& info);
    void OnItemButton() {}
    void OnCloseButton();
    void ChangeItemProc(const ChangeItemInfo& info);
    void CombineProc(int firstItemNo, int secondItemNo, int combinedItemNo, int eventNo);

protected:
    void start() override;

private:
    void showPicture(int itemNo);
};

}  // namespace kissa
