/*
 * Moves room props by tween, either pushing a button in and back or turning a handle, and keeps
 * the running motions in the PropMotions service. Both motions settle the prop, start their tween
 * and then track it, in that order, so a new motion starts from a finished pose. A caller's `done`
 * also runs when there is no prop to move.
 */
#include "puzzles/frame/shikake_motion.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

glm::vec3 SetMoveValue(const engine::SceneObject& button, Hoko dir, float distance, HokoSet set) {
    const engine::Transform& t = button.transform();
    // With Four, up (4), down (5) and numbers outside the enumeration all become left; with Six,
    // such numbers reach the zero vector at the end.
    if (set == HokoSet::Four && dir != Hoko::forward && dir != Hoko::back && dir != Hoko::right)
        dir = Hoko::left;
    switch (dir) {
        case Hoko::forward:
            return t.forward() * distance;
        case Hoko::back:
            return -t.forward() * distance;
        case Hoko::right:
            return t.right() * distance;
        case Hoko::left:
            return -t.right() * distance;
        case Hoko::up:
            return t.up() * distance;
        case Hoko::down:
            return -t.up() * distance;
    }
    return glm::vec3(0.f);  // a value outside the enumeration (content fault, reported) does not move
}

void PushMotion(engine::SceneObject* button, Hoko dir, float distance, HokoSet set,
                std::function<void()> done) {
    if (!button) {
        if (done) done();
        return;
    }
    PropMotions& motions = engine::world().service<PropMotions>();
    motions.Settle(button);
    // Read after Settle: during a push the position would be the pushed-in one, and the button
    // would creep further with each tap.
    const glm::vec3 rest = button->transform().localPosition();
    const glm::vec3 in = rest + SetMoveValue(*button, dir, distance, set);
    button->transform().setLocalPosition(in);
    engine::TweenManager& tw = engine::tweens();
    engine::TweenRef back = tw.moveLocal(button, rest, kPushReturnSeconds);
    if (done) back.onComplete(std::move(done));
    engine::Sequence seq = tw.sequence();
    // The button already stands at `in`, so this first tween covers no distance and serves as the
    // hold before the return.
    seq.append(tw.moveLocal(button, in, kPushHoldSeconds)).append(back);
    motions.Track(button, seq);
}

void TurnMotion(engine::SceneObject* handle, const glm::vec3& fullTurn, double seconds,
                std::function<void()> done) {
    if (!handle) {
        if (done) done();
        return;
    }
    PropMotions& motions = engine::world().service<PropMotions>();
    motions.Settle(handle);
    engine::TweenRef turn = engine::tweens().rotateBy(handle, fullTurn, seconds);
    turn.setEase(engine::Ease::Linear);
    if (done) turn.onComplete(std::move(done));
    motions.Track(handle, turn);
}

void PropMotions::prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.prop.get() || !e.motion.isActive(); });
}

void PropMotions::Settle(const engine::SceneObject* prop) {
    prune();
    engine::ObjectHandle h(prop);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].prop == h) {
            // The motion is copied and its entry erased before the kill, because kill(true) runs
            // callbacks, and one that starts or settles a motion changes entries_.
            engine::TweenRef motion = entries_[i].motion;
            entries_.erase(entries_.begin() + long(i));
            motion.kill(true);
            return;
        }
}

// Adds without looking for an older entry of the prop, so Settle must come first to keep one entry
// per prop.
void PropMotions::Track(const engine::SceneObject* prop, engine::TweenRef motion) {
    prune();
    entries_.push_back({engine::ObjectHandle(prop), std::move(motion)});
}

bool PropMotions::Moving(const engine::SceneObject* prop) {
    prune();
    engine::ObjectHandle h(prop);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.prop == h; });
}

}  // namespace kissa
