/*
 * Turns an object about a pivot a little each frame until a set angle is reached, then calls back.
 * Kaiten arms the turn, update adds up the angle and hands each step to TurnBy, and the last step
 * is trimmed to fit. awake has to run first, since it sets the axis and records the pose that
 * SetInitProc restores.
 */
#include "core/props/kaiten_controller.h"

#include <utility>

#include "core/props/prop_support.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(KaitenController)

void KaitenController::awake() {
    switch (Type) {
        case m_OpenDirection::up:
            m_Direction = {0, 1, 0};
            break;
        case m_OpenDirection::down:
            m_Direction = {0, -1, 0};
            break;
        case m_OpenDirection::left:
            m_Direction = {-1, 0, 0};
            break;
        case m_OpenDirection::right:
            m_Direction = {1, 0, 0};
            break;
        case m_OpenDirection::forward:
            m_Direction = {0, 0, 1};
            break;
        default:
            m_Direction = {0, 0, -1};
            break;
    }
    m_PosBK = transform().localPosition();
    m_RotateBK = transform().localRotation();
    if (!m_KaitenGridObj.get())
        engine::Log::error("KaitenController on " + gameObject()->path() + ": m_KaitenGridObj is not set");
}

void KaitenController::Kaiten(onKaitenComplete callback) {
    // A call during a turn replaces the callback, and the new turn counts its full angle from the
    // current pose.
    m_KaitenCallback = std::move(callback);
    PlaySound();
    m_OnTurn = true;
    m_Angle = 0.0f;
}

void KaitenController::SetInitProc() {
    InitProc();
    transform().setLocalPosition(m_PosBK);
    transform().setLocalRotation(m_RotateBK);
}

void KaitenController::InitProc() {
    m_OnTurn = false;
    m_KaitenCallback = nullptr;
}

void KaitenController::PlaySound() {
    props::PlaySound("PlayButtonTapSound");
}

void KaitenController::update() {
    if (!m_OnTurn) return;
    // The angle before this step, needed to trim the last one: at 84 of 90 degrees a step of 9
    // would reach 93, so 90 - 84 = 6 is turned instead.
    m_ZenkaiAngle = m_Angle;
    // The step grows with the total angle, so m_Sokudo counts turns per second: 90 degrees at
    // speed 2 in a 0.05 second frame gives 9 degrees.
    const float step = m_KaitenKakudo * float(engine::world().time().deltaTime) * m_Sokudo;
    m_Angle += step;
    m_AngleZoukabun = step;
    if (m_Angle >= m_KaitenKakudo) {
        m_OnTurn = false;
        // The rest of the turn, so the total is exactly m_KaitenKakudo.
        TurnBy(m_KaitenKakudo - m_ZenkaiAngle);
        // Moved out and cleared before the call, so a callback that starts another turn with
        // Kaiten keeps the new callback it sets.
        onKaitenComplete done = std::move(m_KaitenCallback);
        m_KaitenCallback = nullptr;
        if (done) done();
    } else {
        TurnBy(step);
    }
}

void KaitenController::TurnBy(float degrees) {
    engine::SceneObject* grid = m_KaitenGridObj.get();
    // The pivot's local position is taken as a point in world space.
    const glm::vec3 pivot = grid ? grid->transform().localPosition() : transform().position();
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(m_Direction));
    engine::Transform& t = transform();
    // Position and rotation take the same world-space turn, so the object orbits the pivot with
    // the same side towards it.
    t.setPosition(pivot + q * (t.position() - pivot));
    t.setRotation(q * t.rotation());
}

}  // namespace kissa
