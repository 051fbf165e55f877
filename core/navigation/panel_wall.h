#pragma once
// The screen navigator, on the object tagged "PanelWall". Every screen change goes through
// ScreenButtonProc: it owns the current screen instance (the one child of "PanelWallCanvas"),
// the three arrows of the game screen and the back table that returns the back arrow to the
// screen the player came from.
#include <map>
#include <memory>
#include <string>

#include "core/navigation/move_button_info.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
struct Prototype;
}

namespace kissa {

class PanelWall : public engine::Component {
    KISSA_COMPONENT(PanelWall, engine::Component)
public:
    static inline const std::string kScreenTemplatePrefix{"Screen/Screen"};

    // Found when created.
    engine::ObjectHandle m_PanelWallCanvasParent;  // own child "PanelWallCanvas"
    engine::ObjectHandle m_MoveButtonGroupObj;     // below the object tagged "CanvasUI"
    engine::ObjectHandle m_LeftButtonObj;
    engine::ObjectHandle m_RightButtonObj;
    engine::ObjectHandle m_BackButtonObj;

    // The current screen's arrows (0: none) and back rules.
    int m_LeftNo = 0;
    int m_RightNo = 0;
    int m_BackNo = 0;
    bool m_OnEventBack = false;
    int m_EventNo = 0;
    int m_EventBackNo = 0;
    bool m_OnBeforeBack = false;
    bool m_OnBackSendMessage = false;
    std::string m_BackSendTag;
    std::string m_BackSendMessage;

    // Screen -> the screen its back arrow returns to.
    std::map<int, int> backScreenTable;

    static void bind(engine::Binder<PanelWall>& b) {
        using C = PanelWall;
        b.message("OnScreenButton", &C::OnScreenButton);
        b.message("SetMoveButton", &C::SetMoveButton);
        b.message("SetBackButton", &C::SetBackButton);
        b.message("UnDispMoveButton", &C::UnDispMoveButton);
        b.message("DispMoveButton", &C::DispMoveButton);
        b.message("ClearScreen", &C::ClearScreen);
        b.message("UnDispScreen", &C::UnDispScreen);
        b.message("DispScreen", &C::DispScreen);
        b.message("GameStartInitProc", &C::GameStartInitProc);
        b.message("OnLeftButton", &C::OnLeftButton);
        b.message("OnRightButton", &C::OnRightButton);
        b.message("OnBackButton", &C::OnBackButton);
    }

    void OnScreenButton(int screenNo) { ScreenButtonProc(screenNo); }
    void SetMoveButton(const MoveButtonInfo& info);
    void SetBackButton(int screenNo) { m_BackNo = screenNo; }
    void UnDispMoveButton();
    void DispMoveButton();
    void ClearScreen();
    void UnDispScreen();
    void DispScreen();
    void GameStartInitProc();
    void OnLeftButton();
    void OnRightButton();
    void OnBackButton();

    // The screen change. A number without a screen template is refused (logged): the player
    // stays, and the current screen gives back its arrows and move lock.
    void ScreenButtonProc(int screenNo);
    void ClearBackScreenTable() { backScreenTable.clear(); }

    // The current screen instance (null between the title and play).
    engine::SceneObject* CurrentScreen() const;

protected:
    void awake() override;

private:
    void setScreensActive(bool on);
    // The compiled template of a screen, or null (logged) when there is none.
    std::shared_ptr<const engine::Prototype> screenTemplate(int screenNo) const;
};

}  // namespace kissa
