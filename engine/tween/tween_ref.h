#pragma once
// Weak handles to running tweens. Safe to keep and use after the tween has
// finished or was killed: every call is then a no-op and isActive() is false.
//
//   tweens().moveLocal(obj, {0, 1, 0}, 0.8).setEase(Ease::Linear).onComplete([h = obj->handle()] { ... });
//
//   Sequence s = tweens().sequence();
//   s.append(tweens().moveLocal(cam, pos, 0.8)).join(tweens().fieldOfView(camera, 30, 0.8));
//
// Callbacks capture handles, never raw pointers: a tween outlives whoever started it.
// Set a tween's delay and loops before it joins a sequence; the sequence lays it out then.
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_node.h"

namespace engine {

class TweenHandle {
public:
    // Playing, paused or waiting out its delay; false once finished, killed, or its target died.
    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    // Stops the tween. With complete, it first jumps to its end values and runs its
    // completion callbacks (a sequence: every remaining child's, then its own).
    void kill(bool complete = false);
    // A paused tween holds its values and its clock. Tweens inside a sequence follow the sequence.
    void pause();
    void play();
    // Back to the start values and the beginning of the delay; onStart runs again.
    void restart();

    std::shared_ptr<TweenNode> lock() const { return node_.lock(); }
    explicit operator bool() const { return isActive(); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenNode>& n) : node_(n) {}
    // The node if it can still be configured (logs and returns null for a tween inside a sequence).
    std::shared_ptr<TweenNode> configurable(const char* what) const;

    std::weak_ptr<TweenNode> node_;
};

class TweenRef : public TweenHandle {
public:
    TweenRef() = default;
    explicit TweenRef(const std::shared_ptr<TweenNode>& n) : TweenHandle(n) {}

    TweenRef& setEase(Ease e);
    // Seconds before the tween starts; its start values are read when the delay is over.
    TweenRef& setDelay(double seconds);
    // n loops (-1: endless). Restart starts each loop again from the start values; Yoyo plays back and forth.
    TweenRef& setLoops(int n, LoopType type = LoopType::Restart);
    // Runs on real time, ignoring the world's time scale.
    TweenRef& setUnscaled(bool on = true);
    // Ties a tween to an object: killTweensOf(obj) finds it and it dies with the object
    // (for value tweens, which have no target of their own).
    TweenRef& setLink(const SceneObject* obj);
    // Once, when the delay is over and the start values have been read.
    TweenRef& onStart(std::function<void()> fn);
    // After the end values were written, in the frame where the tween ends.
    TweenRef& onComplete(std::function<void()> fn);
    // After every frame's new value.
    TweenRef& onUpdate(std::function<void()> fn);
};

// A timeline of tweens, intervals and callbacks. Build it before its first frame;
// a sequence that has started takes no more children. A joined tween starts with
// the element added last (tween, interval, callback or insert); a child's delay
// postpones it within the sequence. Child callbacks run on forward play only.
// When a target of a child dies, the whole sequence dies quietly with it.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<TweenNode>& n) : TweenHandle(n) {}

    Sequence& append(const TweenRef& t);
    Sequence& append(const Sequence& s);
    Sequence& join(const TweenRef& t);
    Sequence& join(const Sequence& s);
    Sequence& insert(double at, const TweenRef& t);
    Sequence& insert(double at, const Sequence& s);
    Sequence& appendInterval(double seconds);
    Sequence& appendCallback(std::function<void()> fn);

    Sequence& setDelay(double seconds);
    Sequence& setLoops(int n, LoopType type = LoopType::Restart);
    Sequence& setUnscaled(bool on = true);
    Sequence& onStart(std::function<void()> fn);
    // After the last child's completion.
    Sequence& onComplete(std::function<void()> fn);
    Sequence& onUpdate(std::function<void()> fn);

    // The total length of one loop, in seconds.
    double duration() const;

    operator TweenRef() const { return TweenRef(node_.lock()); }

private:
    std::shared_ptr<SequenceNode> seq() const;
    enum class Where { Append, Join, At };
    Sequence& add(const char* what, const std::shared_ptr<TweenNode>& child, Where where, double at = 0);
};

}  // namespace engine
