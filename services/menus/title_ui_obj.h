#pragma once
// The title group (the UI hub shows it in front of the saved room). Every time the title shows
// ("SetInitTitle"), in this order (after the title buttons choose again, "DispTitleButtons"):
//   1. On a 9:19 screen that is neither 3:4 nor 41:59, six groups move to fixed places (below);
//      on every other screen the template's places stay.
//   2. The logo of the game's language: the Japanese one for Japanese, the English one otherwise.
//   3. The messenger banner follows the device's system language, not the game's: shown for
//      Japanese, Chinese (any script) and Korean with that language's picture, hidden otherwise.
//   4. With no adverts (`noAds`) the three banners are hidden whatever step 3 chose.
// "SetLocalize" (also from the language board, to every object tagged "TitleLocalize", which
// this group is) redoes step 2.
//
// Objects below the group, found when it is first shown:
//   TitleUIDynamicCanvas/Title (the logo group, with LogoImageJPN and LogoImageENG),
//   TitleUIDynamicCanvas/TitleButtonObj, TitleUIDynamicCanvas/TitleMenuButtonObj,
//   TitleUIStaticCanvas/MyAdsBannerButton, TitleUIStaticCanvas/TamselBannerButton,
//   TitleUIStaticCanvas/MessengerObj (its pictures ImageJPN, ImageKR and ImageCH).
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class TitleUIObj : public engine::Component {
    KISSA_COMPONENT(TitleUIObj, engine::Component)
public:
    engine::ObjectHandle m_TitleObj;
    engine::ObjectHandle m_TitleButtonObj;
    engine::ObjectHandle m_TitleMenuButtonObj;
    engine::ObjectHandle m_MyAdsBannerButtonObj;
    engine::ObjectHandle m_TitleTamselBannerButtonObj;
    engine::ObjectHandle m_LogoImageJPNObj;
    engine::ObjectHandle m_LogoImageENGObj;
    engine::ObjectHandle m_MessengerTitleObj;

    // The 9:19 places (canvas units of the title's canvases).
    static constexpr glm::vec2 TITLE_POS_919{0.f, 5.f};
    static constexpr glm::vec2 BUTTON_POS_919{0.f, -250.f};
    static constexpr glm::vec2 MENU_BUTTON_POS_919{0.f, -350.f};
    static constexpr glm::vec2 MY_ADS_BANNER_POS_919{0.f, 470.f};
    static constexpr glm::vec2 TAMSEL_BANNER_POS_919{0.f, -470.f};
    static constexpr glm::vec2 MESSENGER_POS_919{193.f, 371.f};

    static void bind(engine::Binder<TitleUIObj>& b) {
        b.message("SetInitTitle", &TitleUIObj::SetInitTitle);
        b.message("SetLocalize", &TitleUIObj::SetLocalize);
    }

    void SetInitTitle();
    void SetLocalize();

protected:
    void awake() override;

private:
    void DispMessengerBanner();
};

}  // namespace kissa
