/*
 * Turns a tap into one tagged message. The event gates come first, then the busy flag, so a gated
 * tap never marks the button busy.
 */
#include "core/navigation/send_message_button.h"

#include "core/navigation/game_flags.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(SendMessageButton)

void SendMessageButton::OnSendMessageButton() {
    if (m_OnNoSendEvent && IsEventSet(m_NoSendEventNo)) return;
    if (m_OnSendTriggerEvent && !IsEventSet(m_SendTriggerEventNo)) return;
    if (m_OnButton) return;
    m_OnButton = true;
    engine::world().sendToTag(m_OnRoomController ? std::string("RoomController") : m_SendTag, m_SendMessage);
    if (m_OnOneSend) return;  // busy for the rest of the visit
    // An interval of 0 or less frees the button at once; with 2.5 the routine holds it for 2.5
    // seconds.
    if (m_IntervalTime > 0.f)
        startRoutine("WaitInterval");
    else
        m_OnButton = false;
}

engine::Routine SendMessageButton::WaitInterval() {
    co_await engine::waitSeconds(m_IntervalTime);
    m_OnButton = false;
}

}  // namespace kissa
