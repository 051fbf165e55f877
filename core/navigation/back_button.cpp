/*
 * Turns taps into "OnScreenButton" messages for the object tagged "PanelWall", choosing between a
 * plain target and an event's target; a target of 0 sends nothing.
 */
#include "core/navigation/back_button.h"

#include "core/navigation/game_flags.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(BackButton)

namespace {

void moveTo(int screenNo) {
    if (screenNo != 0) engine::world().sendToTag("PanelWall", "OnScreenButton", engine::Arg(screenNo));
}

}  // namespace

void BackButton::OnBackButton() {
    if (m_UseEvent && IsEventSet(m_EventNo)) {
        moveTo(m_EventScreenNo);
        // The event rule replaces the plain target outright: with m_EventScreenNo 0 the tap does
        // nothing rather than falling back to m_ScreenNo.
        return;
    }
    BackScreen();
}

void BackButton::BackScreen() {
    moveTo(m_ScreenNo);
}

void BackButton::setImagesEnabled(bool on) {
    if (auto* img = gameObject()->getComponent<engine::Image>()) img->setEnabled(on);
    if (engine::SceneObject* child = gameObject()->find("Image"))
        if (auto* img = child->getComponent<engine::Image>()) img->setEnabled(on);
}

}  // namespace kissa
