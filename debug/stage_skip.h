#pragma once
// What the stage-skip board does to the saved game, apart from the board itself, so that tests
// and the walkthrough bot rebuild a saved game at a stage exactly as the board does.
//
// A stage is applied by the rules of the one story-stage table (rooms/story_stages.h) to the
// live game state: its flags set directly (not through SaveEventInfoProc, so nothing is written
// per flag), its items given and used up, and each coin counter the stage names set and written
// at once. SaveSkippedGame then writes the flags, the item states and the bar, and marks a game
// as saved. Keys the reset deleted and no stage writes (hint and answer flags, the cake, the
// balance below stage 32) stay absent, so the next load takes their defaults.
#include "rooms/story_stages.h"

namespace kissa {

// One stage on the live game state (ApplicationController's statics and the store).
void ApplyStoryStageToGame(const StoryStage& stage);

// "EventInfo", "ItemInfo" and "Item1".."Item20" from the live state, then `saveGameOn` and
// "SaveGameOn" set to a saved game, and a flush.
void SaveSkippedGame();

// The whole rebuild of skip button k without the board: the progress reset
// (ApplicationController::DeleteDataProc), stages 1..k (k past the last stage gives the last
// one), then SaveSkippedGame.
void RebuildGameAtStage(int k);

}  // namespace kissa
