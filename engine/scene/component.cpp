/*
 * Ties a component to the slot table, its owning object and the current world. Construction takes
 * a slot and destruction gives it back, so a handle made in between can tell when the component is
 * gone. Enabling settles its flags here, while queued starts, routines and messages are passed on
 * to World::current().
 */
#include "engine/scene/component.h"

#include "engine/scene/class_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

const ClassInfo& Component::staticClass() {
    static ClassInfo* ci = [] {
        auto* info = new ClassInfo();
        info->name = "Component";
        ClassRegistry::instance().add(info);
        return info;
    }();
    return *ci;
}

Component::Component() { slot_ = SlotTable::instance().add(this); }
Component::~Component() { SlotTable::instance().remove(slot_); }

Transform& Component::transform() const { return owner_->transform(); }

Handle<Component> Component::handle() const {
    return Handle<Component>::fromRaw(slot_, SlotTable::instance().gen(slot_));
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored even when no hook may run yet; World::componentJoined reads it later and
    // calls onEnable then.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on) {
        enabledCalled_ = true;
        onEnable();
        if (!started_) World::current().queueStart(this);
    } else if (enabledCalled_) {
        // Cleared before the hook, so deactivating the object from inside onDisable does not call
        // the hook again.
        enabledCalled_ = false;
        onDisable();
    }
}

void Component::startRoutine(Routine r, std::string name) { World::current().startRoutine(this, std::move(r), std::move(name)); }

bool Component::startRoutine(std::string_view boundName) {
    const RoutineInfo* ri = classInfo().findRoutine(boundName);
    if (!ri) {
        Log::error(classInfo().name + " has no routine \"" + std::string(boundName) + "\"");
        return false;
    }
    startRoutine(ri->make(this), std::string(boundName));
    return true;
}

void Component::stopRoutine(std::string_view name) {
    if (!name.empty()) World::current().stopRoutines(this, name);
}
// An empty name matches every routine of this component in World::stopRoutines, which is why the
// overload above ignores one.
void Component::stopAllRoutines() { World::current().stopRoutines(this, ""); }

void Component::sendMessage(std::string_view msg, const Arg& arg) const { World::current().sendMessage(owner_, msg, arg); }

}  // namespace engine
