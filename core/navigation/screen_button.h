#pragma once
// A navigation tap area on a screen: a tap moves to another screen, picked by event and item
// rules, after the gates pass, and may send a configured message first. The area's image
// takes taps or not by the event rules, evaluated once when the area is created.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class ScreenButton : public engine::Component {
    KISSA_COMPONENT(ScreenButton, engine::Component)
public:
    int m_ScreenNo = 0;
    bool m_OnChangeScreenForEvent = false;
    int m_ChangeScreenEventNo = 0;
    int m_ChangeScreenNo = 0;
    bool m_OnChangeScreenForEvent2 = false;
    int m_ChangeScreenEventNo2 = 0;
    int m_ChangeScreenNo2 = 0;
    bool m_OnChangeScreenForEvent3 = false;
    int m_ChangeScreenEventNo3 = 0;
    int m_ChangeScreenNo3 = 0;
    bool m_OnNoMoveScreenForEvent = false;
    int m_NoMoveEventNo = 0;
    bool m_OnChangeScreenForItem = false;
    int m_ItemNo = 0;
    int m_UseItemScreenNo = 0;
    bool m_OnUseItem = false;
    int m_UseItemNo = 0;
    bool m_OnEndEvent = false;
    int m_EndEventNo = 0;
    bool m_OnEnableEvent = false;
    int m_EnableEventNo = 0;
    bool m_OnDisableEvent = false;
    int m_DisableEventNo = 0;
    bool m_OnEnableMultiEvent = false;
    int m_EnableMultiEventFromNo = 0;
    int m_EnableMultiEventToNo = 0;
    bool m_OnSendMessage = false;
    std::string m_SendTag;
    std::string m_SendMessage;

    static void bind(engine::Binder<ScreenButton>& b) {
        using C = ScreenButton;
        b.setting("m_ScreenNo", &C::m_ScreenNo);
        b.setting("m_OnChangeScreenForEvent", &C::m_OnChangeScreenForEvent);
        b.setting("m_ChangeScreenEventNo", &C::m_ChangeScreenEventNo);
        b.setting("m_ChangeScreenNo", &C::m_ChangeScreenNo);
        b.setting("m_OnChangeScreenForEvent2", &C::m_OnChangeScreenForEvent2);
        b.setting("m_ChangeScreenEventNo2", &C::m_ChangeScreenEventNo2);
        b.setting("m_ChangeScreenNo2", &C::m_ChangeScreenNo2);
        b.setting("m_OnChangeScreenForEvent3", &C::m_OnChangeScreenForEvent3);
        b.setting("m_ChangeScreenEventNo3", &C::m_ChangeScreenEventNo3);
        b.setting("m_ChangeScreenNo3", &C::m_ChangeScreenNo3);
        b.setting("m_OnNoMoveScreenForEvent", &C::m_OnNoMoveScreenForEvent);
        b.setting("m_NoMoveEventNo", &C::m_NoMoveEventNo);
        b.setting("m_OnChangeScreenForItem", &C::m_OnChangeScreenForItem);
        b.setting("m_ItemNo", &C::m_ItemNo);
        b.setting("m_UseItemScreenNo", &C::m_UseItemScreenNo);
        b.setting("m_OnUseItem", &C::m_OnUseItem);
        b.setting("m_UseItemNo", &C::m_UseItemNo);
        b.setting("m_OnEndEvent", &C::m_OnEndEvent);
        b.setting("m_EndEventNo", &C::m_EndEventNo);
        b.setting("m_OnEnableEvent", &C::m_OnEnableEvent);
        b.setting("m_EnableEventNo", &C::m_EnableEventNo);
        b.setting("m_OnDisableEvent", &C::m_OnDisableEvent);
        b.setting("m_DisableEventNo", &C::m_DisableEventNo);
        b.setting("m_OnEnableMultiEvent", &C::m_OnEnableMultiEvent);
        b.setting("m_EnableMultiEventFromNo", &C::m_EnableMultiEventFromNo);
        b.setting("m_EnableMultiEventToNo", &C::m_EnableMultiEventToNo);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendTag", &C::m_SendTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.message("OnScreenButton", &C::OnScreenButton);
        b.message("SetDispButtonArea", &C::SetDispButtonArea);
    }

    // The tap.
    void OnScreenButton();
    // Translucent white while the debug switch shows tap areas, else invisible.
    void SetDispButtonArea();
    // The screen a tap would go to now (event rules 3, 2, 1, then the item rule, then m_ScreenNo).
    int TargetScreen() const;

protected:
    void awake() override;
};

}  // namespace kissa
