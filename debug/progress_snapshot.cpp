/*
 * Copies play progress between the static fields of ApplicationController and a second set of
 * store keys, the Save ones, so a debug button can bring a saved state back. Saving reads memory,
 * not the live keys. Loading checks each snapshot value, replaces a missing or damaged one with
 * its empty default, then writes the result to both memory and the live key so the two agree. Each
 * value is judged alone, so one damaged key does not stop the rest from loading.
 */
#include "debug/progress_snapshot.h"

#include <climits>
#include <functional>
#include <optional>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace kissa {

KISSA_REGISTER(DebugSaveButton)
KISSA_REGISTER(DebugLoadButton)

namespace {

using AC = ApplicationController;
using Key = Const::SaveKey;

// Both ends count, hence the + 1. This holds only while the coin item numbers stay consecutive.
constexpr int kCoinTotal = Const::Item::COIN6 - Const::Item::COIN1 + 1;

// Reads one snapshot value: nothing when the key is absent or its value is damaged (logged,
// and the key added to `damaged`).
class SnapshotReader {
public:
    // Keeps a reference to the list, so the list must outlive the reader.
    explicit SnapshotReader(std::vector<std::string>& damaged) : damaged_(damaged) {}

    // A string of exactly `length` characters, each one of `allowed`.
    std::optional<std::string> text(const std::string& key, size_t length, std::string_view allowed,
                                    const char* want) {
        engine::KeyValueStore& s = engine::store();
        if (!s.hasKey(key)) return std::nullopt;
        std::string v = s.getString(key, "");
        // The exact length is checked first because the callers index the result by the size of
        // their own array.
        if (v.size() != length) return reject(key, std::to_string(v.size()) + " characters, want " + want);
        for (size_t i = 0; i < v.size(); ++i)
            if (allowed.find(v[i]) == std::string_view::npos)
                return reject(key, "a stray character at position " + std::to_string(i) + ", want " + want);
        return v;
    }

    // An int for which `valid` holds.
    std::optional<int> number(const std::string& key, const std::function<bool(int)>& valid,
                              const char* want) {
        engine::KeyValueStore& s = engine::store();
        if (!s.hasKey(key)) return std::nullopt;
        // Another type than int reads as the default, which no valid value equals.
        const int v = s.getInt(key, INT_MIN);
        if (v == INT_MIN) return reject(key, "not an int, want " + std::string(want));
        if (!valid(v)) return reject(key, "holds " + std::to_string(v) + ", want " + want);
        return v;
    }

private:
    // Returning nullopt lets both text and number end with "return reject(...)", although their
    // optional types differ.
    std::nullopt_t reject(const std::string& key, const std::string& why) {
        engine::Log::warning("debug snapshot \"" + key + "\" is damaged (" + why + "); loaded as absent");
        damaged_.push_back(key);
        return std::nullopt;
    }
    std::vector<std::string>& damaged_;
};

void saveFlagString(const std::string& key, const std::array<bool, AC::EVENT_COUNT>& flags) {
    engine::store().setString(key, AC::EventInfoString(flags));
}

// The flags are cleared before reading, so an absent or damaged snapshot leaves all of them false
// instead of keeping the current progress. The live key is rewritten in either case.
void loadFlagString(SnapshotReader& r, const std::string& from, const std::string& to,
                    std::array<bool, AC::EVENT_COUNT>& flags) {
    flags.fill(false);
    if (auto v = r.text(from, flags.size(), "01", "150 characters \"0\"/\"1\""))
        for (size_t i = 0; i < flags.size(); ++i) flags[i] = (*v)[i] == '1';
    saveFlagString(to, flags);
}

// The range is 0 to last inclusive, and anything else becomes 0. With last = 2, a stored 3 is
// logged as damaged, and 0 goes to both the field and the live key.
void loadCount(SnapshotReader& r, const std::string& from, const std::string& to, int& value, int last,
               const char* want) {
    value = r.number(
                 from, [last](int v) { return v >= 0 && v <= last; }, want)
                .value_or(0);
    engine::store().setInt(to, value);
}

}  // namespace

// Every key that LoadProgressSnapshot reads must be written here in the same format. The live keys
// are left alone.
void SaveProgressSnapshot() {
    engine::KeyValueStore& s = engine::store();
    saveFlagString(Key::SaveEventInfo, AC::eventInfo);
    s.setString(Key::SaveItemInfo, AC::ItemInfoString());
    for (size_t slot = 0; slot < AC::itemTBL.size(); ++slot) s.setInt(Key::SaveItem[slot], AC::itemTBL[slot]);
    saveFlagString(Key::SaveHintInfo, AC::hintInfo);
    saveFlagString(Key::SaveAnswerInfo, AC::answerInfo);
    s.setInt(Key::SaveCakeCreamType, AC::cakeCreamType);
    s.setInt(Key::SaveCakeFruitsOutType, AC::cakeFruitsOutType);
    s.setInt(Key::SaveCakeFruitsInType, AC::cakeFruitsInType);
    s.setInt(Key::SaveCoinCount, AC::coinCount);
    s.setInt(Key::SaveTenbinCoinCount, AC::tenbinCoinCount);
    s.flush();
}

// Overwrites the current progress even when no snapshot was ever saved: flags, items and counts
// are then reset and the list comes back empty, since absent keys are not damage. The list holds
// the snapshot keys that were rejected, in reading order.
std::vector<std::string> LoadProgressSnapshot() {
    std::vector<std::string> damaged;
    SnapshotReader r(damaged);
    engine::KeyValueStore& s = engine::store();

    loadFlagString(r, Key::SaveEventInfo, Key::EventInfo, AC::eventInfo);

    AC::itemInfo.fill(Const::ItemInfo::NO_ITEM);
    // One digit per item, in item order: '2' at position 7 sets itemInfo[7] to 2. Any digit passes
    // the check, so a state above 9 would not fit this format.
    if (auto v = r.text(Key::SaveItemInfo, AC::itemInfo.size(), "0123456789", "50 digits"))
        for (size_t i = 0; i < AC::itemInfo.size(); ++i) AC::itemInfo[i] = (*v)[i] - '0';
    s.setString(Key::ItemInfo, AC::ItemInfoString());

    // A slot holds an item number or the empty marker, which lies outside the item range and so
    // needs its own test.
    const auto slotValue = [](int v) { return (v >= 0 && v < AC::ITEM_COUNT) || v == AC::EMPTY_SLOT; };
    for (size_t slot = 0; slot < AC::itemTBL.size(); ++slot) {
        AC::itemTBL[slot] =
            r.number(Key::SaveItem[slot], slotValue, "an item number 0 to 49 or 99").value_or(AC::EMPTY_SLOT);
        s.setInt(Key::Item[slot], AC::itemTBL[slot]);
    }

    loadFlagString(r, Key::SaveHintInfo, Key::HintInfo, AC::hintInfo);
    loadFlagString(r, Key::SaveAnswerInfo, Key::AnswerInfo, AC::answerInfo);

    loadCount(r, Key::SaveCakeCreamType, Key::CakeCreamType, AC::cakeCreamType,
              Const::CakeCreamType::CHOCO_CREAM, "a cream kind 0 to 2");
    loadCount(r, Key::SaveCakeFruitsOutType, Key::CakeFruitsOutType, AC::cakeFruitsOutType,
              Const::CakeFruitsType::MANGO, "a fruit kind 0 to 6");
    loadCount(r, Key::SaveCakeFruitsInType, Key::CakeFruitsInType, AC::cakeFruitsInType,
              Const::CakeFruitsType::MANGO, "a fruit kind 0 to 6");
    loadCount(r, Key::SaveCoinCount, Key::CoinCount, AC::coinCount, kCoinTotal, "0 to 6 coins");
    loadCount(r, Key::SaveTenbinCoinCount, Key::TenbinCoinCount, AC::tenbinCoinCount, kCoinTotal,
              "0 to 6 coins");
    s.flush();
    return damaged;
}

void DebugSaveButton::OnSaveButton() {
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    SaveProgressSnapshot();
}

// Progress is loaded before the title is requested, so whatever the title reads is already the
// restored state. The menu board is closed last. The returned list is not used here, as each
// damaged key has already been logged.
void DebugLoadButton::OnLoadButton() {
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    LoadProgressSnapshot();
    SendToTagRequired("UIController", "DispTitle");
    if (engine::SceneObject* board = MenuBoard()) {
        engine::world().sendMessage(board, "DestroyBoard", {}, engine::Require::Yes);
    } else {
        engine::Log::error("DebugLoadButton: no menu board to close for " + gameObject()->path());
    }
}

// A board set in the scene wins. With no reference set at all, the nearest ancestor with a
// component that takes "DestroyBoard" is used; the search starts at the parent, so the button
// itself is never chosen. Null means there is no board to close.
engine::SceneObject* DebugLoadButton::MenuBoard() const {
    if (engine::SceneObject* board = m_MenuBoardObj.get()) return board;
    if (!m_MenuBoardObj.path.empty() || m_MenuBoardObj.none) return nullptr;  // set, but to nothing
    for (engine::SceneObject* p = gameObject()->parent(); p; p = p->parent())
        for (const auto& c : p->components())
            if (c->classInfo().findMessage("DestroyBoard")) return p;
    return nullptr;
}

}  // namespace kissa
