/*
 * Cycles the dots with a timer and a counter: each full step shows the next dot, and the step
 * after the last hides them all and sets the counter to -1, so that the next increment lands on
 * dot 0.
 */
#include "rooms/characters/fukidashi_kumo.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(FukidashiKumo)

void FukidashiKumo::showDot(size_t i, bool on) {
    // An index past the list or an empty reference is skipped, so the cycle keeps its timing even
    // when a dot is not set.
    if (i < m_DotObj.size())
        if (engine::SceneObject* dot = m_DotObj[i].get()) dot->setActive(on);
}

void FukidashiKumo::hideAll() {
    for (size_t i = 0; i < m_DotObj.size(); ++i) showDot(i, false);
}

void FukidashiKumo::onEnable() {
    hideAll();
    showDot(0, true);
    m_DispDotCount = 0;
    m_Timer = 0.0f;
}

void FukidashiKumo::update() {
    m_Timer += float(engine::world().time().deltaTime);
    if (m_Timer < STEP_SECONDS) return;
    m_Timer = 0.0f;
    ++m_DispDotCount;
    if (m_DispDotCount < DOT_COUNT) {
        showDot(size_t(m_DispDotCount), true);
    } else {
        m_DispDotCount = -1;
        hideAll();
    }
}

}  // namespace kissa
