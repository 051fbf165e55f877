#pragma once
// The hint board, on the root of the board template "UI/Boards/HintBoard" (tag "HintBoard").
// It chooses the hint (services/hints/hint_choice.h) for the flags and the current screen,
// leaves the number in ApplicationController::hintNo for the answer board, and shows that hint's
// template "Hint/Hint" + number over the live room (services/hints/walkthrough_board.h).
// Closing first asks the template to put back the drawers, doors and room objects its pages
// changed ("SetRestoreObject"), then uncovers the game and puts the camera back.
#include "services/hints/walkthrough_board.h"

namespace kissa {

class HintBoard : public WalkthroughBoard {
    KISSA_COMPONENT(HintBoard, WalkthroughBoard)
public:
    int m_HintNo = 0;  // the chosen hint

    HintBoard() : WalkthroughBoard(WalkthroughKind::hint) {}

protected:
    int ChooseNumber() override;
    void BeforeUncover() override;
};

}  // namespace kissa
