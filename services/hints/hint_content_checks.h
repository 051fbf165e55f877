#pragma once
// What kissa-validate checks of the hints and answers (the checks register themselves):
//   - every walkthrough template ("Hint/Hint" + n, "Answer/Answer" + n, n from 0 to 149 written
//     without leading zeros) has the right root component (a hint HintBase or its subclass, an
//     answer AnswerBase or its subclass; the demonstrations and the two room hints on their own
//     numbers and nowhere else), the children and pages its settings name (PageWalker's
//     ContentFaults, on the instantiated template), a camera row for every page's screen, and,
//     with the answer button, its answer template;
//   - in content that has a hint board, every hint number the order list or a lock's hint gate
//     names has both templates (the hint alone for 0, the hint of a cleared game). A missing one is an error
//     once its stage's screens all exist, and a warning naming the missing screens before that. A stage's
//     screens are the screens its walkthroughs show (WalkthroughStageScreens), so the rule turns strict for
//     each stage as its room lands, and for the whole game once every one of them exists;
//   - the demonstrations' solved states equal the answers of the locks they show (the register
//     keys, the box's pudding buttons, the oven knobs), read from the locks' content settings.
#include <vector>

namespace kissa {

// The screens that stage k's hints and answers show (k = 1..33; the hint of a cleared game
// belongs to stage 33); empty outside 1..33.
const std::vector<int>& WalkthroughStageScreens(int stage);

// The stage whose screens a walkthrough of this hint number needs: the stage of the flag, 33 for
// hint 0; 0 when the number is no stage's.
int WalkthroughStage(int hintNo);

}  // namespace kissa
