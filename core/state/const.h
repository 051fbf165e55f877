/*
 * Fixes the keys and numbers under which the game state is kept and saved. SaveKey names entries
 * in the key-value store, while several other tables give the values that go into those entries or
 * index the state arrays. Loading reads a save back by these same keys, positions and values, so
 * changing an existing one changes what an older save means. Language also carries code: code()
 * maps a value to a localisation code, and fromSystemLanguage picks a value from a device tag.
 */
#pragma once
// Named numbers and strings shared by the whole game. Read-only; reach a value as
// Const::<Table>::<NAME>, e.g. Const::ItemInfo::SELECT_ITEM.
#include <array>
#include <string>
#include <string_view>

// codec.h needs SceneObject complete.
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

namespace kissa {

struct Const {
    // Keys of the saved state. Each key equals its field name; the slot keys count from 1.
    struct SaveKey {
        static inline const std::string VersionNo{"VersionNo"};
        static inline const std::string SoundOn{"SoundOn"};
        static inline const std::string MusicVolume{"MusicVolume"};
        static inline const std::string EffectVolume{"EffectVolume"};
        static inline const std::string SaveGameOn{"SaveGameOn"};
        static inline const std::string EventInfo{"EventInfo"};
        static inline const std::string ItemInfo{"ItemInfo"};
        // Index and key differ by one: bar slot 0 is stored under "Item1" and slot 19 under
        // "Item20". Each slot is an entry of its own, so one slot can be saved without rewriting
        // the rest.
        static inline const std::array<std::string, 20> Item{
            "Item1",  "Item2",  "Item3",  "Item4",  "Item5",  "Item6",  "Item7",
            "Item8",  "Item9",  "Item10", "Item11", "Item12", "Item13", "Item14",
            "Item15", "Item16", "Item17", "Item18", "Item19", "Item20"};
        static inline const std::string Language{"Language"};
        // Hints and answers are loaded like EventInfo, as one character per event number, so a
        // full string has 150 characters.
        static inline const std::string HintInfo{"HintInfo"};
        static inline const std::string AnswerInfo{"AnswerInfo"};
        // A key that puts Save before a plain key's name is a separate entry; writing one leaves
        // the other as it was.
        static inline const std::string SaveEventInfo{"SaveEventInfo"};
        static inline const std::string SaveItemInfo{"SaveItemInfo"};
        static inline const std::array<std::string, 20> SaveItem{
            "SaveItem1",  "SaveItem2",  "SaveItem3",  "SaveItem4",  "SaveItem5",  "SaveItem6",  "SaveItem7",
            "SaveItem8",  "SaveItem9",  "SaveItem10", "SaveItem11", "SaveItem12", "SaveItem13", "SaveItem14",
            "SaveItem15", "SaveItem16", "SaveItem17", "SaveItem18", "SaveItem19", "SaveItem20"};
        static inline const std::string SaveHintInfo{"SaveHintInfo"};
        static inline const std::string SaveAnswerInfo{"SaveAnswerInfo"};
        static inline const std::string CakeCreamType{"CakeCreamType"};
        static inline const std::string SaveCakeCreamType{"SaveCakeCreamType"};
        static inline const std::string CakeFruitsOutType{"CakeFruitsOutType"};
        static inline const std::string SaveCakeFruitsOutType{"SaveCakeFruitsOutType"};
        static inline const std::string CakeFruitsInType{"CakeFruitsInType"};
        static inline const std::string SaveCakeFruitsInType{"SaveCakeFruitsInType"};
        static inline const std::string CoinCount{"CoinCount"};
        static inline const std::string SaveCoinCount{"SaveCoinCount"};
        static inline const std::string TenbinCoinCount{"TenbinCoinCount"};
        static inline const std::string SaveTenbinCoinCount{"SaveTenbinCoinCount"};
    };

    // Item numbers: indices into ApplicationController::itemInfo (38 to 49 name no item).
    struct Item {
        // The number is also the item's position in the saved ItemInfo string and the value stored
        // for a bar slot. Renumbering an item would make an existing save give the player a
        // different one.
        static constexpr int LAST_KEY = 0;
        static constexpr int JIGSAW_PUZZLE1 = 1;
        static constexpr int JIGSAW_PUZZLE2 = 2;
        static constexpr int JIGSAW_PUZZLE3 = 3;
        static constexpr int JIGSAW_PUZZLE4 = 4;
        static constexpr int CARD_KEY = 5;
        static constexpr int KEY_SPOON = 6;
        static constexpr int KEY_JIGSAW_PUZZLE = 7;
        static constexpr int TAMAGO = 8;
        static constexpr int MILK = 9;
        static constexpr int HAND_MIXER = 10;
        static constexpr int HAND_MIXER_BEATER = 11;
        static constexpr int HAND_MIXER_KANSEI = 12;
        static constexpr int CAKE_KIJI = 13;
        static constexpr int CANDLE_TOUCH = 14;
        static constexpr int MITON = 15;
        static constexpr int CAKE_KIJI_YAKETA = 16;
        static constexpr int ICHIGO = 17;
        static constexpr int MEMO_SAIKORO_OKIMONO = 18;
        static constexpr int CAKE_PALLET_KNIFE = 19;
        // COIN1 to COIN6 must stay consecutive: loadTenbinCoinCount gets the balance's limit from
        // 25 - 20 + 1 = 6.
        static constexpr int COIN1 = 20;
        static constexpr int COIN2 = 21;
        static constexpr int COIN3 = 22;
        static constexpr int COIN4 = 23;
        static constexpr int COIN5 = 24;
        static constexpr int COIN6 = 25;
        static constexpr int CHEESE_CAKE = 26;
        static constexpr int CANDLE_TOUCH_FIRE = 27;
        static constexpr int MEMO_OPEN = 28;
        static constexpr int HAKURIKIKO = 29;
        static constexpr int SATO = 30;
        static constexpr int OVEN_PLATE = 31;
        static constexpr int BUTTER = 32;
        static constexpr int CAKE = 33;
        static constexpr int COIN_KANRI = 34;
        static constexpr int MUSCAT = 35;
        static constexpr int KIWI = 36;
        static constexpr int BLUE_BERRY = 37;
    };

    // Item states. Each is one decimal digit: the saved item string keeps one character per item.
    struct ItemInfo {
        static constexpr int NO_ITEM = 0;
        static constexpr int GET_ITEM = 1;
        static constexpr int SELECT_ITEM = 2;
        static constexpr int PUT_ITEM = 3;
        static constexpr int PUT_ITEM2 = 4;
        static constexpr int ZOOM_ITEM = 5;
        // The largest state that still fits one character. ItemInfoString logs a state of 10 or
        // more and writes 0 in its place.
        static constexpr int DELETE_ITEM = 9;
    };

    // The value is saved as a plain int and also indexes CODES, so the numbers must run from 0
    // without gaps and in the order of that table. loadLanguage accepts 0 to COUNT - 1 and turns
    // other stored numbers into English.
    struct Language {
        static constexpr int ENGLISH = 0;
        static constexpr int JAPANESE = 1;
        static constexpr int CHINESE_SIMPLIFIED = 2;
        static constexpr int CHINESE_TRADITIONAL = 3;
        static constexpr int KOREAN = 4;
        static constexpr int SPANISH = 5;
        static constexpr int GERMAN = 6;
        static constexpr int FRENCH = 7;
        static constexpr int RUSSIAN = 8;
        static constexpr int ITALIAN = 9;
        static constexpr int PORTUGUESE = 10;
        static constexpr int ARABIC = 11;
        // One past the last language, and the length of CODES. Raising it without adding a code
        // still compiles, because std::array fills the missing entry with an empty string view.
        static constexpr int COUNT = 12;

        // Localisation code per language value.
        static constexpr std::array<std::string_view, COUNT> CODES{"en", "ja", "zh-CN", "zh-TW", "ko", "es",
                                                                   "de", "fr", "ru",    "it",    "pt", "ar"};
        // "en" for English and for any value outside the table.
        static constexpr std::string_view code(int language) {
            // The range test comes before the cast, so a negative number never turns into a huge
            // index. For example, 3 gives "zh-TW", while -1 and 12 both give "en".
            return (language >= 1 && language < COUNT) ? CODES[size_t(language)] : CODES[0];
        }
        // The game language a device language picks when none is saved yet: the device's
        // language tag ("ja", "zh-Hans", "zh-TW", "pt-BR", ...), English when not listed.
        static int fromSystemLanguage(std::string_view tag);
    };

    struct CameraPos {
        static constexpr int TITLE = 1;
        static constexpr int CLEAR = 9;
    };

    // A save without the SoundOn key loads as SOUND_ON.
    struct Sound {
        static constexpr int SOUND_OFF = 0;
        static constexpr int SOUND_ON = 1;
    };

    struct SaveGame {
        static constexpr int DATA_NASHI = 0;
        static constexpr int DATA_ARI = 1;
    };

    // The values start at 1, so a zero matches none of these types.
    struct RewardedVideoType {
        static constexpr int HINT = 1;
        static constexpr int ANSWER = 2;
        static constexpr int SCREEN_SHOT = 3;
    };

    // These are not the item states of the same names: GET_ITEM is 0 here but 1 in ItemInfo, and
    // ZOOM_ITEM is 1 here but 5 there. All are plain ints, so the compiler does not catch a
    // mix-up.
    struct ZoomItemType {
        static constexpr int GET_ITEM = 0;
        static constexpr int ZOOM_ITEM = 1;
    };

    struct MoveScreenButton {
        static constexpr int NONE = 0;
        static constexpr int BACK = 1;
    };

    struct ThemeColor {
        static constexpr engine::Color32 COLOR{255, 173, 174, 255};
    };

    // LoadSavedState uses CHOCO_CREAM as the highest kind it accepts. A kind added after it needs
    // that bound moved too, or a saved 3 would load as 0.
    struct CakeCreamType {
        static constexpr int NASHI = 0;
        static constexpr int NAMA_CREAM = 1;
        static constexpr int CHOCO_CREAM = 2;
    };

    // One table serves both the outer and the inner fruit state, with MANGO as the load limit for
    // each. The numbers are not item numbers: KIWI is 1 here but 36 in Item.
    struct CakeFruitsType {
        static constexpr int NASHI = 0;
        static constexpr int KIWI = 1;
        static constexpr int MUSCAT = 2;
        static constexpr int BANANA = 3;
        static constexpr int ICHIGO = 4;
        static constexpr int BLUE_BERRY = 5;
        static constexpr int MANGO = 6;
    };

    // Declared for completeness; nothing reads them.
    struct Event {
        static constexpr int DOOR = 0;
    };
    struct EventInfo {
        static constexpr int OFF = 0;
        static constexpr int ON = 1;
    };
};

}  // namespace kissa
