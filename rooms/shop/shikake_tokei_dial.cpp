/*
 * Checks the four dial positions against two fixed combinations.
 */
#include "rooms/shop/shikake_tokei_dial.h"

#include "puzzles/frame/dial_turn.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

KISSA_REGISTER(ShikakeTokeiDial)

bool ShikakeTokeiDial::Accepts(std::span<const int> positions) {
    if (positions.size() < kDials) return false;
    Combination shown{};
    // Positions are normalised first, so the comparison uses the same step the dial shows; 2, 3,
    // 4, 5 matches only the second combination.
    for (size_t i = 0; i < kDials; ++i) shown[i] = int(TableIndex(positions[i], kEighthTurns.size()));
    return MatchesAnswer(shown, CONST_KAITO1, AnswerReading::Whole) ||
           MatchesAnswer(shown, CONST_KAITO2, AnswerReading::Whole);
}

}  // namespace kissa
