#pragma once
// The how-to-play board's five pages. Each time a page shows, its page mark moves to
// (-340, 390) on 3:4 and 41:59 screens (elsewhere it keeps the template's place), then:
//   - page 1 blinks its tap picture: the "off" picture first, the "tap" one 0.7 s later, and so
//     on every 0.7 s (the excess of a long frame is dropped);
//   - pages 2 to 4 put their pictures back to the start (their reset) and play their pointer's
//     loop from the beginning, first delay included; the loop's last step resets and the loop
//     starts again, so it runs for as long as the page shows. Hiding the page pauses it.
//   - page 5 has no animation.
// Page 2 (6 s): the pointer goes to the door, which is selected; comes back; the door opens.
// Page 3 (6 s): the pointer goes to an item in the bar, which is selected, and its close-up opens.
// Page 4 (10 s): an item is selected, its close-up opens, a second item is selected and joins it.
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_ref.h"
#include "services/menus/button_feedback.h"

namespace engine {
class Image;
}

namespace kissa {

class HowToPlayPage : public engine::Component {
    KISSA_COMPONENT(HowToPlayPage, engine::Component)
public:
    static constexpr glm::vec2 PAGE_MARK_POS_34{-340.f, 390.f};

    engine::ObjectRef m_PageMarkObj;

    static void bind(engine::Binder<HowToPlayPage>& b) {
        b.setting("m_PageMarkObj", &HowToPlayPage::m_PageMarkObj);
    }

    // Runs each time the page shows; the pages that override it run this first.
    virtual void DispPage();

protected:
    void onEnable() override { DispPage(); }
};

class HowToPlayPage1 : public HowToPlayPage {
    KISSA_COMPONENT(HowToPlayPage1, HowToPlayPage)
public:
    static constexpr float BLINK_SECONDS = 0.7f;

    engine::ComponentRef<engine::Image> m_TapImage;
    engine::SpriteRef m_TapSprite;
    engine::SpriteRef m_TapOffSprite;
    float m_Timer = 0.f;
    bool m_OnTap = false;

    static void bind(engine::Binder<HowToPlayPage1>& b) {
        using C = HowToPlayPage1;
        b.setting("m_TapImage", &C::m_TapImage);
        b.setting("m_TapSprite", &C::m_TapSprite);
        b.setting("m_TapOffSprite", &C::m_TapOffSprite);
    }

    void DispPage() override;

protected:
    void update() override;
};

// Pages 2 to 4: a pointer's loop built once, restarted at every show, paused when hidden.
class HowToPlayLoopPage : public HowToPlayPage {
    KISSA_COMPONENT(HowToPlayLoopPage, HowToPlayPage)
public:
    engine::ObjectRef m_TapImageObj;  // the pointer
    engine::Sequence sequence;

    static void bind(engine::Binder<HowToPlayLoopPage>& b) {
        b.setting("m_TapImageObj", &HowToPlayLoopPage::m_TapImageObj);
    }

    void DispPage() override;

protected:
    void awake() override;
    void onDisable() override { sequence.pause(); }

    // The pictures back to the start of the loop.
    virtual void Reset() = 0;
    // The loop's steps, appended to `sequence` in order.
    virtual void BuildSteps() = 0;

    // One step of the pointer: after `delay`, to `to` over `seconds`, then `done`.
    engine::TweenRef MoveStep(glm::vec2 to, double seconds, double delay, std::function<void()> done);
    // A step's completion: `fn` on this page, if it is still there.
    template <class Page>
    std::function<void()> Then(void (Page::*fn)()) {
        engine::Handle<Page> self(static_cast<Page*>(this));
        return [self, fn] {
            if (Page* p = self.get()) (p->*fn)();
        };
    }
};

class HowToPlayPage2 : public HowToPlayLoopPage {
    KISSA_COMPONENT(HowToPlayPage2, HowToPlayLoopPage)
public:
    static constexpr glm::vec2 POINTER_START{0.f, -70.f};
    static constexpr glm::vec2 POINTER_TAP{-16.f, -275.f};

    engine::ObjectRef m_SelectImageObj;
    engine::ObjectRef m_DoorObj;
    engine::ObjectRef m_OpenDoorObj;

    static void bind(engine::Binder<HowToPlayPage2>& b) {
        using C = HowToPlayPage2;
        b.setting("m_SelectImageObj", &C::m_SelectImageObj);
        b.setting("m_DoorObj", &C::m_DoorObj);
        b.setting("m_OpenDoorObj", &C::m_OpenDoorObj);
    }

protected:
    void Reset() override;
    void BuildSteps() override;

private:
    void Selected() { SetShown(m_SelectImageObj.get(), true); }
    void DoorOpened();
};

class HowToPlayPage3 : public HowToPlayLoopPage {
    KISSA_COMPONENT(HowToPlayPage3, HowToPlayLoopPage)
public:
    static constexpr glm::vec2 POINTER_START{0.f, -70.f};
    static constexpr glm::vec2 POINTER_TAP{-16.f, -275.f};

    engine::ObjectRef m_SelectImageObj;
    engine::ObjectRef m_ScaleUpObj;

    static void bind(engine::Binder<HowToPlayPage3>& b) {
        using C = HowToPlayPage3;
        b.setting("m_SelectImageObj", &C::m_SelectImageObj);
        b.setting("m_ScaleUpObj", &C::m_ScaleUpObj);
    }

protected:
    void Reset() override;
    void BuildSteps() override;

private:
    void Selected() { SetShown(m_SelectImageObj.get(), true); }
    void ScaledUp() { SetShown(m_ScaleUpObj.get(), true); }
};

class HowToPlayPage4 : public HowToPlayLoopPage {
    KISSA_COMPONENT(HowToPlayPage4, HowToPlayLoopPage)
public:
    static constexpr glm::vec2 POINTER_START{0.f, -90.f};
    static constexpr glm::vec2 POINTER_FIRST_ITEM{-90.f, -275.f};
    static constexpr float POINTER_SECOND_ITEM_X = -26.f;

    engine::ObjectRef m_SelectImage1Obj;
    engine::ObjectRef m_SelectImage2Obj;
    engine::ObjectRef m_ScaleUpObj;
    engine::ObjectRef m_ScaleUpItemImageObj;
    engine::ObjectRef m_ScaleUpJoinItemImageObj;

    static void bind(engine::Binder<HowToPlayPage4>& b) {
        using C = HowToPlayPage4;
        b.setting("m_SelectImage1Obj", &C::m_SelectImage1Obj);
        b.setting("m_SelectImage2Obj", &C::m_SelectImage2Obj);
        b.setting("m_ScaleUpObj", &C::m_ScaleUpObj);
        b.setting("m_ScaleUpItemImageObj", &C::m_ScaleUpItemImageObj);
        b.setting("m_ScaleUpJoinItemImageObj", &C::m_ScaleUpJoinItemImageObj);
    }

protected:
    void Reset() override;
    void BuildSteps() override;

private:
    void FirstSelected() { SetShown(m_SelectImage1Obj.get(), true); }
    void ScaledUp() { SetShown(m_ScaleUpObj.get(), true); }
    void SecondSelected() { SetShown(m_SelectImage2Obj.get(), true); }
    void Joined();
};

class HowToPlayPage5 : public HowToPlayPage {
    KISSA_COMPONENT(HowToPlayPage5, HowToPlayPage)
public:
    static void bind(engine::Binder<HowToPlayPage5>&) {}
};

}  // namespace kissa
