#pragma once
// The lock input arrays of the game state: the current input of each lock kind that keeps it
// between visits (dial positions, wheel letters, lever poses...), shared by every lock of the
// kind; two kinds may share one by naming the same array. Each array is declared by name where
// its kinds are declared, with its length and the value a reset gives it (zeros unless a start
// order is given). NoSaveGameDataInit resets every array (start-up, room rebuilds, new game),
// the runner's dump lists them all, and none is ever saved.
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kissa {

class LockInput {
public:
    LockInput(std::string name, size_t length, std::vector<int> reset);

    const std::string& Name() const { return name_; }
    std::span<int> Values() { return values_; }
    std::span<const int> Values() const { return values_; }
    size_t size() const { return values_.size(); }
    const std::vector<int>& ResetValue() const { return reset_; }
    void Reset() { values_ = reset_; }

private:
    std::string name_;
    std::vector<int> values_;  // never resized: locks keep spans of it
    std::vector<int> reset_;
};

class LockInputs {
public:
    // The array of this name, made on its first declaration (all 0 until the first reset). A
    // later declaration with another length or reset value is logged and gets the first one.
    // An empty `reset` means all 0.
    static LockInput& Declare(const std::string& name, size_t length, std::span<const int> reset = {});
    static LockInput* Find(std::string_view name);
    // The values of a declared array; logged and empty for a name nobody declared.
    static std::span<int> Values(std::string_view name);
    // Every array to its reset value.
    static void ResetAll();
    // Every array to all 0, as at process start (for tests).
    static void ClearAll();
    // Every array, by name.
    static std::vector<const LockInput*> All();

private:
    static std::deque<LockInput>& arrays();
};

}  // namespace kissa
