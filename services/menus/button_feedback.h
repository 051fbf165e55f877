#pragma once
// What every title, menu and board button does before it acts: a punch of its picture (the
// offset added to its scale and brought back over the given time, one swing, no overshoot),
// then the action when the punch ends; and the two tap sounds the services play.
//
// Actions are handed over as functions that capture handles, never raw pointers: a board may be
// destroyed before its punch ends, and a tween dies quietly with its target.
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace kissa {

// Punches `picture` by `offset` on every axis over `seconds`, then runs `done`. Without a
// picture (a template without it: logged, naming `who`) `done` runs at once, so the button
// still works.
void PunchThen(engine::SceneObject* picture, float offset, double seconds, std::function<void()> done,
               const char* who);

// "PlayTapSound" / "PlaySystemButtonTapSound" to the sound manager.
void PlayTapSound();
void PlaySystemTapSound();

enum class TapSound { Tap, System };

// A button with a busy flag (`m_OnButton`): ignored while busy; busy; its tap sound; a punch of
// `picture`; then `act` and the busy flag cleared (if the button is still there).
template <class Button>
void PunchedTap(Button& button, TapSound sound, engine::SceneObject* picture, float offset, double seconds,
                std::function<void()> act, const char* who) {
    if (button.m_OnButton) return;
    button.m_OnButton = true;
    sound == TapSound::Tap ? PlayTapSound() : PlaySystemTapSound();
    engine::Handle<Button> self(&button);
    PunchThen(
        picture, offset, seconds,
        [self, act = std::move(act)] {
            if (act) act();
            if (Button* b = self.get()) b->m_OnButton = false;
        },
        who);
}

// A board's button that closes it (close, and the confirmation's OK): ignored while `busy`; the
// tap sound; busy for good; a 0.5 punch of `picture` over `seconds`; then `before` (if any) and
// the board's object destroyed.
void CloseBoardAfterPunch(bool& busy, TapSound sound, engine::SceneObject* picture, double seconds,
                          const engine::Component& board, const char* who, std::function<void()> before = {});

// Destroys the object if it still exists (a board closing itself).
void DestroyObject(const engine::ObjectHandle& obj);

// Moves the object (if any) to a local position in canvas units, z 0.
void PlaceAt(engine::SceneObject* obj, glm::vec2 pos);
// Shows or hides the object, if any.
void SetShown(engine::SceneObject* obj, bool on);

// A child found by path below `self`'s object; logged (naming the class) when missing.
engine::ObjectHandle FindChild(const engine::Component& self, const char* path, const char* who);

}  // namespace kissa
