/*
 * Builds the share text and puts it on the clipboard when the button is tapped. OnShareButton
 * hands Share() to PunchedTap as a callback; Share() then composes the text from the language and
 * links as they are at that moment. onEnable() sets up the pictures at each activation.
 */
#include "services/ads/share_button.h"

#include "core/state/application_controller.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "services/ads/outbound_links.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(ShareButton)

void ShareButton::onEnable() {
    if (engine::Image* image = m_ShareButtonImage.get()) image->setSprite(m_GoogleShareImage);
    // A missing sprite gives an empty reference, which replaces one kept from an earlier
    // activation.
    m_ShareImage =
        engine::resources().spriteExists(SHARE_IMAGE) ? engine::SpriteRef{SHARE_IMAGE} : engine::SpriteRef{};
}

void ShareButton::OnShareButton() {
    engine::Handle<ShareButton> self(this);
    PunchedTap(
        *this, TapSound::System, m_ShareImageObj.get(), 0.5f, 0.2,
        [self] {
            // The handle makes the callback do nothing if the button is destroyed before it runs.
            if (ShareButton* b = self.get()) b->Share();
        },
        "ShareButton");
}

std::string ShareButton::GetShareMessage(int language, const OutboundLinks* links) {
    const std::string code(Const::Language::code(language));
    std::string text = engine::localization().text("ShareTitle", code);
    // Without links the brackets stay, giving " iOS[] Android[]".
    text += " iOS[" + (links ? links->m_IosStoreLink : std::string()) + "] Android[" +
            (links ? links->m_AndroidStoreLink : std::string()) + "]";
    text += std::string(" ") + MAKER_HASHTAG;
    if (language == Const::Language::JAPANESE) text += std::string(" ") + GENRE_HASHTAG_JA;
    return text;
}

std::string ShareButton::GetShareMessage() const {
    return GetShareMessage(ApplicationController::language, OutboundLinks::Find("ShareButton"));
}

void ShareButton::Share() {
    const std::string text = GetShareMessage();
    engine::setClipboardText(text);
    engine::Log::info("share: the share text is on the clipboard: " + text);
}

}  // namespace kissa
