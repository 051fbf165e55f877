/*
 * Keeps one or two door leaves in step with a single open flag. awake records the leaves' local
 * angles as the closed pose, and later changes go through TurnLeaves, which animates, or
 * PoseLeaves, which sets the angles at once. OpenHiraki, CloseHiraki and the Init methods change
 * the flag; the State methods change only the pose, so RestoreStateHiraki can go back to what the
 * flag says.
 */
#include "core/props/hiraki_controller.h"

#include "core/props/prop_support.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(HirakiController)

void HirakiController::awake() {
    // A missing leaf is reported here and skipped by later moves, while the other leaf still
    // works.
    if (engine::SceneObject* leaf = m_Hiraki1Obj.get()) {
        m_HirakiRotationBK1 = leaf->transform().localEulerAngles();
    } else {
        engine::Log::error("HirakiController on " + gameObject()->path() + ": m_Hiraki1Obj is not set");
    }
    if (m_OnDoubleHiraki) {
        if (engine::SceneObject* leaf = m_Hiraki2Obj.get()) {
            m_HirakiRotationBK2 = leaf->transform().localEulerAngles();
        } else {
            engine::Log::error("HirakiController on " + gameObject()->path() + ": m_Hiraki2Obj is not set");
        }
    }
}

void HirakiController::OpenHiraki() {
    // A repeat while the door is open or still opening stops here, so neither the sound nor the
    // turn starts again.
    if (m_OnOpen) return;
    m_OnOpen = true;
    SoundProc();
    TurnLeaves(m_OpenAngle1, m_OpenAngle2);
}

void HirakiController::CloseHiraki() {
    if (!m_OnOpen) return;
    m_OnOpen = false;
    SoundProc();
    TurnLeaves(m_HirakiRotationBK1, m_HirakiRotationBK2);
}

void HirakiController::SetInitProc() {
    m_OnOpen = false;
    if (m_OnOpenEvent && props::EventIsSet(m_EventNo, "HirakiController")) {
        InitOpenHiraki();
    } else {
        InitCloseHiraki();
    }
}

void HirakiController::InitOpenHiraki() {
    m_OnOpen = true;
    PoseLeaves(m_OpenAngle1, m_OpenAngle2);
}

void HirakiController::InitCloseHiraki() {
    m_OnOpen = false;
    PoseLeaves(m_HirakiRotationBK1, m_HirakiRotationBK2);
}

void HirakiController::OpenStateHiraki() {
    PoseLeaves(m_OpenAngle1, m_OpenAngle2);
}
void HirakiController::CloseStateHiraki() {
    PoseLeaves(m_HirakiRotationBK1, m_HirakiRotationBK2);
}

void HirakiController::RestoreStateHiraki() {
    if (m_OnOpen) {
        OpenStateHiraki();
    } else {
        CloseStateHiraki();
    }
}

// Serves both directions, and is virtual so that a subclass can change the sound without touching
// the open and close logic.
void HirakiController::SoundProc() {
    props::PlaySound(m_OnSound ? std::string_view(m_SoundName) : std::string_view("PlayOpenHirakidoSound"));
}

void HirakiController::TurnLeaves(const glm::vec3& angle1, const glm::vec3& angle2) {
    // Both turns are stopped before any leaf is checked, so no old turn keeps running towards the
    // previous target.
    m_Tween1.kill();
    m_Tween2.kill();
    engine::TweenManager& tw = engine::tweens();
    if (engine::SceneObject* leaf = m_Hiraki1Obj.get()) m_Tween1 = tw.rotate(leaf, angle1, m_OpenTime);
    if (!m_OnDoubleHiraki) return;
    if (engine::SceneObject* leaf = m_Hiraki2Obj.get()) m_Tween2 = tw.rotate(leaf, angle2, m_OpenTime);
}

void HirakiController::PoseLeaves(const glm::vec3& angle1, const glm::vec3& angle2) {
    m_Tween1.kill();
    m_Tween2.kill();
    if (engine::SceneObject* leaf = m_Hiraki1Obj.get()) leaf->transform().setLocalEulerAngles(angle1);
    if (!m_OnDoubleHiraki) return;
    if (engine::SceneObject* leaf = m_Hiraki2Obj.get()) leaf->transform().setLocalEulerAngles(angle2);
}

}  // namespace kissa
