#pragma once
// Helpers shared by the inventory's components.
#include <string_view>

#include "engine/scene/arg.h"
#include "engine/time/routine.h"

namespace engine {
class SceneObject;
}

namespace kissa {

// True for an item number inside the item-state table; otherwise logs who asked and returns false.
bool ValidItemNo(int itemNo, std::string_view who);

// Runs every handler of `msg` on obj's components, as a by-name message does, but also while
// obj is hidden: the bar's cells must follow the item states while the bar is out of sight
// (cut-scenes, hint boards, the hide-bar button). Returns whether some component answered.
bool InvokeMessage(engine::SceneObject* obj, std::string_view msg, const engine::Arg& arg = {});

// The coin item whose picture and model stand for the purse at `count` coins:
// 1 to 5 give COIN1 to COIN5, any other count COIN6.
int CoinItemForCount(int count);

// "OnScreenButton" with the screen number to the navigator.
void MoveScreen(int screenNo);
// The same after `seconds` (0: in the next frame); start it on the component that owns the wait.
engine::Routine CoMoveScreen(float seconds, int screenNo);

}  // namespace kissa
