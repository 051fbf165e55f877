#pragma once
// The how-to-play board: five pages that show the controls with small looping animations,
// turned in a ring by a left and a right arrow (left on the first page shows the last).
//   - HowToPlayButton: tap sound and a punch of its child "Image", then "DispHowToPlayBoard".
//   - HowToPlayBoard, when created: on 3:4 and 41:59 screens the arrows move to (-310, -340)
//     and (310, -340); the board starts on page 1 (the template shows it and hides the others).
//     An arrow: system tap, a 0.1 punch of its picture, then the page turns. Close: system tap,
//     a 0.2 punch, then the board goes. Taps during a punch are ignored.
// The pages are HowToPlayPage1..5 (how_to_play_pages.h).
#include <array>
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class HowToPlayButton : public engine::Component {
    KISSA_COMPONENT(HowToPlayButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<HowToPlayButton>& b) {
        b.message("OnHowToPlayButton", &HowToPlayButton::OnHowToPlayButton);
    }
    void OnHowToPlayButton();

protected:
    void awake() override;

private:
    engine::ObjectHandle m_ImageObj;  // child "Image"
};

class HowToPlayBoard : public engine::Component {
    KISSA_COMPONENT(HowToPlayBoard, engine::Component)
public:
    static constexpr int PAGE_COUNT = 5;
    static constexpr glm::vec2 LEFT_BUTTON_POS_34{-310.f, -340.f};
    static constexpr glm::vec2 RIGHT_BUTTON_POS_34{310.f, -340.f};

    engine::ObjectRef m_Page1Obj;
    engine::ObjectRef m_Page2Obj;
    engine::ObjectRef m_Page3Obj;
    engine::ObjectRef m_Page4Obj;
    engine::ObjectRef m_Page5Obj;
    engine::ObjectRef m_LeftButtonObj;
    engine::ObjectRef m_RightButtonObj;
    engine::ObjectRef m_LeftButtonImageObj;
    engine::ObjectRef m_RightButtonImageObj;
    engine::ObjectRef m_CloseImageObj;
    std::array<engine::ObjectHandle, PAGE_COUNT> m_PageObjTable{};
    int m_PageNo = 0;
    bool m_OnButton = false;

    static void bind(engine::Binder<HowToPlayBoard>& b) {
        using C = HowToPlayBoard;
        b.setting("m_Page1Obj", &C::m_Page1Obj);
        b.setting("m_Page2Obj", &C::m_Page2Obj);
        b.setting("m_Page3Obj", &C::m_Page3Obj);
        b.setting("m_Page4Obj", &C::m_Page4Obj);
        b.setting("m_Page5Obj", &C::m_Page5Obj);
        b.setting("m_LeftButtonObj", &C::m_LeftButtonObj);
        b.setting("m_RightButtonObj", &C::m_RightButtonObj);
        b.setting("m_LeftButtonImageObj", &C::m_LeftButtonImageObj);
        b.setting("m_RightButtonImageObj", &C::m_RightButtonImageObj);
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.message("OnLeftButton", &C::OnLeftButton);
        b.message("OnRightButton", &C::OnRightButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnLeftButton();
    void OnRightButton();
    void OnCloseButton();

protected:
    void awake() override;

private:
    // The arrow's punch, then the page `step` (-1 or +1) away in the ring.
    void TurnPage(engine::SceneObject* arrowPicture, int step);
};

}  // namespace kissa
