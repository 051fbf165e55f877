/*
 * Decides from the shared saveGameOn flag which ways into play the title offers, and carries them
 * out through messages to the UI hub. The button group only switches buttons on and off; the start
 * button tests the flag again itself, because the swap can bring it up while a saved game exists.
 * Both roads to a new game end in StartNewGameProc.
 */
#include "services/menus/title_buttons.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(TitleButtonObj)
KISSA_REGISTER(StartButton)
KISSA_REGISTER(LoadGameButton)
KISSA_REGISTER(NewGameKakuninBoard)

namespace {

using AC = ApplicationController;

// Looks at the object's own switch, not its parents'; a missing object counts as hidden.
bool Shown(const engine::ObjectHandle& h) {
    const engine::SceneObject* o = h.get();
    return o && o->activeSelf();
}

}  // namespace

void StartNewGameProc() {
    SendToTagRequired("ApplicationController", "DeleteDataProc");
    // Set after the deletion is asked for and flushed before the hub hears of the new game, so the
    // store already says a saved game exists when play starts.
    AC::saveGameOn = Const::SaveGame::DATA_ARI;
    engine::store().setInt(Const::SaveKey::SaveGameOn, AC::saveGameOn);
    engine::store().flush();
    SendToTagRequired("UIController", "StartNewGame");
}

// ---------------------------------------------------------------- the button group

void TitleButtonObj::awake() {
    m_StartButtonObj = FindChild(*this, "StartButton", "TitleButtonObj");
    m_LoadButtonObj = FindChild(*this, "LoadButton", "TitleButtonObj");
    m_MoveButtonObj = FindChild(*this, "MoveButtonObject", "TitleButtonObj");
}

// Also undoes an earlier swap: with a saved game, continue is back in front each time.
void TitleButtonObj::DispTitleButtons() {
    const bool saved = AC::saveGameOn != Const::SaveGame::DATA_NASHI;
    SetShown(m_StartButtonObj.get(), !saved);
    SetShown(m_LoadButtonObj.get(), saved);
    SetShown(m_MoveButtonObj.get(), saved);
}

void TitleButtonObj::OnMoveButton() {
    PlaySystemTapSound();
    // The start button's state decides for both: with continue showing, `start` is false, so start
    // comes on and continue goes off.
    const bool start = Shown(m_StartButtonObj);
    SetShown(m_StartButtonObj.get(), !start);
    SetShown(m_LoadButtonObj.get(), start);
}

// ---------------------------------------------------------------- start and continue

void StartButton::OnStartButton() {
    PunchedTap(
        *this, TapSound::Tap, gameObject(), 0.2f, 0.2,
        [] {
            // Tested when the punch is over, not at the tap.
            if (AC::saveGameOn != Const::SaveGame::DATA_NASHI) {
                SendToTagRequired("UIController", "DispNewGameKakuninBoard");
                return;
            }
            StartNewGameProc();
        },
        "StartButton");
}

void LoadGameButton::OnLoadGameButton() {
    PunchedTap(
        *this, TapSound::Tap, gameObject(), 0.2f, 0.2,
        [] { SendToTagRequired("UIController", "StartLoadGame"); }, "LoadGameButton");
}

// ---------------------------------------------------------------- the confirmation board

void NewGameKakuninBoard::OnCheckButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::Tap, m_CheckButtonObj.get(), 0.2, *this, "NewGameKakuninBoard",
                         StartNewGameProc);
}

void NewGameKakuninBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseButtonObj.get(), 0.2, *this,
                         "NewGameKakuninBoard");
}

}  // namespace kissa
