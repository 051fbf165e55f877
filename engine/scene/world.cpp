/*
 * Owns the root objects, carries them and their components through their hooks, and steps the
 * frame. step() advances the clock, then runs starts, updates, routines and destruction in a fixed
 * order, with phase hooks in between. Hooks may change the tree while it is being walked, so the
 * walks that call them go by index, state flags are set before the hook runs, and deferred work is
 * held as handles that read empty once the target is gone. Destroy requests wait in queues until
 * runDestroy.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/platform/log.h"
#include "engine/scene/class_info.h"

namespace engine {

namespace {
World*& currentWorld() {
    static World* w = nullptr;
    return w;
}
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// Entries are held by unique_ptr, so a pointer to one stays valid when a resumed routine starts
// another and routines_ grows. Setting dead only asks for removal at a later sweep; running keeps
// that sweep from destroying a coroutine that is still executing.
struct World::RoutineEntry {
    Handle<Component> owner;
    Routine::Handle h;
    std::string name;
    bool dead = false;
    bool running = false;
};

// Worlds nest: each remembers the one that was current and its destructor restores it, so they
// must end in the reverse order of their creation.
World::World() {
    previous_ = currentWorld();
    currentWorld() = this;
    setCurrentFrameClock(&clock_);
}

World::~World() {
    // Hooks that run during teardown reach for World::current(), which has to mean this world.
    currentWorld() = this;
    setCurrentFrameClock(&clock_);
    // Repeats until the list is empty, because an onDestroy hook may create further roots.
    while (!roots_.empty()) {
        SceneObject* r = roots_.back().get();
        destroyNow(r);
    }
    for (auto& e : routines_)
        if (e->h) e->h.destroy();
    routines_.clear();
    // Services go in reverse order of creation.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    currentWorld() = previous_;
    setCurrentFrameClock(previous_ ? &previous_->clock_ : nullptr);
}

World& World::current() {
    World* w = currentWorld();
    if (!w) {
        // Its constructor makes it the current world, so later calls find it directly and exists()
        // turns true.
        static World fallback;  // so that code run without a world still has one
        return fallback;
    }
    return *w;
}

bool World::exists() { return currentWorld() != nullptr; }

// ---------------------------------------------------------------- objects

SceneObject* World::createObject(std::string name, SceneObject* parent) {
    return adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject* World::adopt(std::unique_ptr<SceneObject> root, SceneObject* parent) {
    std::vector<std::unique_ptr<SceneObject>> one;
    one.push_back(std::move(root));
    return adoptAll(std::move(one), parent).front();
}

std::vector<SceneObject*> World::adoptAll(std::vector<std::unique_ptr<SceneObject>> roots, SceneObject* parent,
                                          const std::function<void()>& configure) {
    std::vector<SceneObject*> raw;
    for (auto& r : roots) {
        raw.push_back(r.get());
        if (parent) {
            parent->attachChild(std::move(r));
        } else {
            r->parent_ = nullptr;
            roots_.push_back(std::move(r));
        }
    }
    // Join: every object gets its place and active state before any hook runs.
    std::vector<ObjectHandle> order;
    // Sets the flags directly instead of through refreshActive, which would run hooks while later
    // objects are still unplaced.
    std::function<void(SceneObject*, bool)> join = [&](SceneObject* o, bool parentActive) {
        o->live_ = true;
        o->activeInHierarchy_ = parentActive && o->activeSelf_;
        if (o->activeInHierarchy_) order.push_back(o->handle());
        for (auto& c : o->children_) join(c.get(), o->activeInHierarchy_);
    };
    for (SceneObject* r : raw) join(r, parent ? parent->activeInHierarchy_ : true);
    // Runs once the objects are placed and marked active but before the hooks below, so values set
    // here are visible to awake.
    if (configure) configure();
    // Hooks in hierarchy order; an object a hook has hidden meanwhile waits for its activation.
    for (auto& h : order) {
        // A hook may already have activated an object further down the list. The repeated call is
        // fine, since componentJoined skips the steps a component has behind it.
        SceneObject* o = h.get();
        if (o && o->activeInHierarchy_) objectActivated(o);
    }
    return raw;
}

void World::reparent(SceneObject* obj, SceneObject* newParent) {
    std::unique_ptr<SceneObject> owned;
    detach(obj, &owned);
    // detach leaves this empty when the object is in neither its parent's list nor the roots, as
    // with one that was not adopted.
    if (!owned) return;
    if (newParent) {
        newParent->attachChild(std::move(owned));
    } else {
        obj->parent_ = nullptr;
        roots_.push_back(std::move(owned));
    }
    // Hooks run only if the active state really changes; a move between two active parents calls
    // none.
    if (obj->live_) obj->refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

void World::detach(SceneObject* obj, std::unique_ptr<SceneObject>* out) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    // From the back: the world ends newest first, so each step finds its object at once.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->get() == obj) {
            *out = std::move(*it);
            // A reverse iterator's base lies one past its element. For the element at index 2,
            // it.base() is index 3 and next(it).base() is index 2, the one to erase.
            list.erase(std::next(it).base());
            return;
        }
}

void World::destroy(SceneObject* obj) {
    if (!obj || obj->pendingDestroy_) return;
    obj->pendingDestroy_ = true;
    pendingDestroy_.push_back(obj->handle());
}

void World::destroy(Component* comp) {
    if (!comp) return;
    // A component queued twice is destroyed once: runDestroy erases it on the first handle, and
    // the second then reads empty.
    pendingComponentDestroy_.push_back(comp->handle());
}

void World::dontDestroyOnLoad(SceneObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;  // only roots survive a scene change
    obj->dontDestroyOnLoad_ = true;
}

void World::unloadScene() {
    std::vector<ObjectHandle> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r->handle());
    // Every root's hooks in order, then one pass takes them out of the root list: taking
    // them out one by one costs the whole list each time.
    for (auto& h : doomed)
        if (SceneObject* o = h.get()) destroyHooks(o);
    std::vector<std::unique_ptr<SceneObject>> owned;
    std::unordered_set<const SceneObject*> gone;
    for (auto& h : doomed) {
        // Looked up again because hooks have run since the list was made.
        SceneObject* o = h.get();
        if (!o) continue;
        if (o->parent_)  // a hook moved it below another object
            detach(o, &owned.emplace_back());
        else
            gone.insert(o);
    }
    // Keeps the surviving roots in order: with x and y doomed, A x B y becomes A B, followed by
    // the rest.
    auto out =
        std::stable_partition(roots_.begin(), roots_.end(), [&](auto& r) { return !gone.count(r.get()); });
    std::move(out, roots_.end(), std::back_inserter(owned));
    // Cut off before owned is destroyed, so roots_ holds no emptied entries while component
    // destructors run.
    roots_.erase(out, roots_.end());
    // owned dies here, each root with its children and components
}

// Disables the whole subtree first, then calls onDestroy on parents before their children.
// Components that were not awoken get no onDestroy. Nothing is freed here: the caller must detach
// the object afterwards.
void World::destroyHooks(SceneObject* obj) {
    if (obj->live_ && obj->activeInHierarchy_) obj->refreshActive(false);  // onDisable first
    std::function<void(SceneObject*)> hooks = [&](SceneObject* o) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) c->onDestroy();
        }
        for (size_t i = 0; i < o->children_.size(); ++i) hooks(o->children_[i].get());
    };
    hooks(obj);
    killRoutinesOf(obj);
}

void World::destroyNow(SceneObject* obj) {
    destroyHooks(obj);
    std::unique_ptr<SceneObject> owned;
    detach(obj, &owned);
    // owned dies here, with its children and components
}

// Only marks the routines; the sweeps in runRoutines and runDestroy free them. It must run while
// the tree is still linked, since isChildOf follows the parent pointers.
void World::killRoutinesOf(const SceneObject* obj) {
    for (auto& e : routines_) {
        Component* c = e->owner.get();
        if (!c || c->owner_ == obj || c->owner_->isChildOf(obj)) e->dead = true;
    }
}

// ---------------------------------------------------------------- lifecycle

void World::objectActivated(SceneObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) componentJoined(obj->components_[i].get());
}

// Serves the first join as well as each later activation, skipping what is already done. After a
// deactivation and reactivation, awake is skipped, onEnable runs again, and start is queued only
// if it has not run yet.
void World::componentJoined(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
    }
    SceneObject* o = c->owner_;
    if (!o->activeInHierarchy_) return;  // awake deactivated it
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
    }
    if (!c->started_) queueStart(c);
}

void World::objectDeactivated(SceneObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    }
    // Deactivating an object ends its routines for good, and they do not resume on reactivation.
    // Disabling a single component through setEnabled leaves its routines running.
    for (auto& e : routines_) {
        Component* c = e->owner.get();
        if (!c || c->owner_ == obj) e->dead = true;
    }
}

void World::queueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c->handle());
}

void World::runStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> batch;
        // Components added by a start() land in the emptied queue and are taken by the next turn
        // of the outer loop, so they start within the same call.
        batch.swap(pendingStarts_);
        for (auto& h : batch) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped here can be queued again later.
            c->startQueued_ = false;
            if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;  // re-queued on activation
            c->started_ = true;
            c->start();
        }
    }
}

// Most components have no update of their own: the base no-op marks its component (hasUpdate_),
// and subtrees left with none are skipped (quiet) until the tree grows. Whether `o`'s subtree is
// quiet is returned.
bool World::updateTree(SceneObject* o) {
    const uint64_t version = SceneObject::treeVersion_;
    if (o->quietAt_ == version) return true;
    if (!o->activeInHierarchy_) return quietTree(o);
    bool quiet = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->hasUpdate_) {
            // A component that is disabled or not started keeps hasUpdate_ set, so its subtree
            // stays noisy and is visited again next frame.
            if (c->enabled_ && c->started_) c->update();
            quiet = quiet && !c->hasUpdate_;
        }
        // An update switched its own object off. The remaining components and children are
        // skipped, and since they were not looked at, the subtree must not be remembered as quiet.
        if (!o->activeInHierarchy_) return false;
    }
    // The call stands to the left of && on purpose: the other way round, one noisy component would
    // keep the children from being updated.
    for (size_t i = 0; i < o->children_.size(); ++i) quiet = updateTree(o->children_[i].get()) && quiet;
    // If an update grew the tree, the version has moved on and the result is not stored, because
    // the walk may have missed the newcomer.
    if (quiet && SceneObject::treeVersion_ == version) o->quietAt_ = version;
    return quiet;
}

// An inactive subtree, whose updates do not run (so its flags cannot clear): quiet or not,
// remembered for the version either way.
bool World::quietTree(SceneObject* o) {
    const uint64_t version = SceneObject::treeVersion_;
    if (o->quietAt_ == version) return true;
    if (o->noisyAt_ == version) return false;
    bool quiet = true;
    for (const auto& c : o->components_) quiet = quiet && !c->hasUpdate_;
    for (const auto& child : o->children_) quiet = quietTree(child.get()) && quiet;
    (quiet ? o->quietAt_ : o->noisyAt_) = version;
    return quiet;
}

void World::runUpdates() {
    // A root created during the walk is reached in the same pass, but its components are not
    // updated before their start has run.
    for (size_t i = 0; i < roots_.size(); ++i) updateTree(roots_[i].get());
}

// ---------------------------------------------------------------- lookups

SceneObject* World::findWithTag(std::string_view tag) const {
    // Depth first, parents before children. An inactive object hides its whole subtree from the
    // search.
    std::function<SceneObject*(SceneObject*)> visit = [&](SceneObject* o) -> SceneObject* {
        if (!o->activeInHierarchy_) return nullptr;
        if (o->tag_ == tag) return o;
        for (auto& c : o->children_)
            if (SceneObject* f = visit(c.get())) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (SceneObject* f = visit(r.get())) return f;
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    std::function<void(SceneObject*)> visit = [&](SceneObject* o) {
        if (!o->activeInHierarchy_) return;
        if (o->tag_ == tag) out.push_back(o);
        for (auto& c : o->children_) visit(c.get());
    };
    for (auto& r : roots_) visit(r.get());
    return out;
}

std::vector<ObjectHandle> World::findAllHandlesWithTag(std::string_view tag) const {
    std::vector<ObjectHandle> out;
    for (SceneObject* o : findAllWithTag(tag)) out.push_back(o->handle());
    return out;
}

SceneObject* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Several roots may share a name: for "A/B" the search goes on to the next A when the first
    // has no B. Inactive objects are found too.
    for (auto& r : roots_)
        if (r->name_ == first) {
            if (slash == std::string_view::npos) return r.get();
            if (SceneObject* f = r->find(path.substr(slash + 1))) return f;
        }
    return nullptr;
}

void World::forEachObject(const std::function<void(SceneObject*)>& fn) const {
    std::function<void(SceneObject*)> visit = [&](SceneObject* o) {
        fn(o);
        for (size_t i = 0; i < o->children_.size(); ++i) visit(o->children_[i].get());
    };
    for (size_t i = 0; i < roots_.size(); ++i) visit(roots_[i].get());
}

// ---------------------------------------------------------------- messages

bool World::sendMessage(SceneObject* obj, std::string_view msg, const Arg& arg, Require req) {
    if (!obj || !obj->activeInHierarchy_) {
        if (req == Require::Yes) Log::error("message \"" + std::string(msg) + "\" has no receiver (object missing or inactive)");
        return false;
    }
    ObjectHandle keep = obj->handle();
    int id = messageId(msg);
    bool answered = false;
    // The handle is tested before obj is touched, so the loop ends if a handler has destroyed the
    // object. Each component with a matching entry is called, not just the first.
    for (size_t i = 0; keep && i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (const MessageInfo* m = c->classInfo().findMessage(id)) {
            answered = true;
            m->invoke(c, arg);
        }
    }
    if (!answered && req == Require::Yes)
        Log::error("message \"" + std::string(msg) + "\" has no receiver on " + obj->path());
    return answered;
}

bool World::sendToTag(std::string_view tag, std::string_view msg, const Arg& arg) {
    SceneObject* o = findWithTag(tag);
    return o ? sendMessage(o, msg, arg) : false;
}

void World::sendToAllWithTag(std::string_view tag, std::string_view msg, const Arg& arg) {
    // Handles, because one receiver may destroy another further down the list. An emptied handle
    // arrives as null and sendMessage passes over it.
    for (auto& h : findAllHandlesWithTag(tag)) sendMessage(h.get(), msg, arg);
}

// ---------------------------------------------------------------- routines

void World::startRoutine(Component* owner, Routine r, std::string name) {
    // From here on this function holds the coroutine and must either destroy it or store it in
    // routines_.
    Routine::Handle h = r.release();
    if (!h) return;
    if (!owner || !owner->isActiveAndEnabled()) {
        // A disabled component on an active object may still start routines; a missing owner or an
        // inactive object refuses them.
        if (!owner || !owner->owner_->activeInHierarchy_) {
            Log::warning("routine " + name + " not started: its object is inactive");
            h.destroy();
            return;
        }
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = owner->handle();
    entry->h = h;
    entry->name = std::move(name);
    RoutineEntry* e = entry.get();
    // Stored before the first resume, so the routine can already be stopped while it runs up to
    // its first wait.
    routines_.push_back(std::move(entry));
    e->running = true;
    h.resume();
    e->running = false;
}

// Marks only, which lets a routine stop itself: it runs on to its next suspension and is not
// resumed after that.
void World::stopRoutines(const Component* owner, std::string_view name) {
    for (auto& e : routines_)
        if (e->owner.get() == owner && (name.empty() || e->name == name)) e->dead = true;
}

size_t World::runningRoutineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e->dead && e->h && !e->h.done()) ++n;
    return n;
}

void World::runRoutines(bool endOfFrame) {
    using W = Routine::promise_type::Wait;
    // Raised before the scan. When it goes from 4 to 5, a wait stamped 4 is ready, while one
    // stamped 5 sits out until the next end-of-frame pass.
    if (endOfFrame) ++clock_.endOfFrameSerial;
    // Fixed up front, because routines started during this pass have already run to their first
    // wait and are left for a later pass.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead || e->h.done()) continue;
        Component* c = e->owner.get();
        if (!c || !c->owner_->activeInHierarchy_) {
            e->dead = true;
            continue;
        }
        auto& p = e->h.promise();
        bool ready = false;
        if (endOfFrame) {
            ready = p.wait == W::EndOfFrame && p.fromFrame < clock_.endOfFrameSerial;
        } else {
            switch (p.wait) {
                case W::NextFrame: ready = clock_.time.frameCount > p.fromFrame; break;
                // The tolerance absorbs rounding in summed steps: ten steps of 0.1 add up to
                // slightly less than 1.0, yet a wake time of 1.0 counts as reached.
                case W::Seconds: ready = clock_.time.frameCount > p.fromFrame && clock_.time.time + kTimeEpsilon >= p.wakeTime; break;
                case W::Until: ready = clock_.time.frameCount > p.fromFrame && p.until && p.until(); break;
                default: break;
            }
        }
        if (!ready) continue;
        // Cleared before resuming, so that a wait set by the routine during the resume is not
        // overwritten.
        p.wait = W::None;
        e->running = true;
        e->h.resume();
        e->running = false;
    }
    // Drop finished and stopped routines (never while one of them runs).
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](auto& e) {
        if (e->running) return false;
        if (e->dead || e->h.done()) {
            e->h.destroy();
            return true;
        }
        return false;
    });
    routines_.erase(it, routines_.end());
}

// ---------------------------------------------------------------- frame loop

int World::addPhaseHook(Phase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_[int(phase)].push_back({id, std::move(fn)});
    return id;
}

// Ids come from one counter for all phases, so the caller need not name the phase. An unknown id
// removes nothing.
void World::removePhaseHook(int id) {
    for (auto& list : hooks_)
        std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void World::runPhase(Phase p) {
    auto& list = hooks_[int(p)];
    for (size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;  // a hook may add or remove hooks
        fn();
    }
}

void World::runDestroy() {
    // Hooks may queue further destruction, so this goes on until both queues are empty. Components
    // go before objects in each turn.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Handle<Component>> comps;
        comps.swap(pendingComponentDestroy_);
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            SceneObject* o = c->owner_;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            if (c->awoken_) c->onDestroy();
            // Marked before the erase, since afterwards the owner handle reads empty and would no
            // longer match c.
            for (auto& e : routines_)
                if (e->owner.get() == c) e->dead = true;
            std::erase_if(o->components_, [c](auto& p) { return p.get() == c; });
        }
        std::vector<ObjectHandle> objs;
        objs.swap(pendingDestroy_);
        for (auto& h : objs)
            if (SceneObject* o = h.get()) destroyNow(o);
    }
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](auto& e) {
        if (!e->running && e->dead) {
            e->h.destroy();
            return true;
        }
        return false;
    });
    routines_.erase(it, routines_.end());
}

// Takes unscaled seconds. With timeScale 0.5 and dt 0.02, time moves by 0.01 and unscaledTime by
// 0.02. At timeScale 0, waits in seconds stand still while next-frame waits go on, because
// frameCount still rises.
void World::step(double dt) {
    inFrame_ = true;
    clock_.time.frameCount++;
    clock_.time.unscaledDeltaTime = dt;
    clock_.time.deltaTime = dt * clock_.time.timeScale;
    clock_.time.unscaledTime += dt;
    clock_.time.time += clock_.time.deltaTime;

    runPhase(Phase::Input);
    // Must precede runUpdates, which passes over components that have not started.
    runStarts();
    runPhase(Phase::Start);
    runUpdates();
    runPhase(Phase::Update);
    runRoutines(false);
    runPhase(Phase::Routines);
    runPhase(Phase::Tweens);
    runPhase(Phase::Late);
    runRoutines(true);
    runPhase(Phase::EndOfFrame);
    runPhase(Phase::Render);
    // Comes after the render phase, so objects whose destruction was requested during the frame
    // still exist for the hooks of that phase.
    runDestroy();
    runPhase(Phase::Destroy);
    inFrame_ = false;
}

void World::advance(double seconds) {
    // Measured in unscaled time, so timeScale does not change the number of steps. The last step
    // is cut to fit: with a fixedStep_ of 0.02, advancing 0.05 gives 0.02, 0.02 and 0.01. Zero or
    // negative seconds run no step.
    double target = clock_.time.unscaledTime + seconds;
    while (clock_.time.unscaledTime + kTimeEpsilon < target) step(std::min(fixedStep_, target - clock_.time.unscaledTime));
}

void World::frames(int n) {
    for (int i = 0; i < n; ++i) step(fixedStep_);
}

}  // namespace engine
