/*
 * Supplies the fixed rules by which the shared page walker runs an answer template.
 */
#include "services/hints/answer_base.h"

namespace kissa {

KISSA_REGISTER(AnswerBase)

const WalkerRules& AnswerBase::Rules() const {
    static const WalkerRules rules{
        .hasAnswerButton = false, .placesButtonsAlways = false, .restoresBeforeHandBack = true};
    return rules;
}

}  // namespace kissa
