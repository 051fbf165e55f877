#pragma once
// The title's ways into play.
//   - TitleButtonObj (the button group): each time it shows, no saved game shows the start
//     button alone; a saved game shows the continue button and the swap button, which trades
//     continue for start and back (no busy flag, no punch). The title's set-up asks again
//     ("DispTitleButtons"), so a title shown anew while it shows (a debug rebuild of the saved
//     game) also offers what the saved game now allows.
//   - StartButton: tap sound and a 0.2 punch, then with a saved game the confirmation board,
//     otherwise a new game at once.
//   - LoadGameButton: tap sound and a 0.2 punch, then "StartLoadGame" to the UI hub.
//   - NewGameKakuninBoard, the confirmation: OK (tap sound, 0.5 punch) starts a new game and
//     closes the board; close (system tap, 0.5 punch) leaves the saved game untouched. It covers
//     the whole screen, so nothing below it takes a tap while it is open, and the UI hub opens no
//     second one beside it.
// A busy flag per button ignores taps while its punch runs. A new game, in this order: the saved
// progress is deleted ("DeleteDataProc"), "SaveGameOn" is written as 1 and flushed, and the UI
// hub gets "StartNewGame".
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

// The new game both the start button and the confirmation board start.
void StartNewGameProc();

class TitleButtonObj : public engine::Component {
    KISSA_COMPONENT(TitleButtonObj, engine::Component)
public:
    engine::ObjectHandle m_StartButtonObj;  // child "StartButton"
    engine::ObjectHandle m_LoadButtonObj;   // child "LoadButton"
    engine::ObjectHandle m_MoveButtonObj;   // child "MoveButtonObject", the swap button

    static void bind(engine::Binder<TitleButtonObj>& b) {
        b.message("OnMoveButton", &TitleButtonObj::OnMoveButton);
        b.message("DispTitleButtons", &TitleButtonObj::DispTitleButtons);
    }

    void OnMoveButton();
    void DispTitleButtons();

protected:
    void awake() override;
    void onEnable() override { DispTitleButtons(); }
};

class StartButton : public engine::Component {
    KISSA_COMPONENT(StartButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<StartButton>& b) {
        b.message("OnStartButton", &StartButton::OnStartButton);
    }
    void OnStartButton();
};

class LoadGameButton : public engine::Component {
    KISSA_COMPONENT(LoadGameButton, engine::Component)
public:
    bool m_OnButton = false;

    static void bind(engine::Binder<LoadGameButton>& b) {
        b.message("OnLoadGameButton", &LoadGameButton::OnLoadGameButton);
    }
    void OnLoadGameButton();
};

class NewGameKakuninBoard : public engine::Component {
    KISSA_COMPONENT(NewGameKakuninBoard, engine::Component)
public:
    engine::ObjectRef m_CheckButtonObj;  // the OK button, punched on OK
    engine::ObjectRef m_CloseButtonObj;  // the close button, punched on close
    bool m_OnButton = false;             // never cleared: the board goes after either action

    static void bind(engine::Binder<NewGameKakuninBoard>& b) {
        using C = NewGameKakuninBoard;
        b.setting("m_CheckButtonObj", &C::m_CheckButtonObj);
        b.setting("m_CloseButtonObj", &C::m_CloseButtonObj);
        b.message("OnCheckButton", &C::OnCheckButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnCheckButton();
    void OnCloseButton();
};

}  // namespace kissa
