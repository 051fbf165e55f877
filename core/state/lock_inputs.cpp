/*
 * Keeps one process-wide list of named int arrays for the locks. Declare adds an array or returns
 * the one already known by that name, and Values looks it up through Find, a linear search.
 * ResetAll and ClearAll rewrite the numbers in place, so spans handed out earlier stay valid.
 */
#include "core/state/lock_inputs.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace kissa {

namespace {
std::string Joined(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
    return s;
}
}  // namespace

LockInput::LockInput(std::string name, size_t length, std::vector<int> reset)
    : name_(std::move(name)), values_(length, 0), reset_(std::move(reset)) {}

std::deque<LockInput>& LockInputs::arrays() {
    // Built on first use, so a Declare from another static initialiser finds it ready.
    static std::deque<LockInput> a;  // a deque keeps every array where it is
    return a;
}

LockInput& LockInputs::Declare(const std::string& name, size_t length, std::span<const int> reset) {
    std::vector<int> resetValue(reset.begin(), reset.end());
    if (resetValue.empty()) resetValue.assign(length, 0);
    // Reset copies the reset value over the current one, so both must have the same length or the
    // spans held by locks would break. A reset of {1, 2} for 4 entries is logged and becomes four
    // zeros.
    if (resetValue.size() != length) {
        engine::Log::error("lock input \"" + name + "\": reset value [" + Joined(resetValue) + "] for " +
                           std::to_string(length) + " entries; all 0 instead");
        resetValue.assign(length, 0);
    }
    if (LockInput* known = Find(name)) {
        if (known->size() != length || known->ResetValue() != resetValue)
            engine::Log::error("lock input \"" + name + "\" is declared with " + std::to_string(length) +
                               " entries [" + Joined(resetValue) + "] but was declared with " +
                               std::to_string(known->size()) + " [" + Joined(known->ResetValue()) +
                               "]; the first declaration holds");
        return *known;
    }
    return arrays().emplace_back(name, length, std::move(resetValue));
}

LockInput* LockInputs::Find(std::string_view name) {
    for (LockInput& in : arrays())
        if (in.Name() == name) return &in;
    return nullptr;
}

std::span<int> LockInputs::Values(std::string_view name) {
    if (LockInput* in = Find(name)) return in->Values();
    engine::Log::error("no lock declares the input \"" + std::string(name) + "\"");
    return {};
}

void LockInputs::ResetAll() {
    for (LockInput& in : arrays()) in.Reset();
}

void LockInputs::ClearAll() {
    for (LockInput& in : arrays()) std::fill(in.Values().begin(), in.Values().end(), 0);
}

std::vector<const LockInput*> LockInputs::All() {
    std::vector<const LockInput*> out;
    for (const LockInput& in : arrays()) out.push_back(&in);
    // The list is in declaration order; sorting by name makes the output independent of it.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
    return out;
}

}  // namespace kissa
