/*
 * Reuses effect objects so that a repeated effect need not be instantiated each time. A pool is
 * found or made by name; Spawn takes a waiting copy of the template or makes one, places and
 * activates it, then sends OnSpawned through its tree. Despawn deactivates the copy and puts it
 * back under the holder. Entries keep handles, so a copy destroyed elsewhere shows up as an empty
 * handle and is dropped at the next Spawn.
 */
#include "core/support/effect_pool.h"

#include <algorithm>
#include <memory>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace kissa {
namespace {

void sendSpawned(engine::SceneObject* obj) {
    // A handler may destroy the object itself; the handle then turns empty and the walk stops
    // before touching its children.
    engine::ObjectHandle keep = obj->handle();
    engine::world().sendMessage(obj, "OnSpawned");
    if (!keep) return;
    // Children may be added or removed by a handler: walk a snapshot of handles.
    std::vector<engine::ObjectHandle> kids;
    for (auto& c : obj->children()) kids.push_back(c->handle());
    for (auto& k : kids)
        if (engine::SceneObject* c = k.get()) sendSpawned(c);
}

}  // namespace

EffectPool& EffectPools::pool(std::string_view name) {
    auto it = pools_.find(std::string(name));
    if (it != pools_.end()) return *it->second;
    auto p = std::unique_ptr<EffectPool>(new EffectPool(std::string(name)));
    EffectPool& ref = *p;
    pools_.emplace(std::string(name), std::move(p));
    return ref;
}

EffectPool& EffectPool::Get(std::string_view name) {
    return engine::world().service<EffectPools>().pool(name);
}

engine::SceneObject* EffectPool::Holder() {
    // The holder is made on first need, and again if the earlier one was destroyed.
    if (engine::SceneObject* h = holder_.get()) return h;
    engine::SceneObject* h = engine::world().createObject("Pool_" + name_);
    h->setActive(false);
    holder_ = h->handle();
    return h;
}

void EffectPool::Prune() {
    // Copies destroyed with their scene are gone for good.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.obj; }),
                   entries_.end());
}

engine::SceneObject* EffectPool::Spawn(const std::string& templatePath, const glm::vec3& position,
                                       const glm::quat& rotation, engine::SceneObject* parent) {
    // Has to run before the search: erasing moves entries, and every entry left has a live object.
    Prune();
    engine::SceneObject* obj = nullptr;
    Entry* entry = nullptr;
    for (Entry& e : entries_) {
        if (!e.spawned && e.templatePath == templatePath) {
            entry = &e;
            obj = e.obj.get();
            break;
        }
    }
    if (!obj) {
        // Made inside the inactive holder so that it wakes only once it is placed.
        obj = engine::resources().instantiate(templatePath, Holder());
        if (!obj) {
            engine::Log::error("EffectPool \"" + name_ + "\": cannot make \"" + templatePath + "\"");
            return nullptr;
        }
        entries_.push_back({templatePath, obj->handle(), false});
        // Taken after push_back, which could move the entries.
        entry = &entries_.back();
    }
    // Marked before OnSpawned goes out, so a handler that spawns from this pool cannot be handed
    // the same copy.
    entry->spawned = true;
    obj->setParent(parent, false);
    obj->transform().setPosition(position);
    obj->transform().setRotation(rotation);
    obj->setActive(true);
    sendSpawned(obj);
    return obj;
}

void EffectPool::Despawn(engine::SceneObject* obj) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [obj](const Entry& e) { return e.spawned && e.obj.get() == obj; });
    // The null test matters: a spawned entry whose object was destroyed also yields null and would
    // match. A second Despawn of the same copy ends here too, because its entry is no longer
    // marked as spawned.
    if (!obj || it == entries_.end()) {
        engine::Log::error("EffectPool \"" + name_ + "\": " + (obj ? obj->path() : std::string("nothing")) +
                           " was not handed out by this pool");
        return;
    }
    it->spawned = false;
    obj->setActive(false);
    obj->setParent(Holder(), false);
}

bool EffectPool::IsSpawned(const engine::SceneObject* obj) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [obj](const Entry& e) { return e.spawned && e.obj.get() == obj; });
}

size_t EffectPool::spawnedCount() const {
    // Destroyed copies stay listed until the next Spawn, so the handle is tested as well.
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.obj && e.spawned; }));
}

size_t EffectPool::waitingCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.obj && !e.spawned; }));
}

}  // namespace kissa
