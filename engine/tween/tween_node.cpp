/*
 * Evaluates tweens and sequences at a given time on their own timeline. PropertyTween::render
 * turns time into loop, direction and eased progress and writes it to its target;
 * SequenceNode::render turns time into a loop and a position, then seek moves the children there
 * through forwardTo or rewindChildren. Status travels up from child to sequence to caller, and a
 * target that has died ends the whole sequence. Callbacks may kill the node that runs them, so
 * dead is checked again after callbacks that have more work behind them.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
// A sequence of tiny loops meeting a long frame catches up at most this many loops.
constexpr int kMaxLoopsPerFrame = 1000;

// Expects a whole, non-negative count: 3 leaves 1 and is odd, 4 leaves 0.
bool isOdd(double cycles) {
    return std::fmod(cycles, 2.0) == 1.0;
}
}  // namespace

// ---------------------------------------------------------------- TweenNode

bool TweenNode::fireStart(bool run) {
    if (startFired) return !dead;
    // Set before the callback, so a render from inside it cannot run onStart twice. A quiet pass
    // sets it too.
    startFired = true;
    return fire(onStart, run);
}

bool TweenNode::fire(const std::function<void()>& cb, bool run) {
    if (run && cb) {
        auto keep = shared_from_this();  // the callback may kill us and drop the last owner
        auto copy = cb;                  // ... or replace the callback it is running from
        copy();
    }
    return !dead;
}

// ---------------------------------------------------------------- PropertyTween

PropertyTween::PropertyTween(std::unique_ptr<TweenTarget> target, double duration)
    : target_(std::move(target)), duration_(duration) {}

void PropertyTween::link(ObjectHandle obj, Handle<Component> comp, bool required) {
    linkObj_ = obj;
    linkComp_ = comp;
    linkRequired_ = required;
}

bool PropertyTween::alive() const {
    if (!target_->alive()) return false;
    if (!linkRequired_) return true;
    // A component handle with a nonzero generation decides alone; the object handle counts only
    // without one.
    return linkComp_.rawGen() != 0 ? linkComp_.get() != nullptr : linkObj_.get() != nullptr;
}

TweenNode::Status PropertyTween::render(double p, bool run) {
    if (!alive()) return Status::Gone;
    // With a delay of 0.5, p = 0.3 stops here: nothing has been captured yet, so the target stays
    // untouched and free for other code.
    if (p + kTweenEpsilon < delay) {
        if (captured_) target_->apply(0.f);  // a sequence seeking back before our start
        return Status::Running;
    }
    // Captured once and kept through rewind, so a restart replays from the same start values
    // instead of reading the current ones.
    if (!captured_) {
        captured_ = true;
        target_->capture();
    }
    if (!fireStart(run)) return Status::Done;

    // Within the epsilon before the end of the delay p - delay is a hair below 0; read as the
    // start, or the floor below would make it the end of a loop.
    double t = std::max(p - delay, 0.0);
    // A duration of 0 is done at once, even when endless, which also keeps the division below away
    // from zero. loops 0 counts as 1; a 1 s tween with 3 loops ends at t = 3.
    bool done = duration_ <= 0 || (loops >= 0 && t + kTweenEpsilon >= duration_ * std::max(loops, 1));
    double local = 1;
    bool odd = false;
    if (done) {
        // The index of the last loop. A yoyo tween with 2 loops ends in loop 1, which is odd, so
        // local becomes 0 and it rests at its start value.
        odd = isOdd(std::max(loops, 1) - 1);
    } else {
        // With a duration of 2, t = 5 gives cycles 2 and local 0.5.
        double cycles = std::floor(t / duration_);
        local = std::clamp(t / duration_ - cycles, 0.0, 1.0);
        odd = isOdd(cycles);
    }
    // Reversed before easing, so the way back retraces the same curve.
    if (loopType == LoopType::Yoyo && odd) local = 1 - local;
    target_->apply(easeValue(ease, float(local)));
    // The value is already written when onUpdate runs, and a tween killed in there never gets to
    // onComplete.
    if (!fire(onUpdate, run)) return Status::Done;
    if (done) {
        fire(onComplete, run);
        return Status::Done;
    }
    return Status::Running;
}

// Skips whatever is left of the delay, so the start values may still have to be captured here.
// onUpdate does not run.
TweenNode::Status PropertyTween::finish(bool run) {
    if (!alive()) return Status::Gone;
    if (!captured_) {
        captured_ = true;
        target_->capture();
    }
    if (!fireStart(run)) return Status::Done;
    // Endless yoyo tweens have no last loop and land on the end value.
    bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && isOdd(loops - 1);
    target_->apply(endsAtStart ? 0.f : 1.f);
    fire(onComplete, run);
    return Status::Done;
}

void PropertyTween::rewind() {
    if (captured_ && alive()) target_->apply(0.f);
    clock = 0;
    startFired = false;
}

int PropertyTween::killTargeting(const SceneObject* obj, const Component* comp, bool complete) {
    if (dead) return 0;
    // Given a component, only the component link counts; otherwise the object link does.
    bool match = comp ? linkComp_.get() == comp : (obj && linkObj_.get() == obj);
    if (!match) return 0;
    if (complete) finish(true);
    markDead();
    return 1;
}

// ---------------------------------------------------------------- SequenceNode

bool SequenceNode::editable(const char* what) const {
    if (dead) {
        Log::warning(std::string("tween: ") + what + " on a finished or killed sequence is ignored");
        return false;
    }
    // Children and callbacks may be mid-play after this point, and forwardTo relies on entries_
    // keeping its order.
    if (entered_ || hasStarted()) {
        Log::warning(std::string("tween: ") + what +
                     " on a sequence that has already started is ignored (build it before it plays)");
        return false;
    }
    return true;
}

bool SequenceNode::accepts(const std::shared_ptr<TweenNode>& child) const {
    if (!child || child->dead) {
        Log::warning("tween: a missing or finished tween cannot join a sequence");
        return false;
    }
    if (child->nested) {
        Log::warning("tween: a tween that is already in a sequence cannot join another");
        return false;
    }
    if (child->hasStarted()) {
        Log::warning("tween: a tween that has already started cannot join a sequence");
        return false;
    }
    // Climbs from this sequence through its parents, so a child that is this sequence or contains
    // it is refused; such a loop would make render recurse without end.
    for (const TweenNode* n = this; n; n = n->parent.lock().get())
        if (n == child.get()) {
            Log::warning("tween: a sequence cannot contain itself");
            return false;
        }
    return true;
}

void SequenceNode::place(Entry e) {
    if (e.node) {
        if (e.node->loops < 0) {
            Log::warning("tween: an endless tween inside a sequence plays once");
            e.node->loops = 1;
            e.span = e.node->span();
        }
        e.node->nested = true;
        // Weak, because the sequence already owns the child and a strong link back would keep both
        // alive.
        e.node->parent = weak_from_this();
    }
    // Finds the first entry that starts later, so equal starts keep insertion order: adding 1 to
    // starts 0, 1, 2 puts it just before 2.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                               [](double s, const Entry& x) { return s < x.start; });
    entries_.insert(at, std::move(e));
}

bool SequenceNode::append(const std::shared_ptr<TweenNode>& child) {
    if (!editable("append") || !accepts(child)) return false;
    // Starts at the current end. With duration_ 1, a child with a 0.5 delay and a 1 s run has span
    // 1.5 and moves the end to 2.5.
    Entry e{child, {}, duration_, child->span()};
    lastStart_ = duration_;
    duration_ += e.span;
    place(std::move(e));
    return true;
}

bool SequenceNode::join(const std::shared_ptr<TweenNode>& child) {
    if (!editable("join") || !accepts(child)) return false;
    Entry e{child, {}, lastStart_, child->span()};
    // Only a child that outlasts the timeline lengthens it. lastStart_ stays, so several joins in
    // a row start together.
    duration_ = std::max(duration_, e.start + e.span);
    place(std::move(e));
    return true;
}

bool SequenceNode::insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (!editable("insert") || !accepts(child)) return false;
    at = std::max(at, 0.0);
    Entry e{child, {}, at, child->span()};
    // A later join runs alongside this child, while append still goes to the end of the timeline.
    lastStart_ = at;
    duration_ = std::max(duration_, at + e.span);
    place(std::move(e));
    return true;
}

bool SequenceNode::appendInterval(double seconds) {
    if (!editable("appendInterval")) return false;
    // A gap has no entry, only length, and a join after it starts where the gap starts.
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0);
    return true;
}

bool SequenceNode::appendCallback(std::function<void()> fn) {
    if (!editable("appendCallback")) return false;
    lastStart_ = duration_;
    // Takes no time, so the next append shares its start and runs after it by insertion order.
    place(Entry{nullptr, std::move(fn), duration_, 0});
    return true;
}

TweenNode::Status SequenceNode::forwardTo(double c, bool run) {
    // Entries cannot change once the sequence plays, so indices stay valid through callbacks.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.reached || c + kTweenEpsilon < e.start) continue;
        if (e.node) {
            std::shared_ptr<TweenNode> child = e.node;
            // A child killed on its own is passed over and the rest plays on.
            if (child->dead) {
                e.reached = true;
                continue;
            }
            // Clamped so that a long frame still shows a child at its end: with start 1 and span
            // 0.5, c = 2 gives 0.5, not 1.
            double local = std::clamp(c - e.start, 0.0, e.span);
            Status s = child->render(local, run);
            if (s == Status::Gone) return Status::Gone;
            if (s == Status::Done || local + kTweenEpsilon >= e.span) e.reached = true;
        } else {
            e.reached = true;
            if (!fire(e.callback, run)) return Status::Done;
        }
        // A child's callback may have killed this sequence.
        if (dead) return Status::Done;
    }
    cursor_ = c;
    return Status::Running;
}

TweenNode::Status SequenceNode::rewindChildren() {
    // Latest first, so that where two children drive one property the earliest start value stays.
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        // Children not yet started are left alone, since rendering them would capture start values
        // too early.
        bool touched = e.reached || (e.node && e.node->hasStarted());
        e.reached = false;
        if (!touched || !e.node || e.node->dead) continue;
        std::shared_ptr<TweenNode> child = e.node;
        // Quiet, and it leaves the child's startFired set, so over several loops a child's onStart
        // runs once while its onComplete can run in each loop.
        if (child->render(0, false) == Status::Gone) return Status::Gone;
    }
    cursor_ = 0;
    return Status::Running;
}

TweenNode::Status SequenceNode::seek(double c, bool run) {
    // Going forward continues from what is already reached. Going back from 2 to 1.5 rewinds
    // everything and replays quietly up to 1.5.
    if (c + kTweenEpsilon >= cursor_) return forwardTo(c, run);
    if (rewindChildren() == Status::Gone) return Status::Gone;
    // Stops before forwardTo, so entries at time 0 stay unreached and can fire when the next loop
    // plays forward.
    if (c <= kTweenEpsilon) return Status::Running;
    return forwardTo(c, false);
}

TweenNode::Status SequenceNode::render(double p, bool run) {
    if (p + kTweenEpsilon < delay) {
        // A parent has moved back to before our start, so the children return to theirs.
        if (entered_ && (cursor_ > 0 || loop_ > 0)) {
            loop_ = 0;
            if (rewindChildren() == Status::Gone) return Status::Gone;
        }
        return Status::Running;
    }
    entered_ = true;
    if (!fireStart(run)) return Status::Done;

    const double d = duration_;
    const bool yoyo = loopType == LoopType::Yoyo;
    double t = std::max(p - delay, 0.0);  // as for a plain tween: never a hair below the start
    bool done = false;
    double cycles = 0;
    double x = d;
    // A sequence without length ends on its first render, even when endless, and never reaches the
    // division below.
    if (d <= kTweenEpsilon) {
        done = true;
    } else if (loops >= 0 && t + kTweenEpsilon >= d * std::max(loops, 1)) {
        done = true;
        cycles = std::max(loops, 1) - 1;
        x = yoyo && isOdd(cycles) ? 0 : d;
    } else {
        cycles = std::floor(t / d);
        double local = std::clamp(t - cycles * d, 0.0, d);
        // For a yoyo with d = 2, t = 3.5 gives cycles 1 and local 1.5, so the position is 0.5 on
        // the way back.
        x = yoyo && isOdd(cycles) ? d - local : local;
    }

    long long target = (long long)cycles;
    if (target < loop_) {  // driven backwards across loops by a parent: replay quietly
        loop_ = 0;
        if (rewindChildren() == Status::Gone) return Status::Gone;
        run = false;
    }
    int guard = 0;
    // Each loop crossed since the last render is played to its end, so its callbacks are not lost
    // in a long frame. Restart loops then rewind; a yoyo loop begins where the last one ended.
    while (loop_ < target) {
        bool backwards = yoyo && loop_ % 2 == 1;
        if (seek(backwards ? 0 : d, run) == Status::Gone) return Status::Gone;
        if (dead) return Status::Done;
        ++loop_;
        if (!yoyo && rewindChildren() == Status::Gone) return Status::Gone;
        // Past the limit the remaining loops are skipped, callbacks included, which bounds the
        // work of one frame.
        if (++guard >= kMaxLoopsPerFrame) loop_ = target;
    }
    if (seek(x, run) == Status::Gone) return Status::Gone;
    if (dead) return Status::Done;
    if (!fire(onUpdate, run)) return Status::Done;
    if (done) {
        fire(onComplete, run);  // after every child's completion
        return Status::Done;
    }
    return Status::Running;
}

TweenNode::Status SequenceNode::finish(bool run) {
    entered_ = true;
    if (!fireStart(run)) return Status::Done;
    // Without a positive loop count, the current loop is taken as the last.
    long long last = loops > 0 ? loops - 1 : loop_;
    bool endsAtStart = loopType == LoopType::Yoyo && last % 2 == 1;
    // Four yoyo loops give last 3, which is odd, so the children go quietly back to the start.
    // Loops in between are not played.
    Status s = endsAtStart ? seek(0, false) : seek(duration_, run);
    if (s == Status::Gone) return Status::Gone;
    if (dead) return Status::Done;
    fire(onComplete, run);
    return Status::Done;
}

void SequenceNode::rewind() {
    // entered_ stays set, so a restarted sequence still cannot be edited.
    rewindChildren();
    loop_ = 0;
    clock = 0;
    startFired = false;
}

int SequenceNode::killTargeting(const SceneObject* obj, const Component* comp, bool complete) {
    if (dead) return 0;
    int n = 0;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (std::shared_ptr<TweenNode> child = entries_[i].node)
            n += child->killTargeting(obj, comp, complete);
    return n;
}

void SequenceNode::markDead() {
    dead = true;
    // Passed down because the manager does not drive nested nodes and would not end them itself.
    for (auto& e : entries_)
        if (e.node) e.node->markDead();
}

}  // namespace engine
