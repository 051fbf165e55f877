#pragma once
// A pick-up area: a tap takes the item into the bar when the item was never taken, the moves
// are not locked and the area's event and item gates pass. The area's image is its tap
// surface; whether it takes taps is settled when it is created (and by its delayed enable),
// and a pick-up may turn it off.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace kissa {

class GetItemButton : public engine::Component {
    KISSA_COMPONENT(GetItemButton, engine::Component)
public:
    int m_ItemNo = 0;
    bool m_OnEvent = false;  // acts while m_EventNo is not set, and saves it
    int m_EventNo = 0;
    bool m_OnUseItem = false;  // acts while m_UseItemNo is selected
    int m_UseItemNo = 0;
    bool m_OnDeleteUseItem = false;  // ... and uses it up after the pick-up
    bool m_OnEndEvent = false;       // acts once m_EndEventNo is set
    int m_EndEventNo = 0;
    bool m_OnNotGetEvent = false;  // does nothing once m_NotGetEventNo is set
    int m_NotGetEventNo = 0;
    bool m_OnSendMessage = false;
    std::string m_SendMessageTag;
    std::string m_SendMessage;
    bool m_OnMoveScreen = false;
    int m_MoveScreenNo = 0;
    float m_MoveScreenDelayTime = 0.f;
    bool m_OnDisableRaycast = false;  // stops taking taps once m_DisableEventNo is set
    int m_DisableEventNo = 0;
    bool m_OnDelayEnable = false;  // takes taps only from m_OnDelayEnableTime after creation
    float m_OnDelayEnableTime = 0.f;
    bool m_OnEnableEvent = false;  // takes taps only if m_EnableEventNo is set at creation
    int m_EnableEventNo = 0;

    static void bind(engine::Binder<GetItemButton>& b) {
        using C = GetItemButton;
        b.setting("m_ItemNo", &C::m_ItemNo);
        b.setting("m_OnEvent", &C::m_OnEvent);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_OnUseItem", &C::m_OnUseItem);
        b.setting("m_UseItemNo", &C::m_UseItemNo);
        b.setting("m_OnDeleteUseItem", &C::m_OnDeleteUseItem);
        b.setting("m_OnEndEvent", &C::m_OnEndEvent);
        b.setting("m_EndEventNo", &C::m_EndEventNo);
        b.setting("m_OnNotGetEvent", &C::m_OnNotGetEvent);
        b.setting("m_NotGetEventNo", &C::m_NotGetEventNo);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendMessageTag", &C::m_SendMessageTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.setting("m_OnMoveScreen", &C::m_OnMoveScreen);
        b.setting("m_MoveScreenNo", &C::m_MoveScreenNo);
        b.setting("m_MoveScreenDelayTime", &C::m_MoveScreenDelayTime);
        b.setting("m_OnDisableRaycast", &C::m_OnDisableRaycast);
        b.setting("m_DisableEventNo", &C::m_DisableEventNo);
        b.setting("m_OnDelayEnable", &C::m_OnDelayEnable);
        b.setting("m_OnDelayEnableTime", &C::m_OnDelayEnableTime);
        b.setting("m_OnEnableEvent", &C::m_OnEnableEvent);
        b.setting("m_EnableEventNo", &C::m_EnableEventNo);
        b.message("OnGetItemButton", &C::OnGetItemButton);
    }

    void OnGetItemButton();

protected:
    void awake() override;

private:
    engine::Image* image() const;
    // Off once the disable event is set.
    void ApplyDisableRaycast();
    engine::Routine CoDelayEnable();

    bool enableEventHeld_ = true;  // the enable-event rule as it stood at creation
};

}  // namespace kissa
