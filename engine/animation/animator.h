#pragma once
// The stand-in for the animation state machine of a character: named states, each played
// from its start on the first (and only) layer, and named triggers. No clip is sampled:
//   - every play and trigger is recorded in the world's AnimationLog (the headless runner's
//     dump shows them, section "animations");
//   - a state may carry a pose, which its target object (best a child, such as the model, so
//     that moves of the character itself are left alone) takes when the state plays: the
//     window shows the state as that pose change. A state without pose fields shows the rest
//     pose the target had when the animator was created.
// A state or trigger the animator does not declare is logged and does nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

struct AnimatorState {
    std::string name;
    glm::vec3 position{0.f};  // added to the rest position
    glm::vec3 rotation{0.f};  // Euler degrees, turned on from the rest rotation
    glm::vec3 scale{1.f};     // times the rest scale

    static void fields(RecordBinder<AnimatorState>& b) {
        b.field("name", &AnimatorState::name);
        b.field("position", &AnimatorState::position);
        b.field("rotation", &AnimatorState::rotation);
        b.field("scale", &AnimatorState::scale);
    }
};

class Animator : public Component {
    KISSA_COMPONENT(Animator, Component)
public:
    std::vector<AnimatorState> m_states;
    std::vector<std::string> m_triggers;
    ObjectRef m_poseTarget;  // none: states change no pose

    static void bind(Binder<Animator>& b) {
        b.setting("states", &Animator::m_states);
        b.setting("triggers", &Animator::m_triggers);
        b.setting("poseTarget", &Animator::m_poseTarget);
        b.message("Play", &Animator::Play);
        b.message("SetTrigger", &Animator::SetTrigger);
    }

    // Plays the state from its start on the first layer (again when it is the current one).
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);

    // "" until a state is played.
    const std::string& state() const { return state_; }
    // Seconds of the state so far (scaled game time).
    double stateTime() const;
    bool hasState(const std::string& name) const;
    bool hasTrigger(const std::string& name) const;

protected:
    void awake() override;

private:
    const AnimatorState* find(const std::string& name) const;
    std::string where() const;

    std::string state_;
    double stateStart_ = 0;
    bool restKept_ = false;
    glm::vec3 restPosition_{0.f};
    glm::quat restRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 restScale_{1.f};
};

struct AnimationEvent {
    double time = 0;     // scaled seconds since the world started
    std::string object;  // path of the animator's object
    std::string event;   // "play" or "trigger"
    std::string name;    // the state or trigger
};

// Every play and trigger of the world's animators, oldest first (the recent ones on a long run).
class AnimationLog : public Service {
public:
    explicit AnimationLog(World&) {}
    void record(AnimationEvent e);
    const std::vector<AnimationEvent>& entries() const { return entries_; }
    // What was recorded since the last call (the dump's section).
    std::vector<AnimationEvent> takeNew();

private:
    std::vector<AnimationEvent> entries_;
    std::vector<AnimationEvent> new_;
};

}  // namespace engine
