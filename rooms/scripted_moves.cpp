/*
 * Collects the moves declared by scripts into one shared list.
 */
#include "rooms/scripted_moves.h"

#include <iterator>

namespace kissa {

namespace {

// Built on first call, so static initialisers in other files can add moves whatever order they run
// in.
std::vector<ScriptedMove>& registry() {
    static std::vector<ScriptedMove> moves;
    return moves;
}

}  // namespace

bool DeclareScriptedMoves(std::vector<ScriptedMove> moves) {
    std::vector<ScriptedMove>& all = registry();
    all.insert(all.end(), std::make_move_iterator(moves.begin()), std::make_move_iterator(moves.end()));
    return true;
}

const std::vector<ScriptedMove>& ScriptedScreenMoves() {
    return registry();
}

}  // namespace kissa
