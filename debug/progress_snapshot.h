#pragma once
// The progress snapshot: one spare copy of the player's progress in the store, for testers.
// DebugSaveButton copies the live progress into the snapshot keys ("SaveEventInfo",
// "SaveItemInfo", "SaveItem1".."SaveItem20", "SaveHintInfo", "SaveAnswerInfo", the three cake
// keys, "SaveCoinCount", "SaveTenbinCoinCount"), each in the encoding of its live key.
// DebugLoadButton copies the snapshot back into the game state and the live keys, then shows
// the title and closes the menu board it sits on. Nothing else reads or deletes the snapshot,
// so it survives a new game and the stage-skip board. "SaveGameOn", the settings and the photos
// are not part of it.
//
// A snapshot value is taken only when it is sound: a flag string of exactly 150 "0"/"1"
// characters, an item string of exactly 50 digits, a bar slot holding an item number (0 to 49)
// or 99, a cake kind of its table, a coin count from 0 to 6, each stored with its own type. A
// damaged value is logged with its key and loaded as if it were absent (no flags, no items, an
// empty slot, no decoration, no coins), so nothing damaged reaches the live keys.
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

// The live progress into the snapshot keys, then a flush.
void SaveProgressSnapshot();
// The snapshot into the live state and keys, then a flush. Returns the keys found damaged.
std::vector<std::string> LoadProgressSnapshot();

class DebugSaveButton : public engine::Component {
    KISSA_COMPONENT(DebugSaveButton, engine::Component)
public:
    static void bind(engine::Binder<DebugSaveButton>& b) {
        b.message("OnSaveButton", &DebugSaveButton::OnSaveButton);
    }
    // Tap sound, then the snapshot written; the game goes on.
    void OnSaveButton();
};

class DebugLoadButton : public engine::Component {
    KISSA_COMPONENT(DebugLoadButton, engine::Component)
public:
    // The menu board the button sits on. Unset (as in the debug group template, whose references
    // cannot reach the board that embeds it): the nearest parent that answers "DestroyBoard".
    engine::ObjectRef m_MenuBoardObj;

    static void bind(engine::Binder<DebugLoadButton>& b) {
        b.setting("m_MenuBoardObj", &DebugLoadButton::m_MenuBoardObj);
        b.message("OnLoadButton", &DebugLoadButton::OnLoadButton);
    }
    // Tap sound, the snapshot loaded, the title shown, the menu board closed.
    void OnLoadButton();

private:
    engine::SceneObject* MenuBoard() const;
};

}  // namespace kissa
