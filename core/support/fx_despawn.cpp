/*
 * Works out when a pooled effect is over and hands it back to the pool. OnSpawned starts one
 * routine per component: one polls the particle effects in its tree, the other waits a set time,
 * and both end by despawning their own object. Whether particles live is reckoned from world time
 * since Play.
 */
#include "core/support/fx_despawn.h"

#include "core/support/effect_pool.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(ParticleEffect)
KISSA_REGISTER(FX_AutoDespawn)
KISSA_REGISTER(FX_TimeDespawn)

namespace {

bool anyAlive(const engine::SceneObject* o) {
    // A branch switched off counts as dead with all below it, even if a looping effect sits there.
    if (!o->activeInHierarchy()) return false;
    for (ParticleEffect* p : o->getComponents<ParticleEffect>())
        if (p->IsAlive()) return true;
    for (auto& c : o->children())
        if (anyAlive(c.get())) return true;
    return false;
}

}  // namespace

void ParticleEffect::onEnable() {
    if (m_PlayOnAwake) Play();
}

void ParticleEffect::Play() {
    m_Playing = true;
    m_StartedAt = engine::world().time().time;
}

void ParticleEffect::Stop() {
    m_Playing = false;
}

bool ParticleEffect::IsAlive() const {
    if (!m_Playing || !isActiveAndEnabled()) return false;
    return m_Looping || engine::world().time().time - m_StartedAt < double(m_Duration);
}

void FX_AutoDespawn::OnSpawned() {
    stopRoutine("CoCheckAlive");
    startRoutine(CoCheckAlive(), "CoCheckAlive");
}

bool FX_AutoDespawn::IsAlive() const {
    return anyAlive(gameObject());
}

engine::Routine FX_AutoDespawn::CoCheckAlive() {
    while (true) {
        // With a 1.2 second effect the tests at 0.5 and 1.0 find it alive and the one at 1.5
        // returns it.
        co_await engine::waitSeconds(0.5f);
        if (!IsAlive()) {
            EffectPool::Get(EffectPool::kEffect).Despawn(gameObject());
            co_return;
        }
    }
}

void FX_TimeDespawn::OnSpawned() {
    stopRoutine("CoDespawn");
    startRoutine(CoDespawn(), "CoDespawn");
}

engine::Routine FX_TimeDespawn::CoDespawn() {
    co_await engine::waitSeconds(m_DespawnTime);
    EffectPool::Get(EffectPool::kEffect).Despawn(gameObject());
}

}  // namespace kissa
