#pragma once
// The hide-bar button, made by the inventory under the item bar when adverts are off: each
// tap hides or shows again the bar's cells and its background frame. The bar group itself,
// the arrows and the button stay.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class UnDispItemButton : public engine::Component {
    KISSA_COMPONENT(UnDispItemButton, engine::Component)
public:
    engine::ObjectHandle m_ItemFrameBGObj;  // "ItemFrameBG", found by name when created
    bool m_OnActive = true;                 // the cells are shown

    static void bind(engine::Binder<UnDispItemButton>& b) {
        b.message("OnUnDispItemButton", &UnDispItemButton::OnUnDispItemButton);
    }

    void OnUnDispItemButton();

protected:
    void awake() override;
};

}  // namespace kissa
