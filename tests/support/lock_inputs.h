/*
 * Reads and writes lock inputs through spans: writers change the viewed array in place, while
 * InputOf returns an independent copy.
 */
#pragma once
// The game state's lock input arrays by name, for tests.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/state/lock_inputs.h"

namespace kissa_test {

inline std::span<int> In(std::string_view name) {
    return kissa::LockInputs::Values(name);
}
inline std::vector<int> InputOf(std::string_view name) {
    const std::span<int> s = In(name);
    return {s.begin(), s.end()};
}
inline void SetIn(std::string_view name, const std::vector<int>& values) {
    const std::span<int> s = In(name);
    // The shorter length wins: three values leave a fourth slot untouched, and surplus values are
    // dropped.
    std::copy_n(values.begin(), std::min(values.size(), s.size()), s.begin());
}
inline void FillIn(std::string_view name, int value) {
    const std::span<int> s = In(name);
    std::fill(s.begin(), s.end(), value);
}

}  // namespace kissa_test
