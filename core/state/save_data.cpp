// The saved form of the game state: load, reset, delete and the write-through savers.
#include <cmath>
#include <string>

#include "core/state/application_controller.h"
#include "core/state/lock_inputs.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/store/store.h"

namespace kissa {
namespace {

using AC = ApplicationController;

// A flag string loads '1' as set and anything else (including a missing position) as clear.
void loadFlags(const std::string& key, std::array<bool, AC::EVENT_COUNT>& flags) {
    // Cleared before the key is looked up, so a missing key or a short string leaves no flag from
    // the state held before.
    flags.fill(false);
    engine::KeyValueStore& s = engine::store();
    if (!s.hasKey(key)) return;
    const std::string text = s.getString(key);
    // A wrong length marks the text as damaged but does not discard it. "01x" sets flag 1, leaves
    // the other 149 clear and logs one warning; characters past position 149 are ignored.
    bool damaged = text.size() != flags.size();
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i >= text.size()) break;
        const char c = text[i];
        if (c < '0' || c > '9') damaged = true;
        flags[i] = c == '1';
    }
    if (damaged)
        engine::Log::warning("saved \"" + key + "\" is damaged (" + std::to_string(text.size()) +
                             " characters, want " + std::to_string(flags.size()) +
                             " digits); missing or bad positions read as 0");
}

// Reads back what ItemInfoString writes: the character at position i is the state of item i. A
// character that is not a digit leaves that item at NO_ITEM, and the items after it still load.
void loadItemStates() {
    AC::itemInfo.fill(Const::ItemInfo::NO_ITEM);
    engine::KeyValueStore& s = engine::store();
    const std::string& key = Const::SaveKey::ItemInfo;
    if (!s.hasKey(key)) return;
    const std::string text = s.getString(key);
    bool damaged = text.size() != AC::itemInfo.size();
    for (size_t i = 0; i < AC::itemInfo.size() && i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            AC::itemInfo[i] = c - '0';
        } else {
            damaged = true;
        }
    }
    if (damaged)
        engine::Log::warning("saved \"" + key + "\" is damaged (" + std::to_string(text.size()) +
                             " characters, want 50 digits); missing or bad positions read as 0");
}

// EMPTY_SLOT has to pass as well, because SaveItemTBLProc stores an emptied slot with that value
// and does not delete its key.
bool validSlotValue(int v) {
    return (v >= 0 && v < AC::ITEM_COUNT) || v == AC::EMPTY_SLOT;
}

// Each slot is checked alone, so one bad number empties only its own slot and leaves no
// gap-closing or reordering to the others. The bad entry stays in the store until that slot is
// saved or deleted.
void loadBar() {
    engine::KeyValueStore& s = engine::store();
    for (size_t slot = 0; slot < AC::itemTBL.size(); ++slot) {
        AC::itemTBL[slot] = AC::EMPTY_SLOT;
        const std::string& key = Const::SaveKey::Item[slot];
        if (!s.hasKey(key)) continue;
        const int v = s.getInt(key, AC::EMPTY_SLOT);
        if (validSlotValue(v)) {
            AC::itemTBL[slot] = v;
        } else {
            engine::Log::warning("saved \"" + key + "\" holds " + std::to_string(v) +
                                 ", not an item number; the slot loads empty");
        }
    }
}

int loadLanguage() {
    engine::KeyValueStore& s = engine::store();
    const std::string& key = Const::SaveKey::Language;
    // Only a missing key asks the device. With the tag "zh-TW" this gives 3, CHINESE_TRADITIONAL;
    // a stored but unusable number gives English instead.
    if (!s.hasKey(key)) return Const::Language::fromSystemLanguage(engine::systemLanguage());
    const int v = s.getInt(key, Const::Language::ENGLISH);
    if (v < 0 || v >= Const::Language::COUNT) {
        engine::Log::warning("saved \"Language\" holds " + std::to_string(v) +
                             ", not a language; using English");
        return Const::Language::ENGLISH;
    }
    return v;
}

float loadVolume(const std::string& key) {
    engine::KeyValueStore& s = engine::store();
    if (!s.hasKey(key)) return 1.0f;
    const float v = s.getFloat(key, 1.0f);
    // NaN needs its own test because it compares false with both limits and would pass as a valid
    // volume.
    if (std::isnan(v) || v < 0.0f || v > 1.0f) {
        engine::Log::warning("saved \"" + key + "\" holds " + std::to_string(v) + ", outside 0 to 1; using " +
                             (std::isnan(v) ? "1"
                              : v < 0.0f    ? "0"
                                            : "1"));
        // A stored 1.5 becomes 1 and -0.2 becomes 0. NaN has no nearer end, so it gets the same 1
        // as a missing key.
        return std::isnan(v) ? 1.0f : std::fmax(0.0f, std::fmin(1.0f, v));
    }
    return v;
}

// A cake kind outside its table loads as nothing on the cake.
int loadCakeKind(const std::string& key, int last) {
    engine::KeyValueStore& s = engine::store();
    if (!s.hasKey(key)) return 0;
    const int v = s.getInt(key, 0);
    if (v < 0 || v > last) {
        engine::Log::warning("saved \"" + key + "\" holds " + std::to_string(v) +
                             ", not a cake kind; using 0");
        return 0;
    }
    return v;
}

// Coins on the balance: a stored count outside 0 to 6 (never written by play) loads clamped, so
// that no reader picks an angle or a coin past the balance's six.
int loadTenbinCoinCount() {
    // 25 - 20 + 1 = 6, taken from the item numbers so that the limit follows the coin items.
    constexpr int full = Const::Item::COIN6 - Const::Item::COIN1 + 1;
    engine::KeyValueStore& s = engine::store();
    const std::string& key = Const::SaveKey::TenbinCoinCount;
    if (!s.hasKey(key)) return 0;
    const int v = s.getInt(key, 0);
    if (v < 0 || v > full) {
        // Clamping keeps the nearest possible count: 9 loads as 6 and -1 as 0.
        const int clamped = v < 0 ? 0 : full;
        engine::Log::warning("saved \"" + key + "\" holds " + std::to_string(v) + ", outside 0 to " +
                             std::to_string(full) + "; using " + std::to_string(clamped));
        return clamped;
    }
    return v;
}

int loadInt(const std::string& key, int def) {
    engine::KeyValueStore& s = engine::store();
    return s.hasKey(key) ? s.getInt(key, def) : def;
}

// Writes by index and does not grow the string, so `out` must already hold at least N characters.
template <size_t N>
void fillFlagString(std::string& out, const std::array<bool, N>& flags) {
    for (size_t i = 0; i < N; ++i) out[i] = flags[i] ? '1' : '0';
}

// The savers use the number as an array index right after this check, so they must return when it
// fails. `who` puts the calling method's name in the log line.
bool validEvent(int e, const char* who) {
    if (e >= 0 && e < AC::EVENT_COUNT) return true;
    engine::Log::error(std::string(who) + ": event number " + std::to_string(e) + " is outside 0 to 149");
    return false;
}

}  // namespace

// Zeroes the state in memory and leaves the store alone. This is neither a loaded state nor a new
// game: the volumes become 0, where LoadSavedState falls back to 1 for a missing key, and the bar
// slots become 0, where DeleteDataProc writes EMPTY_SLOT.
void ApplicationController::resetState() {
    noAds = false;
    OnAdsTest = false;
    onDebugMode = false;
    m_OnDispButtonArea = false;
    versionNo = 0;
    buildNo = 0;
    soundOn = 0;
    language = 0;
    musicVolume = 0;
    effectVolume = 0;
    onNewGame = false;
    saveGameOn = 0;
    onAspect34 = onAspect919 = onAspect12 = onAspect4159 = false;
    onMoveLock = false;
    eventInfo.fill(false);
    itemInfo.fill(0);
    itemTBL.fill(0);
    hintInfo.fill(false);
    answerInfo.fill(false);
    hintNo = 0;
    nowScreenNo = 0;
    beforeScreenNo = 0;
    moveScreenButton = 0;
    // ClearAll sets zeros even for arrays declared with a start order; NoSaveGameDataInit is what
    // applies that order.
    LockInputs::ClearAll();
    cakeCreamType = cakeFruitsOutType = cakeFruitsInType = 0;
    coinCount = tenbinCoinCount = 0;
}

// The character at position i stands for event i, so with only event 2 set the string starts
// "0010" and goes on with zeros to 150 characters. loadFlags depends on that fixed length.
std::string ApplicationController::EventInfoString(const std::array<bool, EVENT_COUNT>& flags) {
    std::string s(flags.size(), '0');
    fillFlagString(s, flags);
    return s;
}

std::string ApplicationController::ItemInfoString() {
    // Filled with '0' first, so a state that cannot be written still takes up its place and the
    // items after it keep their positions.
    std::string s(itemInfo.size(), '0');
    for (size_t i = 0; i < itemInfo.size(); ++i) {
        const int v = itemInfo[i];
        if (v >= 0 && v <= 9) {
            s[i] = char('0' + v);
        } else {
            // One character per item: a state that is not a digit cannot be saved.
            engine::Log::error("item " + std::to_string(i) + " has state " + std::to_string(v) +
                               ", not a digit; saved as 0");
        }
    }
    return s;
}

void ApplicationController::SaveEventInfoProc(int _eventNo) {
    if (!validEvent(_eventNo, "SaveEventInfoProc")) return;
    // An event that is already set needs no new string and no flush, so repeated calls cost no
    // write.
    if (eventInfo[size_t(_eventNo)]) return;
    // The array changes first because the saved string is built from the whole array.
    eventInfo[size_t(_eventNo)] = true;
    engine::KeyValueStore& s = engine::store();
    s.setString(Const::SaveKey::EventInfo, EventInfoString(eventInfo));
    s.flush();
}

void ApplicationController::SaveEventInfoProc(int _eventNo1, int _eventNo2) {
    // Both numbers are checked before either flag changes, so one bad number leaves both events as
    // they were.
    if (!validEvent(_eventNo1, "SaveEventInfoProc") || !validEvent(_eventNo2, "SaveEventInfoProc")) return;
    // Skips the write only when both are set. If just one is, the string is still rebuilt once and
    // carries both.
    if (eventInfo[size_t(_eventNo1)] && eventInfo[size_t(_eventNo2)]) return;
    eventInfo[size_t(_eventNo1)] = true;
    eventInfo[size_t(_eventNo2)] = true;
    engine::KeyValueStore& s = engine::store();
    s.setString(Const::SaveKey::EventInfo, EventInfoString(eventInfo));
    s.flush();
}

// Writes the states of all items as they stand in itemInfo, so a caller changes the array first
// and then calls this.
void ApplicationController::SaveItemInfoProc() {
    engine::KeyValueStore& s = engine::store();
    s.setString(Const::SaveKey::ItemInfo, ItemInfoString());
    s.flush();
}

// Stores the current content of one slot, so itemTBL must be updated before the call. When an item
// moves between two slots, each slot needs its own call.
void ApplicationController::SaveItemTBLProc(int _TBLNo) {
    if (_TBLNo < 0 || _TBLNo >= ITEM_SLOT_COUNT) {
        engine::Log::error("SaveItemTBLProc: bar slot " + std::to_string(_TBLNo) + " is outside 0 to 19");
        return;
    }
    engine::KeyValueStore& s = engine::store();
    s.setInt(Const::SaveKey::Item[size_t(_TBLNo)], itemTBL[size_t(_TBLNo)]);
    s.flush();
}

void ApplicationController::LoadSavedState(int setVersion, int setBuild) {
    engine::KeyValueStore& s = engine::store();

    // A stored version is only ever raised, never lowered; older saves need no conversion.
    if (s.hasKey(Const::SaveKey::VersionNo)) {
        versionNo = s.getInt(Const::SaveKey::VersionNo);
        // With a stored 3 and a setVersion of 5, the game runs as 5 and stores it. A stored 7
        // stays 7, both in memory and in the store.
        if (versionNo < setVersion) {
            versionNo = setVersion;
            s.setInt(Const::SaveKey::VersionNo, versionNo);
            s.flush();
        }
    } else {
        versionNo = setVersion;
        s.setInt(Const::SaveKey::VersionNo, versionNo);
        s.flush();
    }
    buildNo = setBuild;

    // The fallbacks for missing keys describe a first start: sound on, both volumes at 1 and no
    // saved game.
    soundOn = loadInt(Const::SaveKey::SoundOn, Const::Sound::SOUND_ON);
    musicVolume = loadVolume(Const::SaveKey::MusicVolume);
    effectVolume = loadVolume(Const::SaveKey::EffectVolume);
    saveGameOn = loadInt(Const::SaveKey::SaveGameOn, Const::SaveGame::DATA_NASHI);

    loadFlags(Const::SaveKey::EventInfo, eventInfo);
    loadItemStates();
    loadBar();
    loadFlags(Const::SaveKey::HintInfo, hintInfo);
    loadFlags(Const::SaveKey::AnswerInfo, answerInfo);

    // The language picked from the device is not written until the player picks one.
    language = loadLanguage();

    // The second argument is the highest kind of the table, so it must follow when a kind is added
    // at the end.
    cakeCreamType = loadCakeKind(Const::SaveKey::CakeCreamType, Const::CakeCreamType::CHOCO_CREAM);
    cakeFruitsOutType = loadCakeKind(Const::SaveKey::CakeFruitsOutType, Const::CakeFruitsType::MANGO);
    cakeFruitsInType = loadCakeKind(Const::SaveKey::CakeFruitsInType, Const::CakeFruitsType::MANGO);
    coinCount = loadInt(Const::SaveKey::CoinCount, 0);
    tenbinCoinCount = loadTenbinCoinCount();

    s.flush();
}

// Lock inputs have no saved form, so this resets memory only and writes nothing to the store.
void ApplicationController::NoSaveGameDataInit() {
    LockInputs::ResetAll();
}

// Wipes the progress of play but leaves the version, sound, volume and language entries, so the
// player's settings survive. Each key is deleted together with its value in memory, which gets
// what a load without the key would give; a restart therefore finds the same state.
void ApplicationController::DeleteDataProc() {
    engine::KeyValueStore& s = engine::store();
    s.deleteKey(Const::SaveKey::SaveGameOn);
    saveGameOn = Const::SaveGame::DATA_NASHI;
    s.deleteKey(Const::SaveKey::EventInfo);
    eventInfo.fill(false);
    s.deleteKey(Const::SaveKey::ItemInfo);
    itemInfo.fill(Const::ItemInfo::NO_ITEM);
    for (size_t slot = 0; slot < itemTBL.size(); ++slot) {
        itemTBL[slot] = EMPTY_SLOT;
        s.deleteKey(Const::SaveKey::Item[slot]);
    }
    s.deleteKey(Const::SaveKey::HintInfo);
    hintInfo.fill(false);
    s.deleteKey(Const::SaveKey::AnswerInfo);
    answerInfo.fill(false);
    NoSaveGameDataInit();
    s.deleteKey(Const::SaveKey::CakeCreamType);
    s.deleteKey(Const::SaveKey::CakeFruitsOutType);
    s.deleteKey(Const::SaveKey::CakeFruitsInType);
    cakeCreamType = Const::CakeCreamType::NASHI;
    cakeFruitsOutType = Const::CakeFruitsType::NASHI;
    cakeFruitsInType = Const::CakeFruitsType::NASHI;
    s.deleteKey(Const::SaveKey::CoinCount);
    s.deleteKey(Const::SaveKey::TenbinCoinCount);
    coinCount = 0;
    tenbinCoinCount = 0;
    // A single flush covers all the deletions above.
    s.flush();
}

}  // namespace kissa
