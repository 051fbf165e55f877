/*
 * Opens the in-game menu and routes its buttons. Most entries go through ReplaceBy, which asks the
 * object tagged "UIController" for another screen and destroys this board, while the privacy page
 * opens with the menu left in place. The board also shows the version text and picks its buttons
 * by debug state when created.
 */
#include "services/menus/menu_board.h"

#include <algorithm>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "services/ads/link_buttons.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(MenuButton)
KISSA_REGISTER(MenuBoard)

using AC = ApplicationController;

// Puts a dot between the digits of the version number: 105 with build 12 gives "Ver.1.0.5 (12)".
// Three digits are read below, so shorter numbers are padded: 7 becomes "007" and shows as 0.0.7.
// A negative number counts as 0.
std::string VersionText(int versionNo, int buildNo) {
    std::string digits = std::to_string(versionNo < 0 ? 0 : versionNo);
    if (versionNo < 100) {
        engine::Log::warning("version number " + std::to_string(versionNo) +
                             " has fewer than three digits; shown with leading zeros");
        digits.insert(0, 3 - std::min<size_t>(3, digits.size()), '0');
    }
    return std::string("Ver.") + digits[0] + "." + digits[1] + "." + digits[2] + " (" +
           std::to_string(buildNo) + ")";
}

// Ignored while AC::onMoveLock is set. The busy flag covers just the send and is released straight
// after, because this button stays in place.
void MenuButton::OnMenuButton() {
    if (AC::onMoveLock || m_OnButton) return;
    m_OnButton = true;
    PlaySystemTapSound();
    SendToTagRequired("UIController", "DispMenuBoard");
    m_OnButton = false;
}

void MenuBoard::awake() {
    if (engine::Text* t = m_VersionText.get()) t->setText(VersionText(AC::versionNo, AC::buildNo));
    // Either flag is enough to show the debug group, and the special thanks button is shown
    // exactly when that group is not.
    const bool debug = AC::onDebugMode || AC::noAds;
    SetShown(m_GrpDebugButtonObj.get(), debug);
    SetShown(FindChild(*this, "SpecialThanksButton", "MenuBoard").get(), !debug);
}

// The busy flag is never released here, since the board is destroyed; a second tap arriving before
// it goes finds the flag set and sends nothing.
void MenuBoard::ReplaceBy(const char* message) {
    if (m_OnButton) return;
    m_OnButton = true;
    PlaySystemTapSound();
    SendToTagRequired("UIController", message);
    engine::world().destroy(gameObject());
}

void MenuBoard::OnGoTitleButton() {
    ReplaceBy("DispTitleFromMenu");
}
void MenuBoard::OnSoundButton() {
    ReplaceBy("DispSoundBoard");
}
void MenuBoard::OnHowToPlayButton() {
    ReplaceBy("DispHowToPlayBoard");
}
void MenuBoard::OnLanguageButton() {
    ReplaceBy("DispLanguageBoard");
}
void MenuBoard::OnSpecialThanksButton() {
    ReplaceBy("DispSpecialThanksBoard");
}

void MenuBoard::OnPrivacyPolicyButton() {
    PrivacyPolicyButton::OpenPrivacyPage();
}

void MenuBoard::OnTestSkipButton() {
    SendToTagRequired("UIController", "DispTestSkipBoard");
    engine::world().destroy(gameObject());
}

void MenuBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this, "MenuBoard");
}

// Removes the board at once, without the sound and punch of OnCloseButton.
void MenuBoard::DestroyBoard() {
    engine::world().destroy(gameObject());
}

}  // namespace kissa
