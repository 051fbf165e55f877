#pragma once
// The analytics event reporter: custom events with one int parameter ("hint_watch" with
// "hint_no" = 12). No analytics service is reachable here, so this stands in for one:
//   - every event is kept in memory, oldest first (tests read it; the runner's dump shows the
//     events since the last dump);
//   - and appended as one JSON line to "analytics.jsonl" in the data folder:
//       {"time":"2025-01-31T12:00:00Z","event":"hint_watch","hint_no":12}
// The file is capped: when a line would take it past the cap, it moves to "analytics.jsonl.1"
// (replacing the older one) and a new file starts, so the two together never pass twice the cap.
// Reporting never fails the caller: a write that fails is logged once (until the next clear) and
// the event stays in memory. Everything here runs on the main thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::string param;
    int value = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

inline constexpr const char* kAnalyticsLogFile = "analytics.jsonl";
inline constexpr size_t kAnalyticsLogCap = 256u << 10;

void logAnalyticsEvent(std::string_view name, std::string_view param, int value);

// Every event since the start of the process or the last clear, oldest first.
const std::vector<AnalyticsEvent>& analyticsEvents();
// The events after the first `from` (what a reader that has seen `from` of them has not seen yet).
std::vector<AnalyticsEvent> analyticsEventsFrom(size_t from);
void clearAnalyticsEvents();

// The file's cap in bytes (tests make it small); 0 puts the default back.
void setAnalyticsLogCap(size_t bytes);

}  // namespace engine
