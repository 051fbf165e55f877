/*
 * Lays out the clear screen by screen shape, ads setting and language, and runs its title and
 * review buttons. ClearUIObj finds its objects in awake, and SetInitClearScreen then works in
 * passes whose order matters, since a later pass may override an earlier one. The buttons act when
 * their punch ends.
 */
#include "services/menus/clear_ui_obj.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "core/ui/canvas_ui.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "services/ads/outbound_links.h"
#include "services/menus/button_feedback.h"
#include "services/menus/messenger_language.h"

namespace kissa {

KISSA_REGISTER(ClearUIObj)
KISSA_REGISTER(ClearButtonObj)
KISSA_REGISTER(ClearObj)

using AC = ApplicationController;

// ---------------------------------------------------------------- layout

void ClearUIObj::awake() {
    engine::SceneObject* canvasUI = FindCanvasUI(gameObject());
    if (!canvasUI) {
        // All four handles stay empty in this case, and PlaceAt and SetShown pass over them.
        engine::Log::error("ClearUIObj: no object tagged \"CanvasUI\"");
        return;
    }
    auto find = [canvasUI](const char* path) {
        engine::SceneObject* o = canvasUI->find(path);
        if (!o) engine::Log::error(std::string("ClearUIObj: no \"CanvasUI/") + path + "\"");
        return engine::ObjectHandle(o);
    };
    m_ClearMyAdsBannerButtonObj = find("ClearUIObj/ClearUICanvas/MyAdsBannerButton");
    m_ClearButtonObj = find("ClearUIObj/ClearUICanvas/ClearButtonObj");
    m_TamselBannerButtonObj = find("ClearUIObj/ClearUICanvas/TamselBannerButton");
    m_MessengerBannerObj = find("ClearUIObj/ClearUICanvas/MessengerBannerButton");
}

void ClearUIObj::SetInitClearScreen() {
    // When none of this applies, the objects stay where they already are; either of the first two
    // flags rules the 919 places out.
    if (!AC::onAspect34 && !AC::onAspect4159 && AC::onAspect919) {
        PlaceAt(m_ClearMyAdsBannerButtonObj.get(), MY_ADS_BANNER_POS_919);
        PlaceAt(m_ClearButtonObj.get(), BUTTON_POS_919);
        PlaceAt(m_TamselBannerButtonObj.get(), TAMSEL_BANNER_POS_919);
    }
    // Comes after the placement above because it may move the clear button again, for example from
    // BUTTON_POS_919 to BUTTON_POS_MESSENGER_919.
    SetMessengerBanner();
    const bool banners = !AC::noAds;
    SetShown(m_ClearMyAdsBannerButtonObj.get(), banners);
    SetShown(m_TamselBannerButtonObj.get(), banners);
    // This only hides: with banners allowed, the messenger banner stays as SetMessengerBanner left
    // it, while the other two are switched both ways.
    if (!banners) SetShown(m_MessengerBannerObj.get(), false);
}

void ClearUIObj::SetMessengerBanner() {
    if (!ShowMessengerPicture(m_MessengerBannerObj, "ImageJPN", "ImageKR", "ImageCH")) return;
    if (AC::onAspect919) {
        PlaceAt(m_MessengerBannerObj.get(), MESSENGER_POS_919);
        PlaceAt(m_ClearButtonObj.get(), BUTTON_POS_MESSENGER_919);
    } else {
        PlaceAt(m_ClearButtonObj.get(), BUTTON_POS_MESSENGER);
    }
}

// ---------------------------------------------------------------- buttons

void ClearButtonObj::awake() {
    m_TitleImageObj = FindChild(*this, "GoTitleButton/TitleImage", "ClearButtonObj");
    m_ReviewImageObj = FindChild(*this, "ReviewButton/ReviewImage", "ClearButtonObj");
}

void ClearButtonObj::OnGoTitleButton() {
    // PunchedTap is not used here because it would clear the flag after the action and let another
    // tap through.
    if (m_OnButton) return;
    m_OnButton = true;
    PlaySystemTapSound();
    // The busy flag stays set: the clear screen is gone by the time the punch ends.
    PunchThen(
        m_TitleImageObj.get(), 0.5f, 0.2, [] { SendToTagRequired("UIController", "DispTitleFromMenu"); },
        "ClearButtonObj");
}

void ClearButtonObj::OnReviewButton() {
    // Both buttons share m_OnButton, so a tap on one is ignored while the other's punch runs. Here
    // the flag is cleared afterwards, and the review button can be used again.
    PunchedTap(
        *this, TapSound::System, m_ReviewImageObj.get(), 0.5f, 0.2,
        [] {
            if (const OutboundLinks* links = OutboundLinks::Find("ClearButtonObj"))
                OutboundLinks::Open(links->m_ReviewPage, "the review page");
        },
        "ClearButtonObj");
}

// ---------------------------------------------------------------- message

void ClearObj::onEnable() {
    // The language is read on every enable, so a change shows the next time the object is enabled.
    // The two calls get opposite values, so the texts never show together.
    const bool arabic = AC::language == Const::Language::ARABIC;
    SetShown(m_TextObj.get(), !arabic);
    SetShown(m_ARTextObj.get(), arabic);
}

}  // namespace kissa
