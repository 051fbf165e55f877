/*
 * Chooses a hint number from the event flags and the screen. JunbanHint walks the order table for
 * a default, and YusenHint may replace it by the rule for the current screen. Both tables are
 * built on first use and then shared as constants.
 */
#include "services/hints/hint_choice.h"

namespace kissa {

const std::array<int, HINT_ORDER_SIZE>& HintJunbanTable() {
    static const std::array<int, HINT_ORDER_SIZE> table = [] {
        constexpr std::array<int, HINT_ORDER_EVENT_COUNT> order{
            1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  // stages 1 to 4
            11, 12, 13, 14, 15, 16, 17, 18, 19, 20,  // 5 to 8
            21, 22, 23, 24, 26, 25, 95, 91, 92, 27,  // 8 to 11
            28, 29, 30, 96, 31, 32, 33, 34, 35, 36,  // 11 to 14
            93, 94, 97, 37, 38, 39, 40, 88, 41, 42,  // 14 to 17
            43, 44, 45, 46, 47, 48, 50, 51, 52, 53,  // 18 to 21
            54, 55, 56, 57, 90, 58, 59, 61, 63, 65,  // 22 to 27
            67, 62, 64, 66, 68, 69, 70, 71, 72, 80,  // 28 to 32
            81, 87,                                  // 33
        };
        // Zero-initialised, so the 68 places after the 82 events hold 0.
        std::array<int, HINT_ORDER_SIZE> t{};
        for (size_t i = 0; i < order.size(); ++i) t[i] = order[i];
        return t;
    }();
    return table;
}

const std::vector<YusenHintRule>& YusenHintRules() {
    static const std::vector<YusenHintRule> rules{
        {130, std::nullopt, {4, 5}},
        {185, std::nullopt, {7, 8}},
        {610, std::nullopt, {11, 12}},
        {721, std::nullopt, {32}},
        {415, 14, {37, 38}},      // its clue lies behind the cafe door
        {420, 39, {40, 88, 41}},  // once the candle is in hand
        {825, std::nullopt, {43, 44, 45, 46, 47}},
        {811, std::nullopt, {52, 53}},
        {150, 57, {90, 58}},  // once the memo is found
    };
    return rules;
}

int JunbanHint(const EventFlags& events) {
    if (events[0]) return 0;
    // With events 1 to 4 set and 5 unset, the walk returns 5.
    for (int e : HintJunbanTable())
        if (!events[size_t(e)]) return e;  // a trailing 0 is unset here, so it ends the walk
    return 0;
}

int YusenHint(const EventFlags& events, int screenNo, int hint) {
    for (const YusenHintRule& r : YusenHintRules()) {
        if (r.screen != screenNo) continue;
        // An unmet condition moves on to later rules. On screen 415 with 14 unset, the default
        // hint stays; with 14 and 37 set and 38 unset, the result is 38.
        if (r.condition && !events[size_t(*r.condition)]) continue;
        for (int e : r.events)
            if (!events[size_t(e)]) return e;
        // Once a rule applies, no later rule is tried, even if all its events are set.
        return hint;
    }
    return hint;
}

int ChooseHint(const EventFlags& events, int screenNo) {
    // A default of 0 can still be replaced by a screen's rule.
    return YusenHint(events, screenNo, JunbanHint(events));
}

}  // namespace kissa
