#pragma once
// The answer board, on the root of the board template "UI/Boards/AnswerBoard" (tag
// "AnswerBoard"). It shows the answer of the hint chosen last (ApplicationController::hintNo):
// the template "Answer/Answer" + number over the live room (services/hints/walkthrough_board.h).
// The UI hub closes an open hint board before it makes this one, so the camera it keeps is the
// game's. Its template puts the room back itself before it sends CloseProc.
#include "services/hints/walkthrough_board.h"

namespace kissa {

class AnswerBoard : public WalkthroughBoard {
    KISSA_COMPONENT(AnswerBoard, WalkthroughBoard)
public:
    AnswerBoard() : WalkthroughBoard(WalkthroughKind::answer) {}

protected:
    int ChooseNumber() override;
};

}  // namespace kissa
