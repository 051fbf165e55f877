// The title: its layout by aspect class and device language, the logo of the game's language,
// the banners, and the title buttons a saved game allows.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <vector>

#include "services/menus/title_ui_obj.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

constexpr const char* kTitle = "CanvasUI/TitleUIObj/";
const std::string kDyn = std::string(kTitle) + "TitleUIDynamicCanvas/";
const std::string kStatic = std::string(kTitle) + "TitleUIStaticCanvas/";

// The six objects the layout moves, with their 9:19 places.
struct Placed {
    // Path from the scene root, joined from the canvas prefixes above, so a lookup does not depend
    // on which objects share a short name.
    std::string path;
    glm::vec2 at919;
};
const Placed kPlaced[] = {
    {kDyn + "Title", TitleUIObj::TITLE_POS_919},
    {kDyn + "TitleButtonObj", TitleUIObj::BUTTON_POS_919},
    {kDyn + "TitleMenuButtonObj", TitleUIObj::MENU_BUTTON_POS_919},
    {kStatic + "MyAdsBannerButton", TitleUIObj::MY_ADS_BANNER_POS_919},
    {kStatic + "TamselBannerButton", TitleUIObj::TAMSEL_BANNER_POS_919},
    {kStatic + "MessengerObj", TitleUIObj::MESSENGER_POS_919},
};

// The template's places, as a 16:9 screen leaves them.
std::vector<glm::vec2> TemplatePlaces() {
    // The game lives just for this call, so the places are copied out as values before it is
    // destroyed. They keep the order of kPlaced, which lets the test walk both lists with one
    // index.
    GameInProcess game;
    std::vector<glm::vec2> out;
    for (const Placed& p : kPlaced) out.push_back(game.position(p.path));
    return out;
}

// A fresh game is started per case, and what it shows is compared with the table. The template
// places are measured rather than written down, so a change to the template needs no change here.
TEST(TitleTest, LayoutByAspectClassAndDeviceLanguage) {
    const std::vector<glm::vec2> templatePlaces = TemplatePlaces();
    // Were a template place equal to its 9:19 place, the position check below would pass whichever
    // layout was chosen.
    for (size_t i = 0; i < std::size(kPlaced); ++i)
        ASSERT_NE(templatePlaces[i], kPlaced[i].at919)
            << kPlaced[i].path << ": the case table needs them apart";

    struct Case {
        const char* name;
        glm::ivec2 screen;
        const char* device;
        std::optional<int> savedLanguage;  // the game's language, when one was chosen before
        bool adverts;
        bool both;   // the title shown again with the 9:19 and the 3:4 flags both set
        bool moved;  // the 9:19 places
        bool japaneseLogo;
        const char* messenger;  // the picture shown, or "" for no messenger banner
    };
    // The logo and the messenger banner follow different languages. With a Korean device and a
    // saved Japanese game, the logo is Japanese while the banner shows ImageKR. With no saved
    // language the device decides both: "ja" gives the Japanese logo and ImageJPN.
    const Case cases[] = {
        {"16:9, English", {1080, 1920}, "en", {}, true, false, false, false, ""},
        {"9:19, Japanese", {1080, 2340}, "ja", {}, true, false, true, true, "ImageJPN"},
        {"9:19 with the 3:4 flag too", {1080, 1920}, "ja", {}, true, true, false, true, "ImageJPN"},
        {"3:4, Korean device, Japanese game",
         {1536, 2048},
         "ko",
         Const::Language::JAPANESE,
         true,
         false,
         false,
         true,
         "ImageKR"},
        {"9:19, traditional Chinese", {1080, 2340}, "zh-Hant", {}, true, false, true, false, "ImageCH"},
        {"16:9, simplified Chinese device, English game",
         {1080, 1920},
         "zh-Hans",
         Const::Language::ENGLISH,
         true,
         false,
         false,
         false,
         "ImageCH"},
        {"9:19, English: no messenger banner", {1080, 2340}, "en", {}, true, false, true, false, ""},
        {"41:59, French", {1180, 1696}, "fr", {}, true, false, false, false, ""},
        {"no adverts, Japanese: no banner at all", {1080, 1920}, "ja", {}, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetup setup = GameSetup::On(c.screen, c.device, c.adverts);
        // The saved language has to be in the store before the game starts, so it is handed over
        // as a setup step. The lambda keeps its own copy of the number. Without a saved language
        // the step is not set, and the game falls back on the device language.
        if (c.savedLanguage)
            setup.saved = [l = *c.savedLanguage](engine::KeyValueStore& s) { s.setInt("Language", l); };
        GameInProcess game(setup);
        // The flags are set by hand after start-up, because this screen is 1080 by 1920 and would
        // not set them itself. Showing the title again makes the layout run with both set, and the
        // expected result is the template's places, not the 9:19 ones.
        if (c.both) {
            AC::onAspect919 = AC::onAspect34 = true;
            game.send("UIController", "DispTitle");
            game.world.frames(1);
        }
        for (size_t i = 0; i < std::size(kPlaced); ++i) {
            const glm::vec2 want = c.moved ? kPlaced[i].at919 : templatePlaces[i];
            EXPECT_EQ(game.position(kPlaced[i].path), want) << kPlaced[i].path;
        }
        // Both logos are checked, so a title showing the two at once, or neither, fails.
        EXPECT_EQ(game.shown(kDyn + "Title/LogoImageJPN"), c.japaneseLogo);
        EXPECT_EQ(game.shown(kDyn + "Title/LogoImageENG"), !c.japaneseLogo);
        EXPECT_EQ(game.shown(kStatic + "MyAdsBannerButton"), c.adverts);
        EXPECT_EQ(game.shown(kStatic + "TamselBannerButton"), c.adverts);
        // An empty name starts with its terminator, so "" means that the whole messenger object
        // must be hidden.
        EXPECT_EQ(game.shown(kStatic + "MessengerObj"), *c.messenger != '\0');
        // The comparison is by text, not by pointer. For "" no picture matches, so the three must
        // all be hidden.
        for (const char* picture : {"ImageJPN", "ImageKR", "ImageCH"})
            EXPECT_EQ(game.shown(kStatic + "MessengerObj/" + picture), std::string(picture) == c.messenger)
                << picture;
    }
}

TEST(TitleTest, ALanguageChosenOnTheTitleSwitchesTheLogoAtOnce) {
    GameInProcess game;
    const std::string board = std::string(GameInProcess::kBoards) + "LanguageBoard/";
    // The board is opened through the title's own button and given a quarter second to appear;
    // without it the taps below would have nothing to land on.
    game.tap(kDyn + "TitleMenuButtonObj/LanguageButton");
    game.world.advance(0.25);
    ASSERT_TRUE(game.shown(board)) << game.logText();
    // Japanese comes up twice so that the logo is switched in both directions. Korean and English
    // both expect the English logo.
    for (auto [button, japanese] : {std::pair{"JapaneseButton", true}, std::pair{"KoreanButton", false},
                                    std::pair{"JapaneseButton", true}, std::pair{"EnglishButton", false}}) {
        SCOPED_TRACE(button);
        game.world.service<engine::UiInput>().tapPath(board + button);
        game.world.frames(1);  // the tap lands in this frame: no later frame is needed
        EXPECT_EQ(game.shown(kDyn + "Title/LogoImageJPN"), japanese);
        EXPECT_EQ(game.shown(kDyn + "Title/LogoImageENG"), !japanese);
    }
}

}  // namespace
}  // namespace kissa::testing
