/*
 * Shows the answer whose number the hint board last stored.
 */
#include "services/hints/answer_board.h"

#include "core/state/application_controller.h"

namespace kissa {

KISSA_REGISTER(AnswerBoard)

int AnswerBoard::ChooseNumber() {
    return ApplicationController::hintNo;
}

}  // namespace kissa
