#pragma once
// The clear screen, shown by the UI hub once the game is cleared.
//   - ClearUIObj, on "SetInitClearScreen", in this order:
//       1. on a 9:19 screen that is neither 3:4 nor 41:59: own-games banner to (0, 470), buttons
//          to (0, -340), maker's banner to (0, -500);
//       2. the messenger banner by the device's system language (Japanese, Chinese, Korean: shown,
//          otherwise hidden). When it shows, on a 9:19 screen (this test alone) it goes to
//          (0, -399) and the buttons to (0, -272), elsewhere the buttons to (0, -183);
//       3. with no adverts the three banners are hidden (the buttons stay where step 2 put them).
//   - ClearButtonObj: back to the title (then an interstitial, the UI hub's call) and the review
//     page. Both share one busy flag, cleared each time the group shows; each punches its
//     picture first ("GoTitleButton/TitleImage", "ReviewButton/ReviewImage").
//   - ClearObj, the clear message: the Arabic text object for Arabic, the other one otherwise,
//     chosen each time it shows.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class ClearUIObj : public engine::Component {
    KISSA_COMPONENT(ClearUIObj, engine::Component)
public:
    static constexpr glm::vec2 MY_ADS_BANNER_POS_919{0.f, 470.f};
    static constexpr glm::vec2 BUTTON_POS_919{0.f, -340.f};
    static constexpr glm::vec2 TAMSEL_BANNER_POS_919{0.f, -500.f};
    static constexpr glm::vec2 MESSENGER_POS_919{0.f, -399.f};
    static constexpr glm::vec2 BUTTON_POS_MESSENGER_919{0.f, -272.f};
    static constexpr glm::vec2 BUTTON_POS_MESSENGER{0.f, -183.f};

    // Found when created, below the object tagged "CanvasUI".
    engine::ObjectHandle m_ClearMyAdsBannerButtonObj;
    engine::ObjectHandle m_ClearButtonObj;
    engine::ObjectHandle m_TamselBannerButtonObj;
    engine::ObjectHandle m_MessengerBannerObj;

    static void bind(engine::Binder<ClearUIObj>& b) {
        b.message("SetInitClearScreen", &ClearUIObj::SetInitClearScreen);
    }

    void SetInitClearScreen();

protected:
    void awake() override;

private:
    void SetMessengerBanner();
};

class ClearButtonObj : public engine::Component {
    KISSA_COMPONENT(ClearButtonObj, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<ClearButtonObj>& b) {
        b.message("OnGoTitleButton", &ClearButtonObj::OnGoTitleButton);
        b.message("OnReviewButton", &ClearButtonObj::OnReviewButton);
    }

    void OnGoTitleButton();
    void OnReviewButton();

protected:
    void awake() override;
    void onEnable() override { m_OnButton = false; }

private:
    engine::ObjectHandle m_TitleImageObj;   // "GoTitleButton/TitleImage"
    engine::ObjectHandle m_ReviewImageObj;  // "ReviewButton/ReviewImage"
};

class ClearObj : public engine::Component {
    KISSA_COMPONENT(ClearObj, engine::Component)
public:
    engine::ObjectRef m_TextObj;
    engine::ObjectRef m_ARTextObj;

    static void bind(engine::Binder<ClearObj>& b) {
        b.setting("m_TextObj", &ClearObj::m_TextObj);
        b.setting("m_ARTextObj", &ClearObj::m_ARTextObj);
    }

protected:
    void onEnable() override;
};

}  // namespace kissa
