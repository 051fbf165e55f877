/*
 * Starts a countdown on awake and, when it runs out, destroys the whole object, not just this
 * component.
 */
#include "core/support/fx_time_destroy.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(FX_TimeDestroy)

void FX_TimeDestroy::awake() {
    startRoutine(CoDestroy(), "CoDestroy");
}

engine::Routine FX_TimeDestroy::CoDestroy() {
    co_await engine::waitSeconds(m_DestroyTime);
    engine::world().destroy(gameObject());
}

}  // namespace kissa
