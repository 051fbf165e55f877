/*
 * Rocks the chair by blending between two fixed rotations. StartAnime resets progress and
 * direction, update advances the swing and swaps its ends when it is done, and StopAnime ends it
 * at any point.
 */
#include "rooms/characters/nezumi_isu.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(NezumiIsu)

void NezumiIsu::StartAnime() {
    m_Timer = 0.f;
    m_OnAnime = true;
    m_OnMae = true;
}

void NezumiIsu::StopAnime() {
    m_OnAnime = false;
    transform().setLocalEulerAngles(kRest);
}

void NezumiIsu::update() {
    if (!m_OnAnime) return;
    // Progress, not seconds: 1 s into a forward swing it is 0.4, which puts the pitch at about -4
    // + 0.4 * 8 = -0.8 degrees.
    m_Timer += float(engine::world().time().deltaTime) * kSwingsPerSecond;
    const glm::quat back = engine::quatFromEuler(kBack);
    const glm::quat forward = engine::quatFromEuler(kForward);
    // Without the limit a long frame would carry the blend beyond the end rotation.
    const float t = std::min(m_Timer, 1.f);
    // A plain component-wise blend of the two rotations, normalised.
    const glm::quat from = m_OnMae ? back : forward;
    const glm::quat to = m_OnMae ? forward : back;
    transform().setLocalRotation(glm::normalize(from * (1.f - t) + to * t));
    if (m_Timer >= 1.f) {
        m_Timer = 0.f;
        m_OnMae = !m_OnMae;
    }
}

}  // namespace kissa
