#pragma once
// The tween tree behind TweenRef and Sequence. A plain tween drives one property
// of one target; a sequence lays child tweens and callbacks out on a timeline.
// Only the tween manager and the two handle classes touch these.
//
// Clock: render(p) shows the node at p seconds into its own timeline (delay
// included). Playing forward runs the callbacks; a sequence seeking backwards
// (yoyo, restart) only rewrites values.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;

enum class LoopType {
    Restart,  // each loop starts again from the start values
    Yoyo,     // every other loop plays backwards
};

// Float clocks drift; a tween ends in the frame where elapsed >= duration - kTweenEpsilon.
inline constexpr double kTweenEpsilon = 1e-6;

// What a plain tween drives.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    // False once the target was destroyed: the tween then dies quietly.
    virtual bool alive() const = 0;
    // Reads the start values; runs when the tween starts (after its delay), not when it is made.
    virtual void capture() = 0;
    // Writes the value at eased progress t: 0 the start values, 1 exactly the end values.
    virtual void apply(float t) = 0;
};

class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    enum class Status { Running, Done, Gone };  // Gone: a target died, nothing more runs

    virtual ~TweenNode() = default;

    virtual Status render(double p, bool fire) = 0;
    // Jumps to the end values; with fire, onStart (if it never ran) and onComplete run.
    virtual Status finish(bool fire) = 0;
    // Back to the start values, clock at 0 (restart).
    virtual void rewind() = 0;
    // Kills this node (or, in a sequence, the children) when it drives obj or comp;
    // returns how many tweens it killed.
    virtual int killTargeting(const SceneObject* obj, const Component* comp, bool complete) = 0;
    virtual void markDead() { dead = true; }
    virtual double loopDuration() const = 0;

    // Delay plus every loop; an endless tween counts one loop (it cannot sit inside a sequence).
    double span() const { return delay + loopDuration() * (loops > 0 ? loops : 1); }
    bool hasStarted() const { return startFired || clock > 0; }

    // Settings.
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onStart, onComplete, onUpdate;

    // State.
    double clock = 0;
    long long createdFrame = 0;  // the manager skips a node in the frame it was made
    bool dead = false;
    bool paused = false;
    bool startFired = false;
    bool nested = false;  // owned and driven by a sequence
    std::weak_ptr<TweenNode> parent;

protected:
    // Each returns false when the node died inside the callback.
    bool fireStart(bool fire);
    bool fire(const std::function<void()>& cb, bool fire);
};

class PropertyTween : public TweenNode {
public:
    PropertyTween(std::unique_ptr<TweenTarget> target, double duration);

    Status render(double p, bool fire) override;
    Status finish(bool fire) override;
    void rewind() override;
    int killTargeting(const SceneObject* obj, const Component* comp, bool complete) override;
    double loopDuration() const override { return duration_ > 0 ? duration_ : 0; }

    // What killTweensOf matches; with required, the tween also dies with it.
    void link(ObjectHandle obj, Handle<Component> comp, bool required);

    Ease ease = kDefaultEase;

private:
    bool alive() const;

    std::unique_ptr<TweenTarget> target_;
    double duration_;
    bool captured_ = false;
    ObjectHandle linkObj_;
    Handle<Component> linkComp_;
    bool linkRequired_ = false;
};

class SequenceNode : public TweenNode {
public:
    Status render(double p, bool fire) override;
    Status finish(bool fire) override;
    void rewind() override;
    int killTargeting(const SceneObject* obj, const Component* comp, bool complete) override;
    void markDead() override;
    double loopDuration() const override { return duration_; }

    // Each returns false (and logs why) when the child cannot join.
    bool append(const std::shared_ptr<TweenNode>& child);
    bool join(const std::shared_ptr<TweenNode>& child);
    bool insert(double at, const std::shared_ptr<TweenNode>& child);
    bool appendInterval(double seconds);
    bool appendCallback(std::function<void()> fn);

private:
    struct Entry {
        std::shared_ptr<TweenNode> node;  // or a callback
        std::function<void()> callback;
        double start = 0;
        double span = 0;
        bool reached = false;  // shown at its end (or fired) in this pass
    };

    bool editable(const char* what) const;
    bool accepts(const std::shared_ptr<TweenNode>& child) const;
    void place(Entry e);
    Status forwardTo(double c, bool fire);
    Status seek(double c, bool fire);
    Status rewindChildren();

    std::vector<Entry> entries_;  // by start time; same start keeps insertion order
    double duration_ = 0;
    double lastStart_ = 0;  // where the last added element starts (join runs with it)
    double cursor_ = 0;     // timeline position within the current loop
    int loop_ = 0;
    bool entered_ = false;  // past the delay at least once (children may hold values)
};

}  // namespace engine
