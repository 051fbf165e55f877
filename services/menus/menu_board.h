#pragma once
// The menu: the game screen's menu button opens it through the UI hub; the board covers the
// screen and destroys itself to close.
//   - MenuButton: ignored while moves are locked; system tap, then "DispMenuBoard".
//   - MenuBoard, when created: the version text; the debug button group (stage skip, snapshot,
//     tap-area tint) only in the debug or no-adverts setting, the special-thanks button only
//     outside them. Its buttons return to the title (then an interstitial, the hub's call), open
//     the sound, how-to-play, language and special-thanks boards in its place, open the privacy
//     page (the menu stays), or close it with a punch of the close picture. "DestroyBoard"
//     closes it at once (the snapshot load button sends it before it shows the title).
// The version text is "Ver." + the first three digits of the version number joined by "." and
// the build number in brackets: 102 with build 15 is "Ver.1.0.2 (15)". A number below 100 is
// shown with leading zeros (5 is "Ver.0.0.5"), a negative one as 0, each with a warning.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace kissa {

std::string VersionText(int versionNo, int buildNo);

class MenuButton : public engine::Component {
    KISSA_COMPONENT(MenuButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<MenuButton>& b) { b.message("OnMenuButton", &MenuButton::OnMenuButton); }
    void OnMenuButton();
};

class MenuBoard : public engine::Component {
    KISSA_COMPONENT(MenuBoard, engine::Component)
public:
    engine::ObjectRef m_CloseImageObj;
    engine::ComponentRef<engine::Text> m_VersionText;
    engine::ObjectRef m_GrpDebugButtonObj;
    bool m_OnButton = false;  // never cleared: every handler that sets it ends with the board gone

    static void bind(engine::Binder<MenuBoard>& b) {
        using C = MenuBoard;
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.setting("m_VersionText", &C::m_VersionText);
        b.setting("m_GrpDebugButtonObj", &C::m_GrpDebugButtonObj);
        b.message("OnGoTitleButton", &C::OnGoTitleButton);
        b.message("OnSoundButton", &C::OnSoundButton);
        b.message("OnHowToPlayButton", &C::OnHowToPlayButton);
        b.message("OnLanguageButton", &C::OnLanguageButton);
        b.message("OnSpecialThanksButton", &C::OnSpecialThanksButton);
        b.message("OnPrivacyPolicyButton", &C::OnPrivacyPolicyButton);
        b.message("OnTestSkipButton", &C::OnTestSkipButton);
        b.message("OnCloseButton", &C::OnCloseButton);
        b.message("DestroyBoard", &C::DestroyBoard);
    }

    void OnGoTitleButton();
    void OnSoundButton();
    void OnHowToPlayButton();
    void OnLanguageButton();
    void OnSpecialThanksButton();
    void OnPrivacyPolicyButton();
    void OnTestSkipButton();
    void OnCloseButton();
    void DestroyBoard();

protected:
    void awake() override;

private:
    // Busy guard, system tap, the message to the UI hub, the board destroyed.
    void ReplaceBy(const char* message);
};

}  // namespace kissa
