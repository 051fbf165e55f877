/*
 * Implements the chainable calls on weak tween handles. Each call locks the node, changes it if it
 * still exists, and returns the handle itself, so a chain also works on an empty one. Delay, loops
 * and restart turn away dead nodes and those inside a sequence, while callbacks and the unscaled
 * flag need only a node that still exists. Children of a sequence pass through add(), which gives
 * the locked node to the sequence to place.
 */
#include "engine/tween/tween_ref.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// ---------------------------------------------------------------- TweenHandle

bool TweenHandle::isActive() const {
    auto n = node_.lock();
    // A killed node stays in memory while someone holds a shared_ptr to it, so a successful lock
    // alone does not mean the tween is running.
    return n && !n->dead;
}

bool TweenHandle::isPlaying() const {
    auto n = node_.lock();
    return n && !n->dead && !n->paused;
}

void TweenHandle::kill(bool complete) {
    auto n = node_.lock();
    if (!n || n->dead) return;
    // finish() comes before markDead(), so completion callbacks run while the node is not yet
    // marked dead by this call. The local n keeps the node in memory even if a callback drops the
    // other references.
    if (complete) n->finish(true);
    n->markDead();
}

void TweenHandle::pause() {
    if (auto n = node_.lock()) n->paused = true;
}

void TweenHandle::play() {
    if (auto n = node_.lock()) n->paused = false;
}

void TweenHandle::restart() {
    auto n = node_.lock();
    if (!n || n->dead) return;
    if (n->nested) {
        Log::warning("tween: restart of a tween inside a sequence is ignored (restart the sequence)");
        return;
    }
    n->rewind();
    n->paused = false;
    n->createdFrame = world().time().frameCount;  // counts from the next frame, like a new tween
}

std::shared_ptr<TweenNode> TweenHandle::configurable(const char* what) const {
    auto n = node_.lock();
    if (!n || n->dead) return nullptr;
    if (n->nested) {
        Log::warning(std::string("tween: ") + what +
                     " of a tween inside a sequence is ignored (set it before it joins)");
        return nullptr;
    }
    return n;
}

// ---------------------------------------------------------------- TweenRef

TweenRef& TweenRef::setEase(Ease e) {
    // Only a PropertyTween has an ease. A Sequence converts to a TweenRef, and for such a node the
    // cast gives null and the call does nothing.
    if (auto n = std::dynamic_pointer_cast<PropertyTween>(node_.lock())) n->ease = e;
    return *this;
}

TweenRef& TweenRef::setDelay(double seconds) {
    // Negative and NaN delays both fail the comparison and become 0.
    if (auto n = configurable("setDelay")) n->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenRef& TweenRef::setLoops(int count, LoopType type) {
    if (auto n = configurable("setLoops")) {
        // Every negative count means endless and is stored as -1, and 0 becomes a single run: -5
        // gives -1, 0 gives 1, 3 stays 3.
        n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->loopType = type;
    }
    return *this;
}

TweenRef& TweenRef::setUnscaled(bool on) {
    if (auto n = node_.lock()) n->unscaled = on;
    return *this;
}

TweenRef& TweenRef::setLink(const SceneObject* obj) {
    // Like setEase(), this reaches property tweens only. A null obj links an empty handle.
    if (auto n = std::dynamic_pointer_cast<PropertyTween>(node_.lock()))
        n->link(obj ? obj->handle() : ObjectHandle(), {}, true);
    return *this;
}

TweenRef& TweenRef::onStart(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onStart = std::move(fn);
    return *this;
}

TweenRef& TweenRef::onComplete(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onComplete = std::move(fn);
    return *this;
}

TweenRef& TweenRef::onUpdate(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onUpdate = std::move(fn);
    return *this;
}

// ---------------------------------------------------------------- Sequence

std::shared_ptr<SequenceNode> Sequence::seq() const {
    return std::dynamic_pointer_cast<SequenceNode>(node_.lock());
}

Sequence& Sequence::add(const char* what, const std::shared_ptr<TweenNode>& child, Where where, double at) {
    auto s = seq();
    // Null for an empty or expired handle, and also when the handle was built from a node that is
    // not a sequence.
    if (!s) {
        Log::warning(std::string("tween: ") + what + " on a finished or empty sequence is ignored");
        return *this;
    }
    // The position at counts only for Where::At; append and join leave it unused. An empty ref
    // locks to null, and that null is passed on as the child.
    switch (where) {
        case Where::Append:
            s->append(child);
            break;
        case Where::Join:
            s->join(child);
            break;
        case Where::At:
            s->insert(at, child);
            break;
    }
    return *this;
}

Sequence& Sequence::append(const TweenRef& t) {
    return add("append", t.lock(), Where::Append);
}
Sequence& Sequence::append(const Sequence& t) {
    return add("append", t.lock(), Where::Append);
}
Sequence& Sequence::join(const TweenRef& t) {
    return add("join", t.lock(), Where::Join);
}
Sequence& Sequence::join(const Sequence& t) {
    return add("join", t.lock(), Where::Join);
}
Sequence& Sequence::insert(double at, const TweenRef& t) {
    return add("insert", t.lock(), Where::At, at);
}
Sequence& Sequence::insert(double at, const Sequence& t) {
    return add("insert", t.lock(), Where::At, at);
}

Sequence& Sequence::appendInterval(double seconds) {
    if (auto s = seq()) s->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto s = seq()) s->appendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::setDelay(double seconds) {
    if (auto n = configurable("setDelay")) n->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Sequence& Sequence::setLoops(int count, LoopType type) {
    if (auto n = configurable("setLoops")) {
        n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->loopType = type;
    }
    return *this;
}

Sequence& Sequence::setUnscaled(bool on) {
    if (auto n = node_.lock()) n->unscaled = on;
    return *this;
}

Sequence& Sequence::onStart(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onStart = std::move(fn);
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onComplete = std::move(fn);
    return *this;
}

Sequence& Sequence::onUpdate(std::function<void()> fn) {
    if (auto n = node_.lock()) n->onUpdate = std::move(fn);
    return *this;
}

double Sequence::duration() const {
    auto s = seq();
    // One loop only: neither the loop count nor this handle's state enters here, and a sequence
    // that is gone reports 0.
    return s ? s->loopDuration() : 0;
}

}  // namespace engine
