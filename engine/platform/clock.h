#pragma once
// The local date and time, from the system clock unless a test injects one.
#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

using LocalClock = std::function<LocalDateTime()>;

LocalDateTime localNow();
// An empty function goes back to the system clock.
void setLocalClock(LocalClock clock);

}  // namespace engine
