/*
 * Two close-up boards that hide the game screen's controls in awake and give them back while
 * closing. The two messages to the UI hub are a pair: a new way to close a board must send the
 * second one too, or the controls stay hidden.
 */
#include "services/menus/zoom_memo_board.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(ZoomMemoBoard)
KISSA_REGISTER(ZoomBookBoard)

namespace {

// The hidden parts of the game screen come back as the board goes.
void DispGameScreen() {
    SendToTagRequired("UIController", "DispMenuButtonForZoomBoard");
}

}  // namespace

void ZoomMemoBoard::awake() {
    m_CloseImageObj = FindChild(*this, "CloseButton/Image", "ZoomMemoBoard");
    SendToTagRequired("UIController", "UnDispMenuButtonForZoomBoard");
    SendToTagRequired("AudioMixerController", "PlayOpenMemoSound");
    // `m_OnEvent` decides, not the number, so a memo without a story step does not save its
    // default 0.
    if (m_OnEvent) ApplicationController::SaveEventInfoProc(m_EventNo);  // logs a number out of range
}

void ZoomMemoBoard::OnCloseButton() {
    // DispGameScreen is handed over as the closing step, so the controls stay hidden while the
    // punch runs.
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this, "ZoomMemoBoard",
                         DispGameScreen);
}

void ZoomBookBoard::awake() {
    SendToTagRequired("UIController", "UnDispMenuButtonForZoomBoard");
    SendToTagRequired("AudioMixerController", "PlayBookTurnPageSound");
}

void ZoomBookBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this, "ZoomBookBoard",
                         DispGameScreen);
}

}  // namespace kissa
