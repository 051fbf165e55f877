#pragma once
// Components on the pooled effect templates: each returns its effect to the pool "Effect",
// FX_AutoDespawn once its particles have died out, FX_TimeDespawn after a set time.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace kissa {

// A burst of particles that plays for m_Duration seconds, or until stopped when it loops.
class ParticleEffect : public engine::Component {
    KISSA_COMPONENT(ParticleEffect, engine::Component)
public:
    float m_Duration = 1.0f;
    bool m_Looping = false;
    bool m_PlayOnAwake = true;

    static void bind(engine::Binder<ParticleEffect>& b) {
        b.setting("m_Duration", &ParticleEffect::m_Duration);
        b.setting("m_Looping", &ParticleEffect::m_Looping);
        b.setting("m_PlayOnAwake", &ParticleEffect::m_PlayOnAwake);
        b.message("Play", &ParticleEffect::Play);
        b.message("Stop", &ParticleEffect::Stop);
    }

    void Play();
    void Stop();
    // Still emitting or with particles in the air.
    bool IsAlive() const;

protected:
    void onEnable() override;
    void onDisable() override { m_Playing = false; }

private:
    bool m_Playing = false;
    double m_StartedAt = 0;
};

class FX_AutoDespawn : public engine::Component {
    KISSA_COMPONENT(FX_AutoDespawn, engine::Component)
public:
    static void bind(engine::Binder<FX_AutoDespawn>& b) {
        b.message("OnSpawned", &FX_AutoDespawn::OnSpawned);
        b.routine("CoCheckAlive", &FX_AutoDespawn::CoCheckAlive);
    }

    void OnSpawned();
    engine::Routine CoCheckAlive();
    // Any particle effect on this object or below it still alive.
    bool IsAlive() const;
};

class FX_TimeDespawn : public engine::Component {
    KISSA_COMPONENT(FX_TimeDespawn, engine::Component)
public:
    float m_DespawnTime = 0.0f;

    static void bind(engine::Binder<FX_TimeDespawn>& b) {
        b.setting("m_DespawnTime", &FX_TimeDespawn::m_DespawnTime);
        b.message("OnSpawned", &FX_TimeDespawn::OnSpawned);
        b.routine("CoDespawn", &FX_TimeDespawn::CoDespawn);
    }

    void OnSpawned();
    engine::Routine CoDespawn();
};

}  // namespace kissa
