#pragma once
// The language settings.
//   - LanguageButton: tap sound and a punch of its child "Image", then "DispLanguageBoard".
//   - LanguageBoard: twelve language buttons; the current language's picture is checked (English
//     when the saved value is outside the table). A choice (system tap, no busy flag, no punch)
//     sets the language, writes and flushes "Language", moves the check, tells every shown
//     object tagged "TitleLocalize" to "SetLocalize", then switches the term table's language,
//     which re-sets every text that names a term. Close: system tap and a short punch.
// The table of choices (value and language code) is Const::Language.
#include <array>

#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace kissa {

class LanguageButton : public engine::Component {
    KISSA_COMPONENT(LanguageButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<LanguageButton>& b) {
        b.message("OnLanguageButton", &LanguageButton::OnLanguageButton);
    }
    void OnLanguageButton();

protected:
    void awake() override;

private:
    engine::ObjectHandle m_ImageObj;  // child "Image"
};

class LanguageBoard : public engine::Component {
    KISSA_COMPONENT(LanguageBoard, engine::Component)
public:
    using ImageRef = engine::ComponentRef<engine::Image>;
    ImageRef m_EnglishButtonImage;
    ImageRef m_JapaneseButtonImage;
    ImageRef m_CSButtonImage;
    ImageRef m_CTButtonImage;
    ImageRef m_SpanishButtonImage;
    ImageRef m_FrenchButtonImage;
    ImageRef m_GermanButtonImage;
    ImageRef m_RussianButtonImage;
    ImageRef m_PortugueseButtonImage;
    ImageRef m_ItalianButtonImage;
    ImageRef m_KoreanButtonImage;
    ImageRef m_ArabicButtonImage;
    engine::SpriteRef m_CheckedSprite;
    engine::SpriteRef m_UnCheckedSprite;
    engine::ObjectRef m_CloseImageObj;
    bool m_OnButton = false;

    static void bind(engine::Binder<LanguageBoard>& b) {
        using C = LanguageBoard;
        b.setting("m_EnglishButtonImage", &C::m_EnglishButtonImage);
        b.setting("m_JapaneseButtonImage", &C::m_JapaneseButtonImage);
        b.setting("m_CSButtonImage", &C::m_CSButtonImage);
        b.setting("m_CTButtonImage", &C::m_CTButtonImage);
        b.setting("m_SpanishButtonImage", &C::m_SpanishButtonImage);
        b.setting("m_FrenchButtonImage", &C::m_FrenchButtonImage);
        b.setting("m_GermanButtonImage", &C::m_GermanButtonImage);
        b.setting("m_RussianButtonImage", &C::m_RussianButtonImage);
        b.setting("m_PortugueseButtonImage", &C::m_PortugueseButtonImage);
        b.setting("m_ItalianButtonImage", &C::m_ItalianButtonImage);
        b.setting("m_KoreanButtonImage", &C::m_KoreanButtonImage);
        b.setting("m_ArabicButtonImage", &C::m_ArabicButtonImage);
        b.setting("m_CheckedSprite", &C::m_CheckedSprite);
        b.setting("m_UnCheckedSprite", &C::m_UnCheckedSprite);
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.message("OnEnglishButton", &C::OnEnglishButton);
        b.message("OnJapaneseButton", &C::OnJapaneseButton);
        b.message("OnCSButton", &C::OnCSButton);
        b.message("OnCTButton", &C::OnCTButton);
        b.message("OnSpanishButton", &C::OnSpanishButton);
        b.message("OnFrenchButton", &C::OnFrenchButton);
        b.message("OnGermanButton", &C::OnGermanButton);
        b.message("OnRussianButton", &C::OnRussianButton);
        b.message("OnPortugueseButton", &C::OnPortugueseButton);
        b.message("OnItalianButton", &C::OnItalianButton);
        b.message("OnKoreanButton", &C::OnKoreanButton);
        b.message("OnArabicButton", &C::OnArabicButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnEnglishButton() { SetLanguage(Const::Language::ENGLISH); }
    void OnJapaneseButton() { SetLanguage(Const::Language::JAPANESE); }
    void OnCSButton() { SetLanguage(Const::Language::CHINESE_SIMPLIFIED); }
    void OnCTButton() { SetLanguage(Const::Language::CHINESE_TRADITIONAL); }
    void OnSpanishButton() { SetLanguage(Const::Language::SPANISH); }
    void OnFrenchButton() { SetLanguage(Const::Language::FRENCH); }
    void OnGermanButton() { SetLanguage(Const::Language::GERMAN); }
    void OnRussianButton() { SetLanguage(Const::Language::RUSSIAN); }
    void OnPortugueseButton() { SetLanguage(Const::Language::PORTUGUESE); }
    void OnItalianButton() { SetLanguage(Const::Language::ITALIAN); }
    void OnKoreanButton() { SetLanguage(Const::Language::KOREAN); }
    void OnArabicButton() { SetLanguage(Const::Language::ARABIC); }
    void OnCloseButton();

    // The picture of a language value (by Const::Language), or null.
    engine::Image* ButtonImage(int language) const;

protected:
    void awake() override;

private:
    void SetLanguage(int language);
    void CheckLanguage();
};

}  // namespace kissa
