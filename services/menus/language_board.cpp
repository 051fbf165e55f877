/*
 * Opens the language board and applies the player's choice. Each language button ends in
 * SetLanguage, which updates the shared language value, saves it, and refreshes the board and the
 * texts. CheckLanguage redraws the check marks from that shared value, both when the board is
 * created and after a choice, so the board keeps no selection of its own.
 */
#include "services/menus/language_board.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(LanguageButton)
KISSA_REGISTER(LanguageBoard)

using AC = ApplicationController;

void LanguageButton::awake() {
    m_ImageObj = FindChild(*this, "Image", "LanguageButton");
}

void LanguageButton::OnLanguageButton() {
    PunchedTap(
        *this, TapSound::Tap, m_ImageObj.get(), 0.5f, 0.2,
        [] { SendToTagRequired("UIController", "DispLanguageBoard"); }, "LanguageButton");
}

void LanguageBoard::awake() {
    CheckLanguage();
}

// Maps a language value to its button picture. Callers test for null, which is the answer for a
// value without a case here. A new language needs a case as well as a picture field, or its button
// never gets a check mark.
engine::Image* LanguageBoard::ButtonImage(int language) const {
    switch (language) {
        case Const::Language::ENGLISH:
            return m_EnglishButtonImage.get();
        case Const::Language::JAPANESE:
            return m_JapaneseButtonImage.get();
        case Const::Language::CHINESE_SIMPLIFIED:
            return m_CSButtonImage.get();
        case Const::Language::CHINESE_TRADITIONAL:
            return m_CTButtonImage.get();
        case Const::Language::KOREAN:
            return m_KoreanButtonImage.get();
        case Const::Language::SPANISH:
            return m_SpanishButtonImage.get();
        case Const::Language::GERMAN:
            return m_GermanButtonImage.get();
        case Const::Language::FRENCH:
            return m_FrenchButtonImage.get();
        case Const::Language::RUSSIAN:
            return m_RussianButtonImage.get();
        case Const::Language::ITALIAN:
            return m_ItalianButtonImage.get();
        case Const::Language::PORTUGUESE:
            return m_PortugueseButtonImage.get();
        case Const::Language::ARABIC:
            return m_ArabicButtonImage.get();
        default:
            return nullptr;
    }
}

void LanguageBoard::CheckLanguage() {
    // Clearing every picture first means the previous choice need not be remembered and leaves a
    // single one checked.
    for (int l = 0; l < Const::Language::COUNT; ++l)
        if (engine::Image* image = ButtonImage(l)) image->setSprite(m_UnCheckedSprite);
    // The fallback affects the check mark alone: with a value of -1 the English button is checked,
    // but AC::language stays -1 until a choice is made.
    const bool known = AC::language >= 0 && AC::language < Const::Language::COUNT;
    if (engine::Image* image = ButtonImage(known ? AC::language : Const::Language::ENGLISH))
        image->setSprite(m_CheckedSprite);
}

void LanguageBoard::SetLanguage(int language) {
    PlaySystemTapSound();
    // This assignment must come before CheckLanguage, which reads AC::language and would otherwise
    // check the old button again.
    AC::language = language;
    engine::store().setInt(Const::SaveKey::Language, language);
    // Flushed at once, so the choice does not wait for a later save.
    engine::store().flush();
    CheckLanguage();
    engine::world().sendToAllWithTag("TitleLocalize", "SetLocalize");
    engine::localization().setLanguage(std::string(Const::Language::code(language)));
}

void LanguageBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.1, *this, "LanguageBoard");
}

}  // namespace kissa
