#include "rooms/screens/screen686.h"

#include "core/support/send.h"
#include "core/inventory/item_support.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(Screen686)

void Screen686::showKonKon(const engine::ObjectRef& knock, bool on) {
    if (engine::SceneObject* o = knock.get()) o->setActive(on);
}

void Screen686::start() {
    for (const auto* k : {&m_KonKon1Obj, &m_KonKon2Obj, &m_KonKon3Obj}) showKonKon(*k, false);
    ScreenController::start();
}

void Screen686::MoveEndProc() {
    ScreenController::MoveEndProc();
    startRoutine(CoKonKon(), "CoKonKon");
}

engine::Routine Screen686::CoKonKon() {
    co_await engine::waitSeconds(1.0);
    showKonKon(m_KonKon1Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.6);
    showKonKon(m_KonKon2Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.6);
    showKonKon(m_KonKon3Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.5);
    for (const auto* k : {&m_KonKon1Obj, &m_KonKon2Obj, &m_KonKon3Obj}) showKonKon(*k, false);
    co_await engine::waitSeconds(0.5);
    MoveScreen(687);
}

}  // namespace kissa
