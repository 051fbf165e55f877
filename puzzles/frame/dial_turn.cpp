/*
 * Turns a dial from one angle to another along the shorter arc, spread over frames, while a shared
 * move lock is held. Start stores both angles and sets the lock, Step poses the dial at the
 * current progress, and End, reached through Step or Finish, releases the lock. The free functions
 * do the arc arithmetic and keep table positions in range.
 */
#include "puzzles/frame/dial_turn.h"

#include <algorithm>
#include <cmath>

#include "core/state/application_controller.h"
#include "engine/scene/object.h"

namespace kissa {

float ShortArcDelta(float startDeg, float endDeg) {
    // From 350 to 10 the difference -340 becomes 20; from 10 to 350 it is 340 and becomes -20. A
    // half turn comes out as +180 either way.
    float d = std::fmod(endDeg - startDeg, 360.f);
    if (d < 0.f) d += 360.f;
    if (d >= 360.f) d -= 360.f;  // fmod of a tiny negative value rounds up to 360
    if (d > 180.f) d -= 360.f;
    return d;
}

float ShortArcAngle(float startDeg, float endDeg, float t) {
    return startDeg + ShortArcDelta(startDeg, endDeg) * std::clamp(t, 0.f, 1.f);
}

glm::vec3 DialEuler(DialAxis axis, float angleDeg) {
    switch (axis) {
        case DialAxis::x:
            return {angleDeg, 0.f, 0.f};
        case DialAxis::y:
            return {0.f, angleDeg, 0.f};
        case DialAxis::z:
            return {0.f, 0.f, angleDeg};
    }
    return glm::vec3(0.f);
}

void SetDialAngle(engine::SceneObject* dial, DialAxis axis, float angleDeg) {
    if (dial) dial->transform().setLocalEulerAngles(DialEuler(axis, angleDeg));
}

size_t TableIndex(int position, size_t count) {
    return position < 0 || size_t(position) >= count ? 0 : size_t(position);
}

float TableAngle(const std::vector<float>& table, int position) {
    // TableIndex answers 0 even for a count of 0, so without this test the read would go past the
    // end.
    if (table.empty()) return 0.f;
    return table[TableIndex(position, table.size())];
}

int StepPosition(int position, int count, int dir) {
    if (count <= 0) return 0;
    // With 4 positions, 3 forward gives 0 and 0 back gives 3. Position 7 is first taken as 0, so
    // back gives 3 as well.
    if (position < 0 || position >= count) position = 0;
    int next = position + (dir >= 0 ? 1 : -1);
    if (next > count - 1) next = 0;
    if (next < 0) next = count - 1;
    return next;
}

void DialTurn::Start(int index, float startDeg, float endDeg) {
    m_StartKakudo = startDeg;
    m_EndKakudo = endDeg;
    ApplicationController::onMoveLock = true;
    m_Timer = 0.f;
    m_KaitenIdx = index;
    m_OnKaiten = true;
}

bool DialTurn::Step(float dt, engine::SceneObject* dial, DialAxis axis) {
    if (!m_OnKaiten) return false;
    m_Timer += dt * kProgressPerSecond;
    // The test is strict: a progress of exactly 1 still poses by the arc, and the turn ends on the
    // next step.
    if (m_Timer > 1.f) {
        End(dial, axis);
        return true;
    }
    SetDialAngle(dial, axis, ShortArcAngle(m_StartKakudo, m_EndKakudo, m_Timer));
    return false;
}

bool DialTurn::Finish(engine::SceneObject* dial, DialAxis axis) {
    // An idle turn returns before End, so it does not clear a move lock it never set.
    if (!m_OnKaiten) return false;
    End(dial, axis);
    return true;
}

void DialTurn::End(engine::SceneObject* dial, DialAxis axis) {
    // The end angle itself rather than start + arc: the same rotation, without the drift of a
    // value like -360 that the arc gives for the wrap from the last entry to the first.
    SetDialAngle(dial, axis, m_EndKakudo);
    m_OnKaiten = false;
    ApplicationController::onMoveLock = false;
}

}  // namespace kissa
