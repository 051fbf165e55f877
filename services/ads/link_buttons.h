#pragma once
// Small buttons that open one of the OutboundLinks addresses, and the theme-colour painter.
//   - TamselButton: the maker's button; busy flag, tap sound, a punch of its child "Image",
//     then the developer page.
//   - MessengerButton, PrivacyPolicyButton: open the messenger account page or the privacy page
//     at once; no sound, busy flag or tween.
//   - SetThemeColor: when first active, the image on its object takes the theme colour.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class TamselButton : public engine::Component {
    KISSA_COMPONENT(TamselButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<TamselButton>& b) {
        b.message("OnTamselButton", &TamselButton::OnTamselButton);
    }

    void OnTamselButton();

protected:
    void awake() override;

private:
    engine::ObjectHandle m_ImageObj;  // child "Image"
};

class MessengerButton : public engine::Component {
    KISSA_COMPONENT(MessengerButton, engine::Component)
public:
    static void bind(engine::Binder<MessengerButton>& b) {
        b.message("OnMessengerButton", &MessengerButton::OnMessengerButton);
    }
    void OnMessengerButton();
};

class PrivacyPolicyButton : public engine::Component {
    KISSA_COMPONENT(PrivacyPolicyButton, engine::Component)
public:
    static void bind(engine::Binder<PrivacyPolicyButton>& b) {
        b.message("OnPrivacyPolicyButton", &PrivacyPolicyButton::OnPrivacyPolicyButton);
    }
    void OnPrivacyPolicyButton();

    // Opens the privacy page (also the menu board's privacy button).
    static void OpenPrivacyPage();
};

class SetThemeColor : public engine::Component {
    KISSA_COMPONENT(SetThemeColor, engine::Component)
public:
    static void bind(engine::Binder<SetThemeColor>&) {}

protected:
    void awake() override;
};

}  // namespace kissa
