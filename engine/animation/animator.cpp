/*
 * Plays a named state by giving the target object one fixed pose and logging the event in the
 * world's AnimationLog. awake keeps the target's rest pose, and Play works out each pose from it,
 * so poses replace one another instead of adding up. SetTrigger only logs: it changes neither the
 * current state nor the pose.
 */
#include "engine/animation/animator.h"

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

KISSA_REGISTER(Animator)

namespace {
// A long scripted run plays many states; keep the recent ones.
constexpr size_t kMaxKept = 4096;

void keep(std::vector<AnimationEvent>& v, const AnimationEvent& e) {
    // At 4096 entries the oldest 2048 go, leaving 2049 once the new one is in. Dropping half at a
    // time keeps the costly erase at the front rare.
    if (v.size() >= kMaxKept) v.erase(v.begin(), v.begin() + kMaxKept / 2);
    v.push_back(e);
}
}  // namespace

void AnimationLog::record(AnimationEvent e) {
    // The lists are trimmed separately: takeNew empties new_, while entries_ keeps its history.
    keep(new_, e);
    keep(entries_, e);
}

std::vector<AnimationEvent> AnimationLog::takeNew() {
    std::vector<AnimationEvent> out;
    out.swap(new_);
    return out;
}

void Animator::awake() {
    if (SceneObject* t = m_poseTarget.get()) {
        restKept_ = true;
        restPosition_ = t->transform().localPosition();
        restRotation_ = t->transform().localRotation();
        restScale_ = t->transform().localScale();
    }
}

std::string Animator::where() const {
    return gameObject() ? gameObject()->path() : std::string();
}

const AnimatorState* Animator::find(const std::string& name) const {
    for (const AnimatorState& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::hasState(const std::string& name) const {
    return find(name) != nullptr;
}

bool Animator::hasTrigger(const std::string& name) const {
    for (const std::string& t : m_triggers)
        if (t == name) return true;
    return false;
}

double Animator::stateTime() const {
    return state_.empty() ? 0.0 : world().time().time - stateStart_;
}

void Animator::Play(const std::string& name) {
    const AnimatorState* s = find(name);
    if (!s) {
        Log::warning("Animator on \"" + where() + "\": no state \"" + name + "\"; nothing plays");
        return;
    }
    state_ = name;
    stateStart_ = world().time().time;
    // Without a rest pose from awake the pose is skipped, yet the play is still recorded. With a
    // rest scale of 2, a state scale of 1.5 gives 3, however often it is replayed.
    if (SceneObject* t = m_poseTarget.get(); t && restKept_) {
        t->transform().setLocalPosition(restPosition_ + s->position);
        t->transform().setLocalRotation(restRotation_ * quatFromEuler(s->rotation));
        t->transform().setLocalScale(restScale_ * s->scale);
    }
    world().service<AnimationLog>().record({world().time().time, where(), "play", name});
}

void Animator::SetTrigger(const std::string& name) {
    if (!hasTrigger(name)) {
        Log::warning("Animator on \"" + where() + "\": no trigger \"" + name + "\"");
        return;
    }
    world().service<AnimationLog>().record({world().time().time, where(), "trigger", name});
}

}  // namespace engine
