#pragma once
// The root component of an answer template "Answer/Answer" + n (services/hints/page_walker.h).
// An answer has no answer button and moves the camera on every page; its close puts the room
// back itself before it hands back to the answer board. Its subclasses show the solution on the
// room objects (services/hints/answer_demonstrations.h); one of them starts on a later page.
#include "services/hints/page_walker.h"

namespace kissa {

class AnswerBase : public PageWalker {
    KISSA_COMPONENT(AnswerBase, PageWalker)
protected:
    const WalkerRules& Rules() const override;
};

}  // namespace kissa
