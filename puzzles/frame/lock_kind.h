#pragma once
// A lock kind is one line: its content name over a family template, with what the name fixes
// (size, input array, the form of its settings) in the family's declaration struct:
//
//   KISSA_LOCK_KIND(UnitShikakeSuji3, DigitWheels, .wheels = 3, .input = {"shikakeSuji3Pass"})
//
// declares `UnitShikakeSuji3` as the component class of that content name, registers it, and
// declares its input array in the game state. The family template is
// `template <const FamilyDecl& D> class Family`; the struct's first member is `const char* name`
// and the others are written by designation, in their order.
#include <span>

#include "core/state/lock_inputs.h"

namespace kissa {

// The game-state array a kind keeps its input in, by name (shared when two kinds name the same
// array), and what a reset gives it (all 0 when empty). Its length is the kind's size.
struct InputSlot {
    const char* name = nullptr;
    std::span<const int> reset = {};

    LockInput& Declare(size_t length) const { return LockInputs::Declare(name, length, reset); }
};

// The input array of the kind declared by D, made on first use: a kind's InputArray().
template <const auto& D>
LockInput& KindInput(size_t length) {
    static LockInput& in = D.input.Declare(length);
    return in;
}

// Registers a kind's class, and its input array when it has one (K::InputArray()).
template <class K>
bool DeclareKind() {
    K::staticClass();
    if constexpr (requires { K::InputArray(); }) K::InputArray();
    return true;
}

}  // namespace kissa

#define KISSA_LOCK_KIND(Name, Family, ...)                                \
    inline constexpr Family##Decl Name##Decl{.name = #Name, __VA_ARGS__}; \
    using Name = Family<Name##Decl>;                                      \
    [[maybe_unused]] inline const bool kissa_kind_##Name = ::kissa::DeclareKind<Name>();
