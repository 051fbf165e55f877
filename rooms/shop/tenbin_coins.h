#pragma once
// Coins on the shop's balance (ApplicationController::tenbinCoinCount): 0 to 6 in play, and six
// level the beam. A stored count outside that range (a damaged save) must still pick an angle and
// a number of coins to show, so every reader goes through these: below 0 reads as none, six or
// more as a full balance.
#include <algorithm>

namespace kissa {

inline constexpr int TENBIN_COIN_FULL = 6;

// The coins to show and the row of the angle tables: count clamped to 0..6.
constexpr int TenbinCoinsShown(int count) {
    return std::clamp(count, 0, TENBIN_COIN_FULL);
}

// Six or more: the balance is level and the last drawer opens.
constexpr bool TenbinIsFull(int count) {
    return count >= TENBIN_COIN_FULL;
}

}  // namespace kissa
