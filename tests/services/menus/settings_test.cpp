// The settings: the sound toggle, the volume board and the language board, each saved under its
// key and applied at once.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;
using Key = Const::SaveKey;

// Ends in a slash because button names are appended to it, unlike the two board paths, which are
// also looked up by themselves.
const std::string kTitleMenu = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/";
const std::string kSoundBoard = std::string(GameInProcess::kBoards) + "SoundBoard";
const std::string kLanguageBoard = std::string(GameInProcess::kBoards) + "LanguageBoard";

// Music and effects play from two separate sources on different objects, so a setting has to reach
// both of them.
engine::AudioSource* Music(GameInProcess& game) {
    return game.get<engine::AudioSource>("GameController");
}
engine::AudioSource* Effects(GameInProcess& game) {
    return game.get<engine::AudioSource>("AudioMixerController");
}

TEST(SettingsTest, TheSoundToggleIsSavedAndHeardAtOnceWherever) {
    struct Place {
        const char* name;
        std::string button;  // the toggle
        bool inPlay;
    };
    // The title's toggle is there from the start, while the sound board's needs a game in play and
    // the board opened first.
    const Place places[] = {{"the title", kTitleMenu + "MusicButton", false},
                            {"the sound board", kSoundBoard + "/MusicButton", true}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        GameInProcess game;
        if (p.inPlay) {
            game.play();
            game.send("UIController", "DispSoundBoard");
            game.world.frames(1);
        }
        ASSERT_TRUE(game.shown(p.button)) << game.logText();
        // The two tap sounds are summed, so the final check catches either of them.
        const int taps = game.plays(GameInProcess::kTapSound) + game.plays(GameInProcess::kSystemTapSound);
        // Sound is on when the game starts, so the first tap must turn it off and the second on
        // again; the order of this list follows from that.
        for (int sound : {Const::Sound::SOUND_OFF, Const::Sound::SOUND_ON}) {
            SCOPED_TRACE(sound);
            // Emptied before each tap, so the count below is of this tap's writes alone.
            game.store.clearJournal();
            game.tap(p.button);
            EXPECT_EQ(AC::soundOn, sound);
            // The fallback of -1 keeps a missing key from being taken for a stored setting.
            EXPECT_EQ(game.store.getInt(Key::SoundOn, -1), sound);
            EXPECT_EQ(game.store.writes(Key::SoundOn), 1);
            // The write must be flushed at once, or the choice could be lost if the program ended
            // abruptly.
            EXPECT_EQ(game.store.writesSinceFlush(), 0);
            EXPECT_EQ(Music(game)->mute(), sound == Const::Sound::SOUND_OFF);
            EXPECT_EQ(Effects(game)->mute(), sound == Const::Sound::SOUND_OFF);
            // Turning sound on starts the music on whatever shows, the title included.
            EXPECT_EQ(Music(game)->isPlaying(), sound == Const::Sound::SOUND_ON);
            // The title's button holds its pictures one level deeper, under "Image"; the board's
            // holds them directly.
            EXPECT_EQ(game.shown(p.button + (p.inPlay ? "/OnImage" : "/Image/OnImage")),
                      sound == Const::Sound::SOUND_ON);
            EXPECT_EQ(game.shown(p.button + (p.inPlay ? "/OffImage" : "/Image/OffImage")),
                      sound == Const::Sound::SOUND_OFF);
        }
        EXPECT_EQ(game.plays(GameInProcess::kTapSound) + game.plays(GameInProcess::kSystemTapSound), taps)
            << "the toggle plays no tap sound";
    }
}

TEST(SettingsTest, VolumesChangeAsTheSlidersMoveAndAreWrittenOnClose) {
    GameSetup setup;
    // Two different volumes, so sliders wired to each other's key would be noticed.
    setup.saved = [](engine::KeyValueStore& s) {
        s.setFloat(Key::MusicVolume, 0.5f);
        s.setFloat(Key::EffectVolume, 0.75f);
    };
    GameInProcess game(setup);
    game.play();
    game.send("UIController", "DispSoundBoard");
    game.world.frames(1);
    auto* music = game.get<engine::Slider>(kSoundBoard + "/MusicVolumeSlider");
    auto* effects = game.get<engine::Slider>(kSoundBoard + "/EffectVolumeSlider");
    // Stops here if a slider is missing, since the lines below use both pointers.
    ASSERT_TRUE(music && effects) << game.logText();
    EXPECT_FLOAT_EQ(music->value(), 0.5f);
    EXPECT_FLOAT_EQ(effects->value(), 0.75f);

    // Starting the game and opening the board may have written to the store; from here on the
    // journal holds just what the sliders and the close button cause.
    game.store.clearJournal();
    // Music moves twice, to 0.2 and then 0.3. The last value must be heard at once, and closing
    // must write it a single time.
    music->setValue(0.2f);
    effects->setValue(0.9f);
    music->setValue(0.3f);
    EXPECT_FLOAT_EQ(Music(game)->volume(), 0.3f);
    EXPECT_FLOAT_EQ(Effects(game)->volume(), 0.9f);
    EXPECT_FLOAT_EQ(AC::musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(AC::effectVolume, 0.9f);
    EXPECT_TRUE(game.store.journal().empty()) << "nothing is written while the sliders move";

    game.tap(kSoundBoard + "/CloseButton");
    // The tap alone saves nothing: the volumes are written once the punch has ended and the board
    // goes away.
    EXPECT_TRUE(game.store.journal().empty()) << "until the punch ends";
    game.world.advance(0.25);
    EXPECT_EQ(game.find(kSoundBoard), nullptr);
    EXPECT_FLOAT_EQ(game.store.getFloat(Key::MusicVolume), 0.3f);
    EXPECT_FLOAT_EQ(game.store.getFloat(Key::EffectVolume), 0.9f);
    // One write for two moves shows that the intermediate 0.2 never reached the store.
    EXPECT_EQ(game.store.writes(Key::MusicVolume), 1);
    EXPECT_EQ(game.store.writesSinceFlush(), 0);
}

TEST(SettingsTest, EveryLanguageChoiceSetsItsCodeAndEveryText) {
    struct Case {
        const char* button;
        int language;
        const char* code;
    };
    // Serves twice: as the choices to make and, inside the loop, as the list of check marks to
    // inspect after each one.
    const Case cases[] = {
        {"EnglishButton", Const::Language::ENGLISH, "en"},
        {"JapaneseButton", Const::Language::JAPANESE, "ja"},
        {"CSButton", Const::Language::CHINESE_SIMPLIFIED, "zh-CN"},
        {"CTButton", Const::Language::CHINESE_TRADITIONAL, "zh-TW"},
        {"SpanishButton", Const::Language::SPANISH, "es"},
        {"FrenchButton", Const::Language::FRENCH, "fr"},
        {"GermanButton", Const::Language::GERMAN, "de"},
        {"RussianButton", Const::Language::RUSSIAN, "ru"},
        {"PortugueseButton", Const::Language::PORTUGUESE, "pt"},
        {"ItalianButton", Const::Language::ITALIAN, "it"},
        {"KoreanButton", Const::Language::KOREAN, "ko"},
        {"ArabicButton", Const::Language::ARABIC, "ar"},
    };
    // One game and one open board serve the whole table, so each choice is made with the previous
    // one still marked, and a mark that is not cleared shows up.
    GameInProcess game;
    game.play();
    game.send("UIController", "DispLanguageBoard");
    game.world.frames(1);
    ASSERT_TRUE(game.shown(kLanguageBoard)) << game.logText();
    const engine::SpriteRef checked{"UI/Images/Menus/Checked"};
    // A text outside the board, to show that the change reaches what lies behind it.
    auto* menuText = game.get<engine::Text>("CanvasUI/GameUIObj/GameUICanvas/MenuObj/MenuButton/Image/Text");
    auto* boardTitle = game.get<engine::Text>(kLanguageBoard + "/Title");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        game.store.clearJournal();
        game.tap(kLanguageBoard + "/" + c.button);
        EXPECT_EQ(AC::language, c.language);
        EXPECT_EQ(game.store.getInt(Key::Language, -1), c.language);
        EXPECT_EQ(game.store.writesSinceFlush(), 0);
        EXPECT_EQ(engine::localization().language(), c.code);
        // Exactly one of the twelve marks may be set. The comparison is by address, which works
        // because both loops take references into the same array; a copy of the case would never
        // match.
        for (const Case& other : cases)
            EXPECT_EQ(
                game.get<engine::Image>(kLanguageBoard + "/" + other.button + "/Check")->sprite() == checked,
                &other == &c)
                << other.button;
        // Shown texts follow at once: the board's own title, and the game screen behind it.
        const engine::TermTable& terms = engine::localization().table();
        // Expected words come from the loaded table, so a changed translation needs no change
        // here. No frame runs after the tap, so a text refreshed a frame later would fail.
        EXPECT_EQ(boardTitle->text(), *terms.find("Language", c.code));
        EXPECT_EQ(menuText->text(), *terms.find("Menu", c.code));
    }
}

TEST(SettingsTest, TheSameLanguageTwiceIsWrittenTwiceAndAValueOutsideTheTableMarksEnglish) {
    GameInProcess game;
    game.play();
    // Set after play has begun, so the start cannot overwrite it, and before the board opens,
    // since the board chooses its mark from this value.
    AC::language = 42;
    game.send("UIController", "DispLanguageBoard");
    game.world.frames(1);
    const engine::SpriteRef checked{"UI/Images/Menus/Checked"};
    auto check = [&](const char* button) {
        return game.get<engine::Image>(kLanguageBoard + "/" + button + "/Check")->sprite() == checked;
    };
    // With no button for 42, the mark falls back to English instead of being left out.
    EXPECT_TRUE(check("EnglishButton"));
    EXPECT_FALSE(check("ArabicButton"));

    game.store.clearJournal();
    const int taps = game.plays(GameInProcess::kSystemTapSound);
    game.tap(kLanguageBoard + "/ItalianButton");
    game.tap(kLanguageBoard + "/ItalianButton");
    // Choosing the current language again is not skipped, and no busy flag stops the second tap:
    // both write and both sound.
    EXPECT_EQ(game.store.writes(Key::Language), 2);
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 2);
    EXPECT_TRUE(check("ItalianButton"));
    EXPECT_FALSE(check("EnglishButton"));

    game.tap(kLanguageBoard + "/CloseButton");
    // This board's punch is shorter than the sound board's wait of 0.25 s: still shown after 0.05
    // s, gone by 0.15 s.
    game.world.advance(0.05);
    EXPECT_TRUE(game.shown(kLanguageBoard)) << "until its short punch ends";
    game.world.advance(0.1);
    EXPECT_EQ(game.find(kLanguageBoard), nullptr);
}

}  // namespace
}  // namespace kissa::testing
