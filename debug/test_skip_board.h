#pragma once
// The stage-skip board: a debug board that throws the saved progress away and rebuilds it at
// the end of a chosen story stage, then returns to the title, where Continue resumes from there.
// The UI hub creates it on "DispTestSkipBoard" (the menu's debug group asks for it).
//
// Template contract (below the root): "P1Obj/SkipButton1".."P1Obj/SkipButton32" and
// "P2Obj/SkipButton33".."P2Obj/SkipButton64", each with a child "Text"; a close button whose
// picture is m_CloseImageObj; a next-page button on page 1 and a back button on page 2. The
// buttons send the messages below to the root.
//
// Button k (k = 1..33) leaves the game just before story stage k+1; its label names that stage,
// and 33 says everything is solved. Buttons 34 to 64 have no label and are hidden; their
// procedures are empty, so they would give the result of 33. A skip runs at once: no sound, no
// busy guard, and it ends with the board gone.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class TestSkipBoard : public engine::Component {
    KISSA_COMPONENT(TestSkipBoard, engine::Component)
public:
    static constexpr int SKIP_BUTTON_COUNT = 64;
    static constexpr int PAGE_SIZE = 32;

    using iFunction = std::function<void()>;
    struct iArray {
        iFunction iFun;
    };

    // Slot i runs stage procedure i+1; bound anew for every board.
    std::array<iArray, SKIP_BUTTON_COUNT> funcArray{};
    engine::ObjectRef m_CloseImageObj;  // the close button's picture, punched on close
    bool m_OnButton = false;            // a close is under way
    engine::ObjectRef m_P1Obj;          // buttons 1 to 32
    engine::ObjectRef m_P2Obj;          // buttons 33 to 64
    const std::array<std::string, SKIP_BUTTON_COUNT> m_ButtonName = ButtonLabels();

    static void bind(engine::Binder<TestSkipBoard>& b) {
        using C = TestSkipBoard;
        b.setting("m_CloseImageObj", &C::m_CloseImageObj);
        b.setting("m_P1Obj", &C::m_P1Obj);
        b.setting("m_P2Obj", &C::m_P2Obj);
        bindSkipButtons(b, std::make_index_sequence<SKIP_BUTTON_COUNT>{});  // "OnSkipButton1".."64"
        b.message("OnNextP2Button", &C::OnNextP2Button);
        b.message("OnBackP1Button", &C::OnBackP1Button);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    // Label k-1 is button k's: two lines naming the stage that comes next; "" for 34 to 64.
    static std::array<std::string, SKIP_BUTTON_COUNT> ButtonLabels();

    template <int K>
    void OnSkipButton() {
        OnButtonProc(K);
    }
    void OnNextP2Button();
    void OnBackP1Button();
    void OnCloseButton();

    // Rebuilds the saved game at stage _buttonNo and goes to the title.
    void OnButtonProc(int _buttonNo);

protected:
    void awake() override;

private:
    template <size_t... I>
    static void bindSkipButtons(engine::Binder<TestSkipBoard>& b, std::index_sequence<I...>) {
        (b.message(SkipButtonMessage(int(I) + 1), &TestSkipBoard::OnSkipButton<int(I) + 1>), ...);
    }
    static const char* SkipButtonMessage(int k);

    void SetFunction();
    void SetButtonLabels();
    void ShowPage(bool first);
    // Stage procedure k: story stage k on the live game, nothing past the last stage.
    void EventProc(int k);
    // Writes the saved game, shows the title and closes the board.
    void SetGameState();
};

}  // namespace kissa
