#pragma once
// The screen changes that room and screen scripts make by themselves, which no setting names.
// Each script declares its own next to the code that makes them, from a static initialiser:
//
//   [[maybe_unused]] const bool kMoves = DeclareScriptedMoves({{560, {562, 564}}});
//
// and the story check (rooms/story_content_checks.h) walks them with the settings: a screen that
// only an undeclared move leads to is reported as unreachable.
#include <vector>

namespace kissa {

// From a screen, to one of `to`, once `needs` is set (0: always).
struct ScriptedMove {
    int from;
    std::vector<int> to;
    int needs = 0;
};

// Adds a script's moves; true, for the initialiser.
bool DeclareScriptedMoves(std::vector<ScriptedMove> moves);

// Every declared move, of every script.
const std::vector<ScriptedMove>& ScriptedScreenMoves();

}  // namespace kissa
