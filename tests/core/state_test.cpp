/*
 * Checks how the game's static state is saved to a key-value store, loaded from it and reset,
 * without a world or a scene. The fixture puts a MemoryStore behind the engine's global store, so
 * the tests can look at stored values and also at the journal, which lists writes and flushes in
 * order. Flag tables are stored as strings of 150 digits and item states as 50, with the position
 * as the index. Since the state is static, the fixture resets it before and after a test, and
 * loops over several cases clear the store themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/language.h"
#include "engine/ui/localization.h"
#include "engine/platform/log.h"
#include "engine/store/memory_store.h"
#include "puzzles/narabikae.h"
#include "tests/support/lock_inputs.h"

namespace kissa {
namespace {

using AC = ApplicationController;

// Builds a stored flag table: {0, 7} gives "10000001" followed by 142 zeros. The index is not
// checked, so it must lie between 0 and 149.
std::string flagString(std::initializer_list<int> set) {
    std::string s(150, '0');
    for (int i : set) s[size_t(i)] = '1';
    return s;
}

class StateTest : public ::testing::Test {
protected:
    // The system language is pinned to English because a load without a saved language takes the
    // device's, which would make results depend on the machine.
    void SetUp() override {
        AC::resetState();
        engine::setStore(&store);
        engine::setSystemLanguage("en");
        engine::Log::clear();
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setSystemLanguage("");
        AC::resetState();
    }
    // Clears the journal after loading, so a test counts only the writes that follow. Tests about
    // the writes of loading itself call LoadSavedState directly instead.
    void load(int version = 3, int build = 7) {
        AC::LoadSavedState(version, build);
        store.clearJournal();
    }
    engine::MemoryStore store;
};

// --- flags -------------------------------------------------------------------------

TEST_F(StateTest, SaveEventInfoProcWritesOnlyForANewFlag) {
    // wantWrites also serves as the expected number of flushes, since a save is one write followed
    // by one flush.
    struct Case {
        const char* name;
        std::vector<int> preset;
        int event;
        int wantWrites;
    };
    const Case cases[] = {
        {"new flag", {}, 5, 1},
        {"already set", {5}, 5, 0},
        {"other flags set", {0, 149}, 149, 0},
        {"last index", {0}, 149, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        store.deleteAll();
        // Presets go straight into memory and not into the store, so the decision to write must
        // come from the state in memory.
        for (int e : c.preset) AC::eventInfo[size_t(e)] = true;
        store.clearJournal();
        AC::SaveEventInfoProc(c.event);
        EXPECT_TRUE(AC::eventInfo[size_t(c.event)]);
        EXPECT_EQ(store.writes("EventInfo"), c.wantWrites);
        EXPECT_EQ(store.flushes(), c.wantWrites);
        // One save leaves two journal entries, "set:EventInfo" and "flush"; a skipped save leaves
        // none.
        EXPECT_EQ(store.journal().size(), size_t(2 * c.wantWrites));
        if (c.wantWrites) {
            EXPECT_EQ(store.journal().back(), "flush");
            // The whole table is written, not just the new flag. With flag 0 preset and event 149
            // saved, the string must have a '1' at both ends.
            std::string want(150, '0');
            for (int e : c.preset) want[size_t(e)] = '1';
            want[size_t(c.event)] = '1';
            EXPECT_EQ(store.getString("EventInfo"), want);
        }
    }
}

TEST_F(StateTest, TwoFlagFormWritesUnlessBothAreSet) {
    struct Case {
        bool first, second;
        int wantWrites;
    };
    // A write is skipped only when both flags were set already. Otherwise the two share a single
    // write and a single flush, even when both are new.
    for (const Case& c :
         {Case{false, false, 1}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.first << c.second);
        AC::eventInfo.fill(false);
        AC::eventInfo[10] = c.first;
        AC::eventInfo[20] = c.second;
        store.clearJournal();
        AC::SaveEventInfoProc(10, 20);
        EXPECT_TRUE(AC::eventInfo[10] && AC::eventInfo[20]);
        EXPECT_EQ(store.writes("EventInfo"), c.wantWrites);
        EXPECT_EQ(store.flushes(), c.wantWrites);
        if (c.wantWrites) {
            EXPECT_EQ(store.getString("EventInfo"), flagString({10, 20}));
        }
    }
}

TEST_F(StateTest, OutOfRangeNumbersAreRefusedWithALogLine) {
    // 150 and 20 are the first numbers past their tables, and -1 is the last one before them.
    AC::SaveEventInfoProc(150);
    // The second number is valid, but the bad first one refuses the whole call: flag 3 stays unset
    // and nothing is written.
    AC::SaveEventInfoProc(-1, 3);
    AC::SaveItemTBLProc(20);
    AC::SaveItemTBLProc(-1);
    EXPECT_TRUE(store.journal().empty());
    EXPECT_FALSE(AC::eventInfo[3]);
    EXPECT_TRUE(engine::Log::contains("event number 150"));
    EXPECT_TRUE(engine::Log::contains("bar slot 20"));
}

// --- items and bar --------------------------------------------------------------------

TEST_F(StateTest, SaveItemInfoProcAlwaysWritesEveryStateAsOneDigit) {
    // The item constants are positions in the saved string: LAST_KEY lands at 0 and CAKE at 33.
    // The states are the digits found there, 1 for GET_ITEM, 9 for DELETE_ITEM and 5 for
    // ZOOM_ITEM.
    AC::itemInfo[Const::Item::LAST_KEY] = Const::ItemInfo::GET_ITEM;
    AC::itemInfo[Const::Item::CAKE] = Const::ItemInfo::DELETE_ITEM;
    AC::itemInfo[49] = Const::ItemInfo::ZOOM_ITEM;
    AC::SaveItemInfoProc();
    AC::SaveItemInfoProc();  // nothing changed: still written
    EXPECT_EQ(store.writes("ItemInfo"), 2);
    EXPECT_EQ(store.flushes(), 2);
    std::string want(50, '0');
    want[0] = '1';
    want[33] = '9';
    want[49] = '5';
    EXPECT_EQ(store.getString("ItemInfo"), want);
}

TEST_F(StateTest, SaveItemTBLProcWritesTheSlotUnderItsOneBasedKey) {
    // 99 marks an empty slot. Slots 0 and 19 are the two ends of the bar and must end up under
    // "Item1" and "Item20"; the journal shows that no other slot is written along with them.
    AC::itemTBL.fill(99);
    AC::itemTBL[0] = 12;
    AC::itemTBL[19] = 34;
    AC::SaveItemTBLProc(0);
    AC::SaveItemTBLProc(19);
    EXPECT_EQ(store.journal(), (std::vector<std::string>{"set:Item1", "flush", "set:Item20", "flush"}));
    EXPECT_EQ(store.getInt("Item1"), 12);
    EXPECT_EQ(store.getInt("Item20"), 34);
}

// --- loading ---------------------------------------------------------------------

TEST_F(StateTest, LoadOfAnEmptyStoreGivesTheDefaults) {
    AC::LoadSavedState(3, 7);
    // On an empty store only the version is written. It has a flush of its own, and loading ends
    // with another, hence two in a row.
    EXPECT_EQ(store.journal(), (std::vector<std::string>{"set:VersionNo", "flush", "flush"}));
    EXPECT_EQ(AC::versionNo, 3);
    EXPECT_EQ(AC::buildNo, 7);
    EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_ON);
    EXPECT_EQ(AC::musicVolume, 1.0f);
    EXPECT_EQ(AC::effectVolume, 1.0f);
    EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_NASHI);
    // decltype(...){} is a table of the same type with all entries zero or false, so the whole
    // table is compared at once.
    EXPECT_EQ(AC::eventInfo, decltype(AC::eventInfo){});
    EXPECT_EQ(AC::itemInfo, decltype(AC::itemInfo){});
    // Empty slots load as 99 and not as 0, because 0 is a valid item number.
    for (int slot : AC::itemTBL) EXPECT_EQ(slot, 99);
    EXPECT_EQ(AC::language, Const::Language::ENGLISH);
    EXPECT_FALSE(store.hasKey("Language"));  // the device's pick is not written
    EXPECT_EQ(AC::cakeCreamType, 0);
    EXPECT_EQ(AC::coinCount, 0);
}

TEST_F(StateTest, VersionIsRaisedButNeverLowered) {
    struct Case {
        int stored;  // -1: absent
        int wantVersion;
        int wantWrites;
    };
    // Loading with version 5 writes when the key is absent or holds 4. An equal version causes no
    // write, and a stored 9 stays 9 both in memory and in the store.
    for (const Case& c : {Case{-1, 5, 1}, Case{4, 5, 1}, Case{5, 5, 0}, Case{9, 9, 0}}) {
        SCOPED_TRACE(c.stored);
        store.deleteAll();
        if (c.stored >= 0) store.setInt("VersionNo", c.stored);
        store.clearJournal();
        AC::LoadSavedState(5, 1);
        EXPECT_EQ(AC::versionNo, c.wantVersion);
        EXPECT_EQ(store.getInt("VersionNo"), c.wantVersion);
        EXPECT_EQ(store.writes("VersionNo"), c.wantWrites);
        EXPECT_EQ(store.flushes(), c.wantWrites + 1);  // the version's own flush, then the closing one
    }
}

TEST_F(StateTest, StoredValuesLoadAsStored) {
    // The values here differ from the defaults where they can, so a field that was not read would
    // show. Several lie at the end of their range: language 11, cream 2 and fruit 6 are the last
    // ones accepted.
    store.setInt("SoundOn", 0);
    store.setFloat("MusicVolume", 0.25f);
    store.setFloat("EffectVolume", 0.0f);
    store.setInt("SaveGameOn", 1);
    std::string events = flagString({0, 7, 149});
    events[8] = '2';  // only "1" sets a flag
    store.setString("EventInfo", events);
    std::string items(50, '0');
    items[5] = '9';
    items[6] = '2';
    items[40] = '7';
    store.setString("ItemInfo", items);
    // Slot 1 gets 0 and slot 2 gets 49, the lowest and highest item numbers, and the rest get the
    // empty mark 99. "Item3" is left out to show that an absent key loads as empty too.
    for (int n = 1; n <= 20; ++n)
        if (n != 3) store.setInt("Item" + std::to_string(n), n == 1 ? 0 : n == 2 ? 49 : 99);
    store.setString("HintInfo", flagString({4}));
    store.setString("AnswerInfo", flagString({149}));
    store.setInt("Language", 11);
    store.setInt("CakeCreamType", 2);
    store.setInt("CakeFruitsOutType", 6);
    store.setInt("CakeFruitsInType", 1);
    store.setInt("CoinCount", 3);
    store.setInt("TenbinCoinCount", 2);
    load();

    EXPECT_EQ(AC::soundOn, 0);
    EXPECT_EQ(AC::musicVolume, 0.25f);
    EXPECT_EQ(AC::effectVolume, 0.0f);
    EXPECT_EQ(AC::saveGameOn, 1);
    EXPECT_TRUE(AC::eventInfo[0] && AC::eventInfo[7] && AC::eventInfo[149]);
    EXPECT_FALSE(AC::eventInfo[8]);
    // Three flags and no more: the '2' at position 8 must not count.
    EXPECT_EQ(std::count(AC::eventInfo.begin(), AC::eventInfo.end(), true), 3);
    EXPECT_EQ(AC::itemInfo[5], 9);
    // Any digit is taken as an item state, unlike the flag tables, where only '1' has an effect.
    EXPECT_EQ(AC::itemInfo[6], 2);
    EXPECT_EQ(AC::itemInfo[40], 7);
    EXPECT_EQ(AC::itemTBL[0], 0);
    EXPECT_EQ(AC::itemTBL[1], 49);
    EXPECT_EQ(AC::itemTBL[2], 99);  // "Item3" absent
    EXPECT_EQ(AC::itemTBL[19], 99);
    EXPECT_TRUE(AC::hintInfo[4]);
    EXPECT_TRUE(AC::answerInfo[149]);
    EXPECT_EQ(AC::language, Const::Language::ARABIC);
    EXPECT_EQ(AC::cakeCreamType, 2);
    EXPECT_EQ(AC::cakeFruitsOutType, 6);
    EXPECT_EQ(AC::cakeFruitsInType, 1);
    EXPECT_EQ(AC::coinCount, 3);
    EXPECT_EQ(AC::tenbinCoinCount, 2);
    // Nothing above counts as damage, neither the absent "Item3" nor the '2' among the flags, so
    // the log stays empty.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(StateTest, DamagedFlagAndItemStringsLoadBadPositionsAsZero) {
    struct Case {
        const char* name;
        std::string events, items;
        std::vector<int> wantFlags;  // set flags
        std::vector<std::pair<int, int>> wantItems;
    };
    // Has 154 characters. The four extra '1's lie beyond the table and must be ignored without
    // losing the flags before them.
    std::string longer = flagString({1}) + "1111";
    // Flags 2 and 3 are set first, then position 3 is overwritten with a letter. Only flag 2
    // remains, which shows that one bad character costs its own position and not the rest of the
    // string.
    std::string badChars = flagString({2, 3});
    badChars[3] = 'x';  // not a digit
    badChars[4] = '-';
    // A short string fills the positions it has and leaves the others at zero: "0101" sets flags 1
    // and 3. In the last row "1x3?5" loads as 1, 0, 3, 0, 5. All four rows must also report damage
    // in the log.
    const Case cases[] = {
        {"empty", "", "", {}, {}},
        {"short", "0101", "12", {1, 3}, {{0, 1}, {1, 2}}},
        {"longer than the table", longer, std::string(60, '1'), {1}, {{49, 1}}},
        {"non-digits",
         badChars,
         "1x3?5" + std::string(45, '0'),
         {2},
         {{0, 1}, {1, 0}, {2, 3}, {3, 0}, {4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        store.deleteAll();
        engine::Log::clear();
        // The same string goes into all three flag tables, because they have to be read by the
        // same rules.
        store.setString("EventInfo", c.events);
        store.setString("HintInfo", c.events);
        store.setString("AnswerInfo", c.events);
        store.setString("ItemInfo", c.items);
        load();
        for (int e = 0; e < 150; ++e) {
            const bool want = std::find(c.wantFlags.begin(), c.wantFlags.end(), e) != c.wantFlags.end();
            EXPECT_EQ(AC::eventInfo[size_t(e)], want) << e;
            EXPECT_EQ(AC::hintInfo[size_t(e)], want) << e;
            EXPECT_EQ(AC::answerInfo[size_t(e)], want) << e;
        }
        for (auto [item, state] : c.wantItems) EXPECT_EQ(AC::itemInfo[size_t(item)], state) << item;
        EXPECT_TRUE(engine::Log::contains("saved \"EventInfo\" is damaged"));
        EXPECT_TRUE(engine::Log::contains("saved \"ItemInfo\" is damaged"));
    }
}

TEST_F(StateTest, DamagedSlotsLanguageAndOtherValuesLoadSafely) {
    // The lambdas capture nothing and so convert to plain function pointers; they reach the loaded
    // values through the static state. A null logFragment means that the row makes no demand on
    // the log.
    struct Case {
        const char* name;
        void (*put)(engine::MemoryStore&);
        bool (*check)();
        const char* logFragment;
    };
    // Two kinds of repair are expected. Slots, language and cake parts fall back to a fixed value
    // (99, English, 0), while volumes move to the nearest end of their range: 5 becomes 1 and -1
    // becomes 0. Slot value 98 is refused although it is below 99, since only 0 to 49 and 99
    // itself are valid.
    const Case cases[] = {
        {"slot 50", [](engine::MemoryStore& s) { s.setInt("Item1", 50); },
         [] { return AC::itemTBL[0] == 99; }, "\"Item1\" holds 50"},
        {"slot -1", [](engine::MemoryStore& s) { s.setInt("Item20", -1); },
         [] { return AC::itemTBL[19] == 99; }, "\"Item20\" holds -1"},
        {"slot 98", [](engine::MemoryStore& s) { s.setInt("Item5", 98); },
         [] { return AC::itemTBL[4] == 99; }, "\"Item5\" holds 98"},
        {"slot stored as text", [](engine::MemoryStore& s) { s.setString("Item2", "7"); },
         [] { return AC::itemTBL[1] == 99; }, nullptr},
        {"language 12", [](engine::MemoryStore& s) { s.setInt("Language", 12); },
         [] { return AC::language == Const::Language::ENGLISH; }, "\"Language\" holds 12"},
        {"language -3", [](engine::MemoryStore& s) { s.setInt("Language", -3); },
         [] { return AC::language == Const::Language::ENGLISH; }, "\"Language\" holds -3"},
        {"cream 3", [](engine::MemoryStore& s) { s.setInt("CakeCreamType", 3); },
         [] { return AC::cakeCreamType == 0; }, "\"CakeCreamType\" holds 3"},
        {"fruit 7", [](engine::MemoryStore& s) { s.setInt("CakeFruitsInType", 7); },
         [] { return AC::cakeFruitsInType == 0; }, "\"CakeFruitsInType\" holds 7"},
        {"volume 5", [](engine::MemoryStore& s) { s.setFloat("MusicVolume", 5.0f); },
         [] { return AC::musicVolume == 1.0f; }, "\"MusicVolume\" holds"},
        {"volume -1", [](engine::MemoryStore& s) { s.setFloat("EffectVolume", -1.0f); },
         [] { return AC::effectVolume == 0.0f; }, "\"EffectVolume\" holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::resetState();
        store.deleteAll();
        engine::Log::clear();
        c.put(store);
        load();
        EXPECT_TRUE(c.check());
        if (c.logFragment) {
            EXPECT_TRUE(engine::Log::contains(c.logFragment));
        }
    }
}

TEST_F(StateTest, AbsentLanguageIsPickedFromTheDevice) {
    struct Case {
        const char* device;
        int want;
    };
    // Plain "zh" is treated like "zh-Hans". Dutch and Swedish are not among the game's languages
    // and end up as English.
    const Case cases[] = {{"ja", 1},  {"zh-Hans", 2}, {"zh", 2}, {"zh-Hant", 3}, {"ko", 4},
                          {"es", 5},  {"de", 6},      {"fr", 7}, {"ru", 8},      {"it", 9},
                          {"pt", 10}, {"ar", 11},     {"en", 0}, {"nl", 0},      {"sv", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        engine::setSystemLanguage(c.device);
        store.deleteAll();
        load();
        EXPECT_EQ(AC::language, c.want);
        // The pick must stay out of the store. Once written, it would count as a saved choice and
        // a later change of the device's language would no longer be followed.
        EXPECT_FALSE(store.hasKey("Language"));
    }
    // The saved value is 0 on purpose: an existing key holding zero must be told apart from an
    // absent one, or the device's "ja" would win.
    store.setInt("Language", 0);  // a saved choice wins over the device
    engine::setSystemLanguage("ja");
    load();
    EXPECT_EQ(AC::language, 0);
}

TEST_F(StateTest, LocalizeProcSetsTheLanguageCode) {
    // Numbers 0 to 11 each have a code. 12 and -1 lie just outside and must give "en" instead of
    // reading past the table.
    const std::pair<int, const char*> cases[] = {
        {0, "en"}, {1, "ja"}, {2, "zh-CN"}, {3, "zh-TW"}, {4, "ko"},  {5, "es"},  {6, "de"},
        {7, "fr"}, {8, "ru"}, {9, "it"},    {10, "pt"},   {11, "ar"}, {12, "en"}, {-1, "en"}};
    for (auto [language, code] : cases) {
        AC::language = language;
        AC::LocalizeProc();
        EXPECT_EQ(engine::localization().language(), code) << language;
    }
}

// --- reset and delete ---------------------------------------------------------------

TEST_F(StateTest, NoSaveGameDataInitPutsBackTheSameStartOrders) {
    // The second round disturbs the inputs again and must reach the same orders. That would fail
    // if the start orders were shuffled or if the first round had altered the tables they are
    // copied from.
    for (int round = 0; round < 2; ++round) {
        kissa_test::SetIn("shikakeDial4Pass", {1, 2, 3, 4});
        kissa_test::FillIn("shikakeIroAwase8Pass", 5);
        kissa_test::FillIn("shikakeSaikoro", 6);
        kissa_test::SetIn("shikakeNarabikae4Pass", {0, 1, 2, 3});
        kissa_test::FillIn("shikakePicturePuzzle3x4Pass", 1);
        AC::NoSaveGameDataInit();
        // The dial, colour and dice inputs go back to zeros, while the sorting puzzles and the
        // picture puzzle need a fixed scrambled order, since zeros would not be an arrangement of
        // their pieces.
        EXPECT_EQ(kissa_test::InputOf("shikakeDial4Pass"), std::vector<int>(4, 0));
        EXPECT_EQ(kissa_test::InputOf("shikakeIroAwase8Pass"), std::vector<int>(8, 0));
        EXPECT_EQ(kissa_test::InputOf("shikakeSaikoro"), std::vector<int>(7, 0));
        EXPECT_EQ(kissa_test::InputOf("shikakeNarabikae4Pass"), (std::vector<int>{2, 3, 1, 0}));
        EXPECT_EQ(kissa_test::InputOf("shikakeNarabikae5Pass"), (std::vector<int>{4, 2, 0, 1, 3}));
        // Eleven entries with values from 0 to 11; 6 is the one left out.
        EXPECT_EQ(kissa_test::InputOf("shikakePicturePuzzle3x4Pass"),
                  (std::vector<int>{7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4}));
    }
    // Only memory is touched. Deleting the saved keys is left to DeleteDataProc.
    EXPECT_TRUE(store.journal().empty());
}

TEST_F(StateTest, DeleteDataProcDeletesProgressAndKeepsSettings) {
    const std::vector<std::string> progress = {
        "SaveGameOn",    "EventInfo",         "ItemInfo",         "HintInfo",  "AnswerInfo",
        "CakeCreamType", "CakeFruitsOutType", "CakeFruitsInType", "CoinCount", "TenbinCoinCount"};
    const std::vector<std::string> kept = {
        "VersionNo",     "SoundOn",        "MusicVolume",   "EffectVolume",       "Language",
        "ThumbnailInfo", "SaveEventInfo",  "SaveItemInfo",  "SaveItem1",          "SaveItem20",
        "SaveHintInfo",  "SaveAnswerInfo", "SaveCoinCount", "SaveTenbinCoinCount"};
    store.setInt("VersionNo", 4);
    store.setInt("SoundOn", 0);
    store.setFloat("MusicVolume", 0.5f);
    store.setFloat("EffectVolume", 0.3f);
    store.setInt("Language", 7);
    // Gives each progress key a value, so that finding it gone later means it was deleted. The two
    // keys that loading reads as tables get proper strings further down.
    for (const auto& k : progress) store.setInt(k, 1);
    // The keys without a value yet get a dummy one, since only their survival is checked. The
    // hasKey test protects the real settings stored above, which are compared after the reload.
    for (const auto& k : kept)
        if (!store.hasKey(k)) store.setString(k, "x");
    store.setString("EventInfo", flagString({1}));
    store.setString("ItemInfo", std::string(50, '1'));
    for (int n = 1; n <= 20; ++n) store.setInt("Item" + std::to_string(n), n);
    load();
    // These four are set after loading, to values other than zero, so that an unwanted reset would
    // be noticed.
    AC::hintNo = 12;
    AC::nowScreenNo = 300;
    AC::onMoveLock = true;
    AC::onNewGame = true;
    kissa_test::SetIn("shikakeDial3Pass", {1, 1, 1});
    store.clearJournal();

    AC::DeleteDataProc();

    for (const auto& k : progress) {
        EXPECT_FALSE(store.hasKey(k)) << k;
        // The journal counts a deletion as a write to its key, so 1 means that each key was
        // deleted exactly once.
        EXPECT_EQ(store.writes(k), 1) << k;
    }
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(store.hasKey("Item" + std::to_string(n)));
    for (const auto& k : kept) EXPECT_TRUE(store.hasKey(k)) << k;
    // A single flush closes the whole deletion. Together with the 10 progress keys and 20 bar
    // slots, the journal holds 31 entries.
    EXPECT_EQ(store.flushes(), 1);
    EXPECT_EQ(store.journal().back(), "flush");
    EXPECT_EQ(store.journal().size(), progress.size() + 20 + 1);

    EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_NASHI);
    EXPECT_EQ(AC::eventInfo, decltype(AC::eventInfo){});
    EXPECT_EQ(AC::itemInfo, decltype(AC::itemInfo){});
    for (int slot : AC::itemTBL) EXPECT_EQ(slot, 99);
    // Puzzle inputs return to their start values along with the progress: the dial to zeros, the
    // sorting puzzle to its start order.
    EXPECT_EQ(kissa_test::InputOf("shikakeDial3Pass"), std::vector<int>(3, 0));
    EXPECT_EQ(kissa_test::InputOf("shikakeNarabikae4Pass"),
              std::vector<int>(kNarabikae4Start.begin(), kNarabikae4Start.end()));
    // All three were loaded as 1, so the sum would be above zero if any of them had been
    // forgotten.
    EXPECT_EQ(AC::coinCount + AC::tenbinCoinCount + AC::cakeCreamType, 0);
    // Not progress: left alone.
    EXPECT_EQ(AC::hintNo, 12);
    EXPECT_EQ(AC::nowScreenNo, 300);
    EXPECT_TRUE(AC::onMoveLock);
    EXPECT_TRUE(AC::onNewGame);
    EXPECT_EQ(AC::soundOn, 0);
    EXPECT_EQ(AC::language, 7);

    // The next start-up loads the kept settings.
    AC::resetState();
    load();
    // load() passes version 3, but the stored 4 survived the deletion and is not lowered.
    EXPECT_EQ(AC::versionNo, 4);
    EXPECT_EQ(AC::soundOn, 0);
    EXPECT_EQ(AC::musicVolume, 0.5f);
    EXPECT_EQ(AC::effectVolume, 0.3f);
    EXPECT_EQ(AC::language, 7);
    EXPECT_EQ(AC::eventInfo, decltype(AC::eventInfo){});
}

TEST_F(StateTest, ResetStateZeroesEverything) {
    load();
    AC::SaveEventInfoProc(3);
    AC::nowScreenNo = 100;
    AC::resetState();
    EXPECT_FALSE(AC::eventInfo[3]);
    EXPECT_EQ(AC::versionNo, 0);
    EXPECT_EQ(AC::nowScreenNo, 0);
    // Zeros and not the empty mark 99. resetState gives blank memory and not a new game: bar
    // slots, puzzle orders and volumes get their proper start values only from loading.
    EXPECT_EQ(AC::itemTBL, decltype(AC::itemTBL){});
    EXPECT_EQ(kissa_test::InputOf("shikakeNarabikae4Pass"), std::vector<int>(4, 0));
    EXPECT_EQ(AC::musicVolume, 0.0f);
}

// --- constants ---------------------------------------------------------------------

TEST(ConstTest, TablesHoldTheirFixedValues) {
    // Several of these values end up in saved games, where the state 9 is a digit in "ItemInfo"
    // and the key names are looked up as text. Changing one would make existing saves load
    // differently.
    EXPECT_EQ(Const::ItemInfo::DELETE_ITEM, 9);
    // The arrays count from 0 and the keys from 1, so index 19 must give "Item20".
    EXPECT_EQ(Const::SaveKey::Item[0], "Item1");
    EXPECT_EQ(Const::SaveKey::Item[19], "Item20");
    EXPECT_EQ(Const::SaveKey::SaveItem[0], "SaveItem1");
    EXPECT_EQ(Const::SaveKey::SaveItem[19], "SaveItem20");
    EXPECT_EQ(Const::CakeFruitsType::NASHI, 0);
    EXPECT_EQ(Const::CakeCreamType::NASHI, 0);
    EXPECT_EQ(Const::Item::BLUE_BERRY, 37);
    EXPECT_EQ(Const::Item::COIN6, 25);
    EXPECT_EQ(Const::ThemeColor::COLOR, (engine::Color32{255, 173, 174, 255}));
    EXPECT_EQ(Const::Language::code(0), "en");
    // A number outside the table falls back to English.
    EXPECT_EQ(Const::Language::code(12), "en");
    EXPECT_EQ(Const::Language::code(3), "zh-TW");
}

}  // namespace
}  // namespace kissa
