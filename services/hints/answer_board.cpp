#include "services/hints/answer_board.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"

namespace kissa {

KISSA_REGISTER(AnswerBoard)

using AC = ApplicationController;

const WalkthroughKind& AnswerBoard::Kind() const {
    static const WalkthroughKind kind{"AnswerBoard",         "Answer/Answer", "answer_watch",
                                      "answer_watch_hukusu", "answer_no",     Const::SaveKey::AnswerInfo,
                                      AC::answerInfo};
    return kind;
}

int AnswerBoard::ChooseNumber() {
    return AC::hintNo;
}

}  // namespace kissa
