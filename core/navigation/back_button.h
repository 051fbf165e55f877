#pragma once
// A simple navigation tap area with one event rule. It does not test the move lock.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class BackButton : public engine::Component {
    KISSA_COMPONENT(BackButton, engine::Component)
public:
    bool m_UseEvent = false;
    int m_ScreenNo = 0;  // target (0: none)
    int m_EventNo = 0;
    int m_EventScreenNo = 0;  // target once m_EventNo is set (0: none)

    static void bind(engine::Binder<BackButton>& b) {
        using C = BackButton;
        b.setting("m_UseEvent", &C::m_UseEvent);
        b.setting("m_ScreenNo", &C::m_ScreenNo);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_EventScreenNo", &C::m_EventScreenNo);
        b.message("OnBackButton", &C::OnBackButton);
        b.message("BackScreen", &C::BackScreen);
        b.message("HideButton", &C::HideButton);
        b.message("UnHideButton", &C::UnHideButton);
    }

    void OnBackButton();
    void BackScreen();
    // The area's own image and its child "Image" stop (start) showing and taking taps.
    void HideButton() { setImagesEnabled(false); }
    void UnHideButton() { setImagesEnabled(true); }

private:
    void setImagesEnabled(bool on);
};

}  // namespace kissa
