#pragma once
// A tap area that sends one configured message (most often to the room builder or a room
// script), behind event gates, and then waits its interval, or for the rest of the visit,
// before it sends again. It does not test the move lock.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class SendMessageButton : public engine::Component {
    KISSA_COMPONENT(SendMessageButton, engine::Component)
public:
    bool m_OnRoomController = false;  // send to "RoomController" instead of m_SendTag
    std::string m_SendTag;
    std::string m_SendMessage;
    float m_IntervalTime = 0.f;  // seconds until the next tap is taken
    bool m_OnNoSendEvent = false;
    int m_NoSendEventNo = 0;
    bool m_OnOneSend = false;  // once per visit
    bool m_OnSendTriggerEvent = false;
    int m_SendTriggerEventNo = 0;
    bool m_OnButton = false;  // busy

    static void bind(engine::Binder<SendMessageButton>& b) {
        using C = SendMessageButton;
        b.setting("m_OnRoomController", &C::m_OnRoomController);
        b.setting("m_SendTag", &C::m_SendTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.setting("m_IntervalTime", &C::m_IntervalTime);
        b.setting("m_OnNoSendEvent", &C::m_OnNoSendEvent);
        b.setting("m_NoSendEventNo", &C::m_NoSendEventNo);
        b.setting("m_OnOneSend", &C::m_OnOneSend);
        b.setting("m_OnSendTriggerEvent", &C::m_OnSendTriggerEvent);
        b.setting("m_SendTriggerEventNo", &C::m_SendTriggerEventNo);
        b.message("OnSendMessageButton", &C::OnSendMessageButton);
        b.routine("WaitInterval", &C::WaitInterval);
    }

    void OnSendMessageButton();
    engine::Routine WaitInterval();
};

}  // namespace kissa
