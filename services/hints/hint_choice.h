#pragma once
// Which hint the player needs now. The hint number is an event number: the step that hint leads
// to. The board takes the first event of the walkthrough order that is not set (0 once the game
// is cleared, or once every listed event is set), then lets the current screen's priority rule
// override it: standing at a lock, the player is told about that lock's clue and the lock itself,
// whatever the order list says.
//
// The order is the story's solving order (rooms/story_stages.h) without the flags that code sets
// on its own (89, 98 to 101, 111 to 116); a test holds the two together.
#include <array>
#include <optional>
#include <vector>

namespace kissa {

constexpr int HINT_ORDER_SIZE = 150;
constexpr int HINT_ORDER_EVENT_COUNT = 82;

// m_HintJunbanNo: the 82 events of the walkthrough order, then zeros.
const std::array<int, HINT_ORDER_SIZE>& HintJunbanTable();

// A priority rule: on `screen`, once `condition` is set (no condition: always), the first unset
// event of `events` is the hint.
struct YusenHintRule {
    int screen;
    std::optional<int> condition;
    std::vector<int> events;
};
const std::vector<YusenHintRule>& YusenHintRules();

using EventFlags = std::array<bool, 150>;

// The order table's choice: the first listed event not set; 0 when event 0 is set or none is left.
int JunbanHint(const EventFlags& events);
// The current screen's rule applied to `hint` (kept when no rule picks an event).
int YusenHint(const EventFlags& events, int screenNo, int hint);
// Both, as the hint board chooses.
int ChooseHint(const EventFlags& events, int screenNo);

}  // namespace kissa
