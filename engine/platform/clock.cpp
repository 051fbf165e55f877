/*
 * Gives the local date and time from an injected clock if one is set, else from the system.
 */
#include "engine/platform/clock.h"

#include <ctime>

namespace engine {

namespace {

LocalClock& clockSlot() {
    static LocalClock clock;
    return clock;
}

LocalDateTime systemNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return {};
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

LocalDateTime localNow() {
    return clockSlot() ? clockSlot()() : systemNow();
}

void setLocalClock(LocalClock clock) {
    clockSlot() = std::move(clock);
}

}  // namespace engine
