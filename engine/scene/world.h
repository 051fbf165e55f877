#pragma once
// The running game: scene roots, lookups, messages, the frame loop and its
// clock, the routine scheduler and per-world services (tweens, UI input,
// audio, resources...). One world is current at a time; tests make their own.
//
// Frame phases, in order:
//   1. Input     queued pointer events are hit-tested and delivered
//   2. Start     pending start hooks (objects created since the last frame)
//   3. Update    update hooks of active, enabled components, in hierarchy order
//                then the main-thread executor runs its queue (engine/threads/executor.h)
//   4. Routines  routines whose wait is over (seconds, next frame, until)
//   5. Tweens    running tweens advance, in creation order
//   6. Late      services' late work (layout, canvas scaling)
//   7. EndOfFrame routines waiting for the end of the frame
//   8. Render    the backend draws (the headless backend draws nothing)
//   9. Destroy   objects destroyed during the frame are removed
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/arg.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

enum class Phase { Input, Start, Update, Routines, Tweens, Late, EndOfFrame, Render, Destroy, Count };

// A per-world service (tweens, input, audio...). Created on first use.
class Service {
public:
    virtual ~Service() = default;
};

enum class Require { No, Yes };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // --- objects -----------------------------------------------------------
    // A new object, active, as a root of the scene (or under parent).
    SceneObject* createObject(std::string name = "GameObject", SceneObject* parent = nullptr);
    // Takes an object tree built off-world (by the template loader) into the world:
    // creation hooks run now for objects active in the hierarchy.
    SceneObject* adopt(std::unique_ptr<SceneObject> root, SceneObject* parent);
    // Brings several trees in at once (a scene's roots): all of them join and are active
    // first, then `configure` runs (settings may look the new objects up), then every
    // creation hook, in order. So a creation hook finds every object of the batch.
    std::vector<SceneObject*> adoptAll(std::vector<std::unique_ptr<SceneObject>> roots, SceneObject* parent,
                                       const std::function<void()>& configure = {});
    // Destruction happens at the end of the frame; twice is harmless.
    void destroy(SceneObject* obj);
    void destroy(Component* comp);
    void dontDestroyOnLoad(SceneObject* obj);
    // Removes every object not kept across scene changes (creation of the next scene follows).
    void unloadScene();
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // --- lookups -------------------------------------------------------------
    // Tag lookups see active objects only; path lookups below an object see inactive ones too.
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;  // a snapshot
    std::vector<ObjectHandle> findAllHandlesWithTag(std::string_view tag) const;
    bool tagExists(std::string_view tag) const { return findWithTag(tag) != nullptr; }
    // "Name" or "Root/Child/...": the first root (active or not) with that name, then the path below it.
    SceneObject* find(std::string_view path) const;
    // Depth-first over every object (inactive ones too).
    void forEachObject(const std::function<void(SceneObject*)>& fn) const;

    // --- messages --------------------------------------------------------------
    // Runs every component of obj that answers msg, in component order. Objects inactive in the
    // hierarchy receive nothing. Returns whether some component answered.
    bool sendMessage(SceneObject* obj, std::string_view msg, const Arg& arg = {}, Require req = Require::No);
    bool sendMessage(ObjectHandle obj, std::string_view msg, const Arg& arg = {}, Require req = Require::No) {
        return sendMessage(obj.get(), msg, arg, req);
    }
    // To the first active object of the tag; a tag with no object is a silent no-op.
    bool sendToTag(std::string_view tag, std::string_view msg, const Arg& arg = {});
    // To every active object of the tag (snapshot taken first).
    void sendToAllWithTag(std::string_view tag, std::string_view msg, const Arg& arg = {});

    // --- time and the frame loop -----------------------------------------------
    const Time& time() const { return clock_.time; }
    void setTimeScale(double s) { clock_.time.timeScale = s; }
    // Runs one frame of dt seconds.
    void step(double dt);
    // Runs frames of the fixed step until `seconds` have passed (virtual clock).
    void advance(double seconds);
    void frames(int n);
    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double dt) { fixedStep_ = dt; }
    bool inFrame() const { return inFrame_; }

    // Hooks that services run in a phase, in the order they were added.
    int addPhaseHook(Phase phase, std::function<void()> fn);
    void removePhaseHook(int id);

    // --- routines -------------------------------------------------------------
    void startRoutine(Component* owner, Routine r, std::string name);
    void stopRoutines(const Component* owner, std::string_view name);  // "" stops all of owner
    size_t runningRoutineCount() const;
    long long endOfFrameSerial() const { return clock_.endOfFrameSerial; }

    // --- services ---------------------------------------------------------------
    template <class S>
    S& service() {
        auto it = services_.find(typeid(S));
        if (it == services_.end()) {
            auto s = std::make_unique<S>(*this);
            S& ref = *s;
            serviceOrder_.push_back(typeid(S));
            services_.emplace(typeid(S), std::move(s));
            return ref;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* serviceIf() {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Called by SceneObject when the active state changes.
    void objectActivated(SceneObject* obj);
    void objectDeactivated(SceneObject* obj);
    void queueStart(Component* c);
    void componentJoined(Component* c);
    void reparent(SceneObject* obj, SceneObject* newParent);

private:
    struct RoutineEntry;
    void runPhase(Phase p);
    void runStarts();
    void runUpdates();
    static bool updateTree(SceneObject* o);
    static bool quietTree(SceneObject* o);
    void runRoutines(bool endOfFrame);
    void runDestroy();
    void killRoutinesOf(const SceneObject* obj);
    void destroyNow(SceneObject* obj);
    void destroyHooks(SceneObject* obj);  // onDisable, onDestroy and routines of obj and below
    void detach(SceneObject* obj, std::unique_ptr<SceneObject>* out);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<ObjectHandle> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[int(Phase::Count)];
    int nextHookId_ = 1;
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<std::type_index> serviceOrder_;
    FrameClock clock_;
    double fixedStep_ = 1.0 / 60.0;
    bool inFrame_ = false;
    World* previous_ = nullptr;
};

inline World& world() { return World::current(); }

}  // namespace engine
