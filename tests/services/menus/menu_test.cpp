// The menu: its button on the game screen, the version text, the buttons that depend on the
// debug and no-adverts settings, and where each of its buttons leads.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "services/menus/menu_board.h"
#include "tests/services/game_in_process.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// No trailing slash here: the board itself is looked up by this path, and its children are reached
// with "/" and a name.
const std::string kMenu = std::string(GameInProcess::kBoards) + "MenuBoard";
constexpr const char* kMenuButton = "CanvasUI/GameUIObj/GameUICanvas/MenuObj/MenuButton";

// Counts instead of finding, so that a board opened twice is noticed. A board marked for
// destruction can still be among the children until the frame ends; skipping it lets a test check
// right after a tap, without running a frame.
int BoardsNamed(GameInProcess& game, const std::string& name) {
    int n = 0;
    engine::SceneObject* canvas = game.find("CanvasUI/PanelCanvas");
    for (size_t i = 0; i < canvas->childCount(); ++i)
        n += canvas->child(i)->name() == name && !canvas->child(i)->pendingDestroy();
    return n;
}

TEST(MenuTest, VersionTextShowsThreeDigitsAndTheBuild) {
    struct Case {
        int version, build;
        const char* text;
        bool warned;
    };
    // The first three digits count, so 1234 reads 1.2.3 without a warning. Shorter numbers are
    // filled with zeros on the left and warned about: 42 becomes 0.4.2. A negative one counts as
    // zero, so -12 gives 0.0.0 and not 0.1.2.
    const Case cases[] = {
        {102, 15, "Ver.1.0.2 (15)", false}, {100, 3, "Ver.1.0.0 (3)", false},
        {1234, 3, "Ver.1.2.3 (3)", false},  {999, 0, "Ver.9.9.9 (0)", false},
        {42, 7, "Ver.0.4.2 (7)", true},     {5, 1, "Ver.0.0.5 (1)", true},
        {0, 2, "Ver.0.0.0 (2)", true},      {-12, 2, "Ver.0.0.0 (2)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a warning logged by an earlier case would satisfy or spoil the check of
        // this one.
        engine::Log::clear();
        EXPECT_EQ(VersionText(c.version, c.build), c.text);
        EXPECT_EQ(engine::Log::contains("fewer than three digits"), c.warned);
    }
}

TEST(MenuTest, TheMenuShowsTheVersionAndTheButtonsOfItsSetting) {
    struct Case {
        bool debug, noAds;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string("debug ") + (c.debug ? "on" : "off") + ", no adverts " +
                     (c.noAds ? "on" : "off"));
        GameInProcess game;
        game.play();
        // Set after play has begun and before the menu opens, so the menu is built with these
        // values whatever the start of the game put there.
        AC::onDebugMode = c.debug;
        AC::noAds = c.noAds;
        game.tap(kMenuButton);
        ASSERT_TRUE(game.shown(kMenu)) << game.logText();
        EXPECT_EQ(game.get<engine::Text>(kMenu + "/VersionText")->text(), "Ver.1.0.0 (1)");
        // Either setting alone brings the debug group, and the special-thanks button gives way to
        // it: the two never show together.
        const bool debugGroup = c.debug || c.noAds;
        EXPECT_EQ(game.shown(kMenu + "/GrpDebugButtonObj"), debugGroup);
        EXPECT_EQ(game.shown(kMenu + "/SpecialThanksButton"), !debugGroup);
    }
}

TEST(MenuTest, EachButtonLeadsWhereItSays) {
    struct Case {
        const char* button;
        const char* opens;  // the board that takes the menu's place, or "" for none
        bool systemTap;
        bool menuStays;
        // Also decides the expected screen number: 0 on the title, 100 when still in play.
        bool title;
        const char* url;  // the address opened, or ""
    };
    // The privacy policy is the one row that leaves the menu open, and it opens an address instead
    // of a board.
    const Case cases[] = {
        {"GoTitleButton", "", true, false, true, ""},
        {"SoundButton", "SoundBoard", true, false, false, ""},
        {"HowToPlayButton", "HowToPlayBoard", true, false, false, ""},
        {"LanguageButton", "LanguageBoard", true, false, false, ""},
        {"SpecialThanksButton", "SpecialThanksBoard", true, false, false, ""},
        {"PrivacyPolicyButton", "", false, true, false, "https://www.tamsel.example/privacy/"},
        {"GrpDebugButtonObj/TestSkipButton", "TestSkipBoard", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameInProcess game;
        game.play();
        AC::noAds = std::string(c.button).starts_with("Grp");  // the special-thanks button needs adverts
        game.tap(kMenuButton);
        ASSERT_TRUE(game.shown(kMenu + "/" + c.button)) << game.logText();
        // Taken once the menu is open, because the menu button plays the same sound.
        const int systemTaps = game.plays(GameInProcess::kSystemTapSound);
        game.tap(kMenu + "/" + c.button);
        game.tap(kMenu + "/" + c.button);  // once busy, a second tap does nothing
        EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound) - systemTaps, c.systemTap ? 1 : 0);
        // No time has passed since the taps, so these buttons must act at once, unlike the close
        // button, which waits for its punch.
        EXPECT_EQ(BoardsNamed(game, "MenuBoard"), c.menuStays ? 1 : 0);
        if (*c.opens) {
            EXPECT_EQ(BoardsNamed(game, c.opens), 1);
        }
        EXPECT_EQ(game.shown("CanvasUI/TitleUIObj"), c.title);
        EXPECT_EQ(AC::nowScreenNo, c.title ? 0 : 100);
        std::vector<std::string> urls;
        if (*c.url) urls = {c.url, c.url};  // no busy flag: both taps open it
        // For the rows without an address the list is empty, so a page opened by mistake fails
        // here.
        EXPECT_EQ(engine::openedUrls(), urls);
    }
}

TEST(MenuTest, CloseWaitsForThePunchAndTheMenuButtonHeedsTheMoveLock) {
    GameInProcess game;
    game.play();
    AC::onMoveLock = true;
    // The locked tap comes before the sound count is taken, so this test says nothing about
    // whether it sounds.
    game.tap(kMenuButton);
    EXPECT_EQ(BoardsNamed(game, "MenuBoard"), 0);
    AC::onMoveLock = false;
    const int systemTaps = game.plays(GameInProcess::kSystemTapSound);
    game.tap(kMenuButton);
    ASSERT_EQ(BoardsNamed(game, "MenuBoard"), 1);

    game.tap(kMenu + "/CloseButton");
    game.tap(kMenu + "/CloseButton");
    EXPECT_EQ(BoardsNamed(game, "MenuBoard"), 1) << "until the punch ends";
    game.world.advance(0.25);
    // The punch is over within 0.25 s; the second close tap fell inside it and must add neither a
    // sound nor an error.
    EXPECT_EQ(BoardsNamed(game, "MenuBoard"), 0);
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), systemTaps + 2);  // the menu button's, the close's
    EXPECT_EQ(AC::nowScreenNo, 100);
}

// The debug group's snapshot load sends "DestroyBoard" to the menu it sits on.
TEST(MenuTest, TheSnapshotLoadOfItsDebugGroupClosesTheMenu) {
    GameInProcess game;
    game.play();
    game.tap(kMenuButton);
    // Saving first gives the load below a snapshot to restore, and also shows that saving by
    // itself leaves the menu open.
    game.tap(kMenu + "/GrpDebugButtonObj/DebugSaveButton");
    EXPECT_EQ(BoardsNamed(game, "MenuBoard"), 1);
    game.tap(kMenu + "/GrpDebugButtonObj/DebugLoadButton");
    // The load is given one frame to take effect; it leads to the title as well as closing the
    // menu.
    game.world.frames(1);
    EXPECT_EQ(BoardsNamed(game, "MenuBoard"), 0);
    EXPECT_TRUE(game.shown("CanvasUI/TitleUIObj"));
}

}  // namespace
}  // namespace kissa::testing
