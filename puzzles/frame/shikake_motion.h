#pragma once
// How widgets move room props: the push of a 3D button (in along one of its own axes,
// hold, back) and the full turn of a crank handle. The props belong to the room and
// outlive the widget, so the tweens run on when the widget is gone and the completion
// callback must check that the widget still exists (WhileAlive).
//
// A prop moves in one motion at a time. A new motion on a prop still moving (the
// player left the screen during a push and came straight back) first finishes the old
// one at its end pose, so the prop never takes a mid-motion pose as its rest.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

// Push direction of the push-button widgets, along the button's own axes.
enum class Hoko { forward = 0, back = 1, right = 2, left = 3, up = 4, down = 5 };

// Some classes know only forward, back, right and left: any other value pushes left.
enum class HokoSet { Six, Four };

inline constexpr double kPushHoldSeconds = 0.05;
inline constexpr double kPushReturnSeconds = 0.05;

// The push offset: the button's own axis, as a direction in world space, times distance.
// It is added to the button's local position (the buttons' parents carry no rotation).
glm::vec3 SetMoveValue(const engine::SceneObject& button, Hoko dir, float distance, HokoSet set);

// Jumps the button in by the offset, holds 0.05 s, returns to the rest position in 0.05 s;
// `done` runs on the return's completion. With no button, `done` runs at once.
void PushMotion(engine::SceneObject* button, Hoko dir, float distance, HokoSet set,
                std::function<void()> done);

// One revolution of the handle by `fullTurn` degrees about its own axes (linear), ending
// exactly where it started; `done` runs on completion. With no handle, `done` runs at once.
void TurnMotion(engine::SceneObject* handle, const glm::vec3& fullTurn, double seconds,
                std::function<void()> done);

// The motions in flight, per prop.
class PropMotions : public engine::Service {
public:
    explicit PropMotions(engine::World&) {}
    // Finishes a motion still running on prop: it jumps to its end and its callbacks run.
    void Settle(const engine::SceneObject* prop);
    void Track(const engine::SceneObject* prop, engine::TweenRef motion);
    bool Moving(const engine::SceneObject* prop);

private:
    struct Entry {
        engine::ObjectHandle prop;
        engine::TweenRef motion;
    };
    void prune();
    std::vector<Entry> entries_;
};

}  // namespace kissa
