#pragma once
// Pools of reusable effect objects by name; the game's looping and timed effects come from and
// go back to the pool "Effect". A spawn reuses a returned copy of the same template when there
// is one (else instantiates it), activates it and sends "OnSpawned" to every component below it;
// a despawn deactivates it (its routines end) and keeps it for the next spawn.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace kissa {

class EffectPool {
public:
    static constexpr const char* kEffect = "Effect";

    // The current world's pool of that name, made on first use.
    static EffectPool& Get(std::string_view name = kEffect);

    // Null (logged) when the template cannot be made.
    engine::SceneObject* Spawn(const std::string& templatePath, const glm::vec3& position,
                               const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                               engine::SceneObject* parent = nullptr);
    // Takes the object back; an object this pool did not hand out is logged and left alone.
    void Despawn(engine::SceneObject* obj);
    bool IsSpawned(const engine::SceneObject* obj) const;

    const std::string& name() const { return name_; }
    size_t spawnedCount() const;
    size_t waitingCount() const;

private:
    friend class EffectPools;
    struct Entry {
        std::string templatePath;
        engine::ObjectHandle obj;
        bool spawned = false;
    };
    explicit EffectPool(std::string name) : name_(std::move(name)) {}
    engine::SceneObject* Holder();
    void Prune();

    std::string name_;
    engine::ObjectHandle holder_;  // inactive parent of the waiting copies
    std::vector<Entry> entries_;
};

// The world's pools, one per name.
class EffectPools : public engine::Service {
public:
    explicit EffectPools(engine::World&) {}
    EffectPool& pool(std::string_view name);

private:
    std::unordered_map<std::string, std::unique_ptr<EffectPool>> pools_;
};

}  // namespace kissa
