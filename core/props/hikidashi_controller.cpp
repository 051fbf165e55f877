/*
 * Moves one object between a closed position, read from its transform in awake, and an open
 * position worked out there from the settings. Opening and closing change m_OnOpen and slide with
 * a sound. The State methods jump without touching m_OnOpen, which lets RestoreStateHikidashi
 * return to the real state.
 */
#include "core/props/hikidashi_controller.h"

#include "core/props/prop_support.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(HikidashiController)

void HikidashiController::awake() {
    m_PosBK = transform().localPosition();
    m_OpenPos = m_PosBK;
    // Only the chosen axis is replaced: closed at (1, 2, 3), type z with m_MovePos 5 opens to (1,
    // 2, 5).
    switch (Type) {
        case m_OpenDirection::x:
            m_OpenPos.x = m_MovePos;
            break;
        case m_OpenDirection::y:
            m_OpenPos.y = m_MovePos;
            break;
        case m_OpenDirection::z:
            m_OpenPos.z = m_MovePos;
            break;
        default:
            m_OpenPos = m_MoveXYZPos;
            break;
    }
}

void HikidashiController::OpenHikidashi() {
    if (m_OnOpen) return;
    m_OnOpen = true;
    PlayDrawerSound();
    MoveTo(m_OpenPos, m_OpenTime);
}

void HikidashiController::CloseHikidashi() {
    if (!m_OnOpen) return;
    m_OnOpen = false;
    PlayDrawerSound();
    MoveTo(m_PosBK, m_CloseTime);
}

void HikidashiController::SetInitProc() {
    // The flag is looked up only when m_OnOpenEvent is on; otherwise the drawer resets to closed
    // and m_EventNo is not range-checked.
    m_OnOpen = m_OnOpenEvent && props::EventIsSet(m_EventNo, "HikidashiController");
    PoseAt(m_OnOpen ? m_OpenPos : m_PosBK);
}

void HikidashiController::OpenStateHikidashi() {
    PoseAt(m_OpenPos);
}
void HikidashiController::CloseStateHikidashi() {
    PoseAt(m_PosBK);
}
void HikidashiController::RestoreStateHikidashi() {
    PoseAt(m_OnOpen ? m_OpenPos : m_PosBK);
}

void HikidashiController::PlayDrawerSound() {
    props::PlaySound(m_OnSound ? std::string_view(m_SoundName) : std::string_view("PlayOpenHikidashiSound"));
}

void HikidashiController::MoveTo(const glm::vec3& pos, float time) {
    m_Tween.kill();
    m_Tween = engine::tweens().moveLocal(gameObject(), pos, time);
}

void HikidashiController::PoseAt(const glm::vec3& pos) {
    m_Tween.kill();
    transform().setLocalPosition(pos);
}

}  // namespace kissa
