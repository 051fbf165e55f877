/*
 * Keeps the list of live tweens and advances it once per Tweens phase through a world hook. adopt
 * stamps a node with the current frame and appends it; update moves each eligible node's clock,
 * renders it, and sweeps out dead and nested nodes after the pass. Kills mark nodes and leave the
 * removal to update, so a kill from a callback does not shift the list being walked.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(World& w) : world_(w) {
    hook_ = world_.addPhaseHook(Phase::Tweens, [this] { update(); });
}

TweenManager::~TweenManager() {
    // The hook's lambda holds this, so it must not outlive the manager.
    world_.removePhaseHook(hook_);
}

void TweenManager::adopt(const std::shared_ptr<TweenNode>& n) {
    n->createdFrame = world_.time().frameCount;
    live_.push_back(n);
}

Sequence TweenManager::sequence() {
    auto s = std::make_shared<SequenceNode>();
    adopt(s);
    return Sequence(s);
}

void TweenManager::update() {
    const Time& t = world_.time();
    // Tweens made by callbacks during this pass join the list's end and wait for the next frame.
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, as callbacks may append to live_ and move its storage.
        std::shared_ptr<TweenNode> n = live_[i];
        if (n->dead || n->nested || n->paused || n->createdFrame == t.frameCount) continue;
        n->clock += n->unscaled ? t.unscaledDeltaTime : t.deltaTime;
        if (n->render(n->clock, true) != TweenNode::Status::Running) n->markDead();
    }
    std::erase_if(live_, [](const std::shared_ptr<TweenNode>& n) { return n->dead || n->nested; });
}

int TweenManager::killTweensOf(const SceneObject* obj, bool complete) {
    if (!obj) return 0;
    int n = 0;
    size_t count = live_.size();  // tweens that completion callbacks start now are not ours to kill
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = live_[i];
        // Nested nodes are skipped because their sequence passes the kill down to them.
        if (!node->nested) n += node->killTargeting(obj, nullptr, complete);
    }
    return n;
}

int TweenManager::killTweensOf(const Component* comp, bool complete) {
    if (!comp) return 0;
    int n = 0;
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = live_[i];
        if (!node->nested) n += node->killTargeting(nullptr, comp, complete);
    }
    return n;
}

void TweenManager::killAll(bool complete) {
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = live_[i];
        if (node->dead || node->nested) continue;
        // Must come before markDead, which also kills a sequence's children; dead children would
        // be passed over instead of completed.
        if (complete) node->finish(true);
        node->markDead();
    }
}

size_t TweenManager::activeCount() const {
    return size_t(std::count_if(live_.begin(), live_.end(),
                                [](const std::shared_ptr<TweenNode>& n) { return !n->dead && !n->nested; }));
}

}  // namespace engine
