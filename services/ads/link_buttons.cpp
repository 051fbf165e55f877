/*
 * Small button components that open outside pages, plus one that tints an image. Each link button
 * looks up OutboundLinks by its own name at the moment of opening and does nothing when none is
 * found, so the addresses are kept there and not in the buttons.
 */
#include "services/ads/link_buttons.h"

#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "services/ads/outbound_links.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(TamselButton)
KISSA_REGISTER(MessengerButton)
KISSA_REGISTER(PrivacyPolicyButton)
KISSA_REGISTER(SetThemeColor)

void TamselButton::awake() {
    m_ImageObj = FindChild(*this, "Image", "TamselButton");
}

void TamselButton::OnTamselButton() {
    PunchedTap(
        *this, TapSound::Tap, m_ImageObj.get(), 0.5f, 0.2,
        [] {
            // Captures nothing from the button, so the lookup does not depend on the button still
            // existing when the action runs.
            if (const OutboundLinks* links = OutboundLinks::Find("TamselButton"))
                OutboundLinks::Open(links->m_DeveloperPage, "the maker's developer page");
        },
        "TamselButton");
}

// Opens the page directly, with no PunchedTap in between as in TamselButton.
void MessengerButton::OnMessengerButton() {
    if (const OutboundLinks* links = OutboundLinks::Find("MessengerButton"))
        OutboundLinks::Open(links->m_MessengerAccount, "the messenger account page");
}

void PrivacyPolicyButton::OpenPrivacyPage() {
    if (const OutboundLinks* links = OutboundLinks::Find("PrivacyPolicyButton"))
        OutboundLinks::Open(links->m_PrivacyPage, "the privacy page");
}

void PrivacyPolicyButton::OnPrivacyPolicyButton() {
    OpenPrivacyPage();
}

// Colours the image once, on waking; an object without an image is logged and otherwise left as it
// is.
void SetThemeColor::awake() {
    engine::Image* image = gameObject()->getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("SetThemeColor: no image on " + gameObject()->path());
        return;
    }
    image->setColor(Const::ThemeColor::COLOR.toFloat());
}

}  // namespace kissa
