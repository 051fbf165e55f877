// The clear screen: its layout by aspect class and device language, the Arabic message, and its
// two buttons.
#include <gtest/gtest.h>

#include "services/menus/clear_ui_obj.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// The path ends in a slash so child names can be appended directly; checks on the whole screen use
// "CanvasUI/ClearUIObj" instead.
const std::string kClear = "CanvasUI/ClearUIObj/ClearUICanvas/";

// The clear screen, shown as the UI hub shows it at the end of the game (behind the fading flash).
void ShowClear(GameInProcess& game) {
    // The end of the game is reached from play, so play comes first; the 3.1 s then give the
    // screen time to come up before it is checked.
    game.play();
    game.send("UIController", "DispGameClear");
    game.world.advance(3.1);
    // A failed ASSERT in a helper leaves the helper, not the calling test, which goes on and fails
    // at its own checks too.
    ASSERT_TRUE(game.shown("CanvasUI/ClearUIObj")) << game.logText();
}

TEST(ClearTest, LayoutByAspectClassAndDeviceLanguage) {
    // NaN equals nothing, itself included, so a place left unread would fail the comparisons below
    // instead of passing by chance.
    glm::vec2 buttonsAt{NAN}, messengerAt{NAN}, myAdsAt{NAN}, tamselAt{NAN};  // the template's places
    {
        // A game with the default setup supplies the expected places for the cases where an object
        // must not move. The block ends it before the cases start their own games.
        GameInProcess game;
        ShowClear(game);
        buttonsAt = game.position(kClear + "ClearButtonObj");
        messengerAt = game.position(kClear + "MessengerBannerButton");
        myAdsAt = game.position(kClear + "MyAdsBannerButton");
        tamselAt = game.position(kClear + "TamselBannerButton");
    }
    // If the template already had the buttons at the messenger place, the cases could not tell
    // moved buttons from unmoved ones.
    ASSERT_NE(buttonsAt, ClearUIObj::BUTTON_POS_MESSENGER);
    struct Case {
        const char* name;
        glm::ivec2 screen;
        const char* device;
        // Both an input of the setup and the expected visibility of the MyAds and Tamsel banners.
        bool adverts;
        bool messenger;
        // Places are compared for hidden banners too: in the English 9:19 case the messenger
        // banner is hidden, yet must keep its template place.
        glm::vec2 buttons, messengerPos, myAds, tamsel;
    };
    const glm::vec2 B919 = ClearUIObj::BUTTON_POS_919, M919 = ClearUIObj::MESSENGER_POS_919;
    const glm::vec2 A919 = ClearUIObj::MY_ADS_BANNER_POS_919, T919 = ClearUIObj::TAMSEL_BANNER_POS_919;
    // Language picks the buttons' place within an aspect class: on 1080 x 2340, "ja" gives
    // BUTTON_POS_MESSENGER_919 and "en" gives BUTTON_POS_919. The messenger banner also needs
    // adverts, as the last case shows.
    const Case cases[] = {
        {"9:19, Japanese",
         {1080, 2340},
         "ja",
         true,
         true,
         ClearUIObj::BUTTON_POS_MESSENGER_919,
         M919,
         A919,
         T919},
        {"9:19, English", {1080, 2340}, "en", true, false, B919, messengerAt, A919, T919},
        {"3:4, Korean",
         {1536, 2048},
         "ko",
         true,
         true,
         ClearUIObj::BUTTON_POS_MESSENGER,
         messengerAt,
         myAdsAt,
         tamselAt},
        {"16:9, English", {1080, 1920}, "en", true, false, buttonsAt, messengerAt, myAdsAt, tamselAt},
        {"no adverts, Chinese: no banner, the buttons moved all the same",
         {1080, 1920},
         "zh-Hans",
         false,
         false,
         ClearUIObj::BUTTON_POS_MESSENGER,
         messengerAt,
         myAdsAt,
         tamselAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetup setup = GameSetup::On(c.screen, c.device, c.adverts);
        GameInProcess game(setup);
        ShowClear(game);
        EXPECT_EQ(game.position(kClear + "ClearButtonObj"), c.buttons);
        EXPECT_EQ(game.position(kClear + "MessengerBannerButton"), c.messengerPos);
        EXPECT_EQ(game.position(kClear + "MyAdsBannerButton"), c.myAds);
        EXPECT_EQ(game.position(kClear + "TamselBannerButton"), c.tamsel);
        EXPECT_EQ(game.shown(kClear + "MessengerBannerButton"), c.messenger);
        EXPECT_EQ(game.shown(kClear + "MyAdsBannerButton"), c.adverts);
        EXPECT_EQ(game.shown(kClear + "TamselBannerButton"), c.adverts);
    }
}

TEST(ClearTest, OnlyTheArabicMessageShowsInArabic) {
    for (int language = 0; language < Const::Language::COUNT; ++language) {
        SCOPED_TRACE(language);
        GameSetup setup;
        // The language is put in the store before the game starts, so it is read as a saved choice
        // would be.
        setup.saved = [language](engine::KeyValueStore& s) { s.setInt("Language", language); };
        GameInProcess game(setup);
        ShowClear(game);
        const bool arabic = language == Const::Language::ARABIC;
        // Exactly one of the two texts may show, so each language checks both.
        EXPECT_EQ(game.shown(kClear + "ClearObj/ClearTextAR"), arabic);
        EXPECT_EQ(game.shown(kClear + "ClearObj/ClearText"), !arabic);
    }
}

TEST(ClearTest, TheReviewLeavesBothButtonsUsableAndTheTitleButtonGoesBack) {
    GameInProcess game;
    ShowClear(game);
    const std::string review = kClear + "ClearButtonObj/ReviewButton",
                      title = kClear + "ClearButtonObj/GoTitleButton";
    // Entering play may already have sounded taps, so later counts are relative to this one.
    const int taps = game.plays(GameInProcess::kSystemTapSound);
    game.tap(review);
    game.tap(title);  // both share the busy flag: ignored during the review's punch
    EXPECT_TRUE(engine::openedUrls().empty()) << "the page opens when the punch ends";
    game.world.advance(0.25);
    EXPECT_EQ(engine::openedUrls(),
              std::vector<std::string>{"https://store.tamsel.example/games/crumbwick/review"});
    EXPECT_TRUE(game.shown("CanvasUI/ClearUIObj"));

    // A second review opens a second page only if the first punch released the busy flag.
    game.tap(review);
    game.world.advance(0.25);
    EXPECT_EQ(engine::openedUrls().size(), 2u);
    game.tap(title);
    game.world.advance(0.1);
    EXPECT_TRUE(game.shown("CanvasUI/ClearUIObj")) << "until the punch ends";
    game.world.advance(0.15);
    EXPECT_FALSE(game.shown("CanvasUI/ClearUIObj"));
    EXPECT_TRUE(game.shown("CanvasUI/TitleUIObj"));
    EXPECT_EQ(AC::nowScreenNo, 0);
    // Two reviews and one title tap; the title tap ignored during the first punch made no sound.
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 3);

    // The clear screen shown again starts with its buttons free.
    game.send("UIController", "DispGameClear");
    game.world.advance(3.1);
    // A busy flag left set by the title button would swallow this tap and leave the count of pages
    // at 2.
    game.tap(review);
    game.world.advance(0.25);
    EXPECT_EQ(engine::openedUrls().size(), 3u);
}

}  // namespace
}  // namespace kissa::testing
