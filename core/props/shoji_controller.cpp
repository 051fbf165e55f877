/*
 * Slides one or two panels between the closed positions recorded in awake and the open positions
 * from the settings. m_OnOpen holds the real state: OpenShoji, CloseHikidashi and SetInitProc
 * write it, and the State methods leave it as it is. Opening and closing animate through
 * SlideLeaves, the rest jump through PoseLeaves, and both stop the running tweens first, so the
 * latest request wins.
 */
#include "core/props/shoji_controller.h"

#include "core/props/prop_support.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(ShojiController)

void ShojiController::awake() {
    if (engine::SceneObject* leaf = m_Shoji1Obj.get()) {
        m_Pos1BK = leaf->transform().localPosition();
    } else {
        engine::Log::error("ShojiController on " + gameObject()->path() + ": m_Shoji1Obj is not set");
    }
    if (m_OnDoubleShoji) {
        if (engine::SceneObject* leaf = m_Shoji2Obj.get()) {
            m_Pos2BK = leaf->transform().localPosition();
        } else {
            engine::Log::error("ShojiController on " + gameObject()->path() + ": m_Shoji2Obj is not set");
        }
    }
}

void ShojiController::OpenShoji() {
    if (m_OnOpen) return;
    m_OnOpen = true;
    props::PlaySound("PlayOpenShojiSound");
    SlideLeaves(m_OpenPos1, m_OpenPos2, m_OpenTime, true);
}

// The counterpart of OpenShoji: it acts only on an open door, plays the same sound and passes
// opening as false, so a close sends no message.
void ShojiController::CloseHikidashi() {
    if (!m_OnOpen) return;
    m_OnOpen = false;
    props::PlaySound("PlayOpenShojiSound");
    SlideLeaves(m_Pos1BK, m_Pos2BK, m_CloseTime, false);
}

void ShojiController::SetInitProc() {
    m_OnOpen = m_OnOpenEvent && props::EventIsSet(m_EventNo, "ShojiController");
    // With m_OnOpen set from the event first, the restore doubles as a reset, without sound, slide
    // or open message.
    RestoreStateShoji();
}

void ShojiController::OpenStateShoji() {
    PoseLeaves(m_OpenPos1, m_OpenPos2);
}
void ShojiController::CloseStateShoji() {
    PoseLeaves(m_Pos1BK, m_Pos2BK);
}

void ShojiController::RestoreStateShoji() {
    if (m_OnOpen) {
        OpenStateShoji();
    } else {
        CloseStateShoji();
    }
}

void ShojiController::SlideLeaves(const glm::vec3& pos1, const glm::vec3& pos2, float time, bool opening) {
    m_Tween1.kill();
    m_Tween2.kill();
    engine::TweenManager& tw = engine::tweens();
    if (engine::SceneObject* leaf = m_Shoji1Obj.get()) {
        m_Tween1 = tw.moveLocal(leaf, pos1, time);
        // The callback takes copies of the tag and message, so it does not need this component
        // when the slide ends. It hangs on the first leaf's tween, so without m_Shoji1Obj nothing
        // is sent.
        if (opening && m_OnOpenSendMessage) {
            // Once, when the first leaf is there; a close that cuts the opening short sends nothing.
            m_Tween1.onComplete(
                [tag = m_OpenSendMessageTag, msg = m_OpenSendMessage] { SendToTagRequired(tag, msg); });
        }
    }
    // A single door ends here, so a second leaf that is still set stays where it is.
    if (!m_OnDoubleShoji) return;
    if (engine::SceneObject* leaf = m_Shoji2Obj.get()) m_Tween2 = tw.moveLocal(leaf, pos2, time);
}

void ShojiController::PoseLeaves(const glm::vec3& pos1, const glm::vec3& pos2) {
    m_Tween1.kill();
    m_Tween2.kill();
    if (engine::SceneObject* leaf = m_Shoji1Obj.get()) leaf->transform().setLocalPosition(pos1);
    if (!m_OnDoubleShoji) return;
    if (engine::SceneObject* leaf = m_Shoji2Obj.get()) leaf->transform().setLocalPosition(pos2);
}

}  // namespace kissa
