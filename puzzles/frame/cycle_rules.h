#pragma once
// How the wheel-like widgets (digits, numerals, letters, shapes, heights, beads) step a
// stored position through a cycle of `count` positions 0..count-1.
//
// One input array serves every widget of a kind, and two kinds (the height locks) share
// arrays with different ranges, so a widget can find a value past its own last position.
// Such a value is shown and checked as the last position, and the next forward step wraps
// it to 0, as every step past the last does. What the player sees is then always what the
// lock compares, and no table is read past its end.
namespace kissa {

constexpr int ShownPosition(int value, int count) {
    if (count <= 0 || value < 0) return 0;
    return value >= count ? count - 1 : value;
}

// One position on; past the last it becomes 0.
constexpr int StepForward(int value, int count) {
    if (count <= 0) return 0;
    const int next = ShownPosition(value, count) + 1;
    return next >= count ? 0 : next;
}

// One position back; below 0 it becomes the last.
constexpr int StepBack(int value, int count) {
    if (count <= 0) return 0;
    const int prev = ShownPosition(value, count) - 1;
    return prev < 0 ? count - 1 : prev;
}

}  // namespace kissa
