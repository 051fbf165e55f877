/*
 * Looks up the title's parts once by path, then at each SetInitTitle places them and decides which
 * show. The inputs are the aspect flags, the game's language, the device's language and the
 * no-adverts flag. Later steps may overrule earlier ones, so their order matters, and all of them
 * rely on the handles taken in awake.
 */
#include "services/menus/title_ui_obj.h"

#include "core/state/application_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/menus/button_feedback.h"
#include "services/menus/messenger_language.h"

namespace kissa {

KISSA_REGISTER(TitleUIObj)

using AC = ApplicationController;

void TitleUIObj::awake() {
    auto find = [this](const char* path) { return FindChild(*this, path, "TitleUIObj"); };
    m_TitleObj = find("TitleUIDynamicCanvas/Title");
    m_TitleButtonObj = find("TitleUIDynamicCanvas/TitleButtonObj");
    m_TitleMenuButtonObj = find("TitleUIDynamicCanvas/TitleMenuButtonObj");
    m_MyAdsBannerButtonObj = find("TitleUIStaticCanvas/MyAdsBannerButton");
    m_TitleTamselBannerButtonObj = find("TitleUIStaticCanvas/TamselBannerButton");
    m_LogoImageJPNObj = find("TitleUIDynamicCanvas/Title/LogoImageJPN");
    m_LogoImageENGObj = find("TitleUIDynamicCanvas/Title/LogoImageENG");
    m_MessengerTitleObj = find("TitleUIStaticCanvas/MessengerObj");
}

void TitleUIObj::SetInitTitle() {
    // The 9:19 flag counts only when both others are off. The places are fixed points, not
    // offsets, so repeating this at each showing does not make the parts drift.
    if (!AC::onAspect34 && !AC::onAspect4159 && AC::onAspect919) {
        PlaceAt(m_TitleObj.get(), TITLE_POS_919);
        PlaceAt(m_TitleButtonObj.get(), BUTTON_POS_919);
        PlaceAt(m_TitleMenuButtonObj.get(), MENU_BUTTON_POS_919);
        PlaceAt(m_MyAdsBannerButtonObj.get(), MY_ADS_BANNER_POS_919);
        PlaceAt(m_TitleTamselBannerButtonObj.get(), TAMSEL_BANNER_POS_919);
        PlaceAt(m_MessengerTitleObj.get(), MESSENGER_POS_919);
    }
    engine::world().sendMessage(m_TitleButtonObj, "DispTitleButtons");
    SetLocalize();
    DispMessengerBanner();
    const bool banners = !AC::noAds;
    SetShown(m_MyAdsBannerButtonObj.get(), banners);
    SetShown(m_TitleTamselBannerButtonObj.get(), banners);
    // Can only hide, so with adverts on the language's choice stands. It must follow
    // DispMessengerBanner, which would otherwise turn the banner on again for a Korean device, for
    // example.
    if (!banners) SetShown(m_MessengerTitleObj.get(), false);
}

void TitleUIObj::SetLocalize() {
    const bool japanese = AC::language == Const::Language::JAPANESE;
    SetShown(m_LogoImageJPNObj.get(), japanese);
    SetShown(m_LogoImageENGObj.get(), !japanese);
}

void TitleUIObj::DispMessengerBanner() {
    ShowMessengerPicture(m_MessengerTitleObj, "ImageJPN", "ImageKR", "ImageCH");
}

}  // namespace kissa
