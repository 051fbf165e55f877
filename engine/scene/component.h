#pragma once
// Base of every behaviour on a scene object. Lifecycle hooks in the order the
// world calls them: awake (creation), onEnable, start (once, before the first
// update), update (each frame while active), onDisable, onDestroy.
#include <string>
#include <string_view>

#include "engine/scene/arg.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace engine {

class SceneObject;
class Transform;
struct ClassInfo;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }

    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;
    Handle<Component> handle() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines owned by this component. The routine runs at once up to its first wait.
    void startRoutine(Routine r, std::string name = "");
    // By the name bound in the class's table (see Binder::routine).
    bool startRoutine(std::string_view boundName);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Messages to this component's own object.
    void sendMessage(std::string_view msg, const Arg& arg = {}) const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { hasUpdate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    uint32_t slot_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool hasUpdate_ = true;       // cleared when update() turns out to be the base no-op
};

}  // namespace engine
