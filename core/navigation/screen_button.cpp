/*
 * Turns a tap into a request to PanelWall for a screen number. Whether the image takes taps is
 * settled in awake, while the gates and the target are worked out afresh at each tap. An event set
 * after creation can therefore change where a tap leads, but not whether the image receives it.
 */
#include "core/navigation/screen_button.h"

#include "core/navigation/game_flags.h"
#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ScreenButton)

void ScreenButton::awake() {
    SetDispButtonArea();
    engine::Image* image = gameObject()->getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("ScreenButton: no image on " + gameObject()->path());
        return;
    }
    // Later rules override earlier ones; with none set the content's own setting stays.
    if (m_OnEnableEvent) image->setRaycastTarget(IsEventSet(m_EnableEventNo));
    // With the enable and disable events both set, this line wins and the image takes no taps.
    if (m_OnDisableEvent) image->setRaycastTarget(!IsEventSet(m_DisableEventNo));
    if (m_OnEnableMultiEvent)
        image->setRaycastTarget(IsEventSet(m_EnableMultiEventFromNo) && !IsEventSet(m_EnableMultiEventToNo));
}

void ScreenButton::SetDispButtonArea() {
    // Alpha 150/255 is about 0.59. Alpha 0 hides the area without touching its raycast setting.
    if (engine::Image* image = gameObject()->getComponent<engine::Image>())
        image->setColor({1.f, 1.f, 1.f, ApplicationController::m_OnDispButtonArea ? 150.f / 255.f : 0.f});
}

int ScreenButton::TargetScreen() const {
    // If the events of rules 1 and 3 are both set, m_ChangeScreenNo3 is returned.
    if (m_OnChangeScreenForEvent3 && IsEventSet(m_ChangeScreenEventNo3)) return m_ChangeScreenNo3;
    if (m_OnChangeScreenForEvent2 && IsEventSet(m_ChangeScreenEventNo2)) return m_ChangeScreenNo2;
    if (m_OnChangeScreenForEvent && IsEventSet(m_ChangeScreenEventNo)) return m_ChangeScreenNo;
    if (m_OnChangeScreenForItem && IsItemSelected(m_ItemNo)) return m_UseItemScreenNo;
    return m_ScreenNo;
}

void ScreenButton::OnScreenButton() {
    // The gates stand before the message, so a refused tap sends nothing.
    if (ApplicationController::onMoveLock) return;
    if (m_OnNoMoveScreenForEvent && IsEventSet(m_NoMoveEventNo)) return;
    if (m_OnUseItem && !IsItemSelected(m_UseItemNo)) return;
    if (m_OnEndEvent && !IsEventSet(m_EndEventNo)) return;
    // The message goes first: a flag it sets may pick the target.
    if (m_OnSendMessage) engine::world().sendToTag(m_SendTag, m_SendMessage);
    engine::world().sendToTag("PanelWall", "OnScreenButton", engine::Arg(TargetScreen()));
}

}  // namespace kissa
