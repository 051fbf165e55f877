/*
 * Shows two debug readouts, caching handles to both text components in awake and writing through
 * them in update. The handles are resolved again at each use, so a text that was not found costs
 * one logged error at creation and its readout is then skipped.
 */
#include "debug/debug_ui_obj.h"

#include <cstdio>
#include <string>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace kissa {

KISSA_REGISTER(DebugUIObj)

namespace {

engine::Handle<engine::Text> findText(engine::SceneObject* root, const char* path) {
    engine::SceneObject* o = root->find(path);
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    if (!t) engine::Log::error(std::string("DebugUIObj: no text at \"") + path + "\" on " + root->path());
    return engine::Handle<engine::Text>(t);
}

double realTimeSinceStart() {
    return engine::world().time().unscaledTime;
}

}  // namespace

void DebugUIObj::awake() {
    m_DebugFPSText = findText(gameObject(), "DebugUICanvas/DebugFPSText");
    m_DebugScreenText = findText(gameObject(), "DebugUICanvas/DebugScreenText");
}

void DebugUIObj::update() {
    ++m_FrameCount;
    const double now = realTimeSinceStart();
    // The threshold also keeps the divisor at 0.5 or more, so it is never zero. For example, 31
    // frames over 0.52 s show "59.62".
    if (now - m_PrevTime >= 0.5) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.2f", m_FrameCount / (now - m_PrevTime));
        if (engine::Text* t = m_DebugFPSText.get()) t->setText(rate);
        m_FrameCount = 0;
        m_PrevTime = realTimeSinceStart();
    }
    if (engine::Text* t = m_DebugScreenText.get())
        t->setText(std::to_string(ApplicationController::nowScreenNo));
}

}  // namespace kissa
