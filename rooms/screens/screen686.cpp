/*
 * Plays the knocks as a timed routine and then changes the screen. The pictures are hidden at
 * start, and the routine begins only from MoveEndProc, after the base class has done its own
 * arrival work.
 */
#include "rooms/screens/screen686.h"

#include "core/inventory/item_support.h"
#include "core/support/object_handles.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "rooms/scripted_moves.h"

namespace kissa {

KISSA_REGISTER(Screen686)

namespace {

// The knock on the door.
[[maybe_unused]] const bool kScriptedMoves = DeclareScriptedMoves({{686, {687}}});

}  // namespace

void Screen686::start() {
    // The list holds pointers, so the loop works on the members without copying the references.
    for (const auto* k : {&m_KonKon1Obj, &m_KonKon2Obj, &m_KonKon3Obj}) SetActive(*k, false);
    ScreenController::start();
}

void Screen686::MoveEndProc() {
    ScreenController::MoveEndProc();
    startRoutine(CoKonKon(), "CoKonKon");
}

engine::Routine Screen686::CoKonKon() {
    co_await engine::waitSeconds(1.0);
    SetActive(m_KonKon1Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.6);
    SetActive(m_KonKon2Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.6);
    SetActive(m_KonKon3Obj, true);
    SendToTagRequired("AudioMixerController", "PlayKnockDoorSound");
    co_await engine::waitSeconds(0.5);
    for (const auto* k : {&m_KonKon1Obj, &m_KonKon2Obj, &m_KonKon3Obj}) SetActive(*k, false);
    co_await engine::waitSeconds(0.5);
    MoveScreen(687);
}

}  // namespace kissa
