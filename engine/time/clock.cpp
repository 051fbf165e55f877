/*
 * Keeps one process-wide, non-owning pointer to the current frame clock, so it must be reset
 * before that clock is destroyed.
 */
#include "engine/time/clock.h"

namespace engine {

namespace {
const FrameClock*& current() {
    static const FrameClock* c = nullptr;
    return c;
}
}  // namespace

const FrameClock& currentFrameClock() {
    static const FrameClock none;
    const FrameClock* c = current();
    return c ? *c : none;
}

void setCurrentFrameClock(const FrameClock* clock) {
    current() = clock;
}

}  // namespace engine
