#pragma once
// What kissa-validate proves of the story on content that holds the whole game (a folder with the
// "partial-content" marker opts out; see engine/resources/validator.h). The checks register
// themselves:
//   - every screen template can be reached from screen 100 by a player who solves the story in
//     the order of the stage table (rooms/story_stages.h): the flags of each stage are set one by
//     one, and at every step the screens open from 100 are walked through what the screens'
//     settings and the room scripts lead to (arrows, tap areas with their event rules, switch
//     rules, lock move-ons, use areas, the scripted screen changes of rooms/scripted_moves.h). A
//     screen that only a flag no stage sets would open is reported as unreachable;
//   - every screen that a lock moves to on success, that a use area or a room script moves to,
//     and that any screen setting names, has its template;
//   - every by-name message that content sends (tap areas, arrival, leaving and back messages,
//     pick-up and use areas, sliding doors, lock success messages) names a tag that some object
//     carries, and some component class on an object of that tag answers it (the classes' binding
//     tables say what each answers).
// Reachability is a walk over the settings, not a play-through: an item rule counts as open
// (the item can be held by then), the walkthrough tests prove the items themselves.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rooms/scripted_moves.h"

namespace engine {
class ContentIndex;
}

namespace kissa {

// The screens reached from 100 while the story is played in stage order, with the first stage
// (0: a new game) at which each one opens. Screens without a template are not entered.
std::map<int, int> StoryReachableScreens(const engine::ContentIndex& index);

}  // namespace kissa
