// The share text in every language, and where the share button puts it.
#include "services/ads/share_button.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/image.h"
#include "services/ads/outbound_links.h"
#include "tests/services/game_in_process.h"
#include "tests/support/run_tools.h"

namespace kissa::testing {
namespace {

using AC = ApplicationController;

// The leading space lets a title in any language be joined straight to the links, and both links
// stand in every row of the table unchanged.
constexpr const char* kLinks =
    " iOS[https://ios.tamsel.example/app/crumbwick] Android[https://android.tamsel.example/app/crumbwick]";
const std::string kShare = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/ShareButton";

// Serves three expectations: the English row, the two language numbers outside the table, and the
// clipboard after a tap in a game whose device language is "en".
std::string English() {
    return std::string("Crumbwick: Escape from the Cafe") + kLinks + " #TamselWorks";
}

TEST(ShareButtonTest, TheShareTextInEveryLanguage) {
    GameInProcess game;
    // The links are looked up by name, and the assertion stops the test before a null pointer
    // would be passed on in every case.
    const OutboundLinks* links = OutboundLinks::Find("test");
    ASSERT_NE(links, nullptr);
    struct Case {
        int language;
        std::string text;
    };
    const std::string tag = " #TamselWorks";
    // The Japanese row ends with a second tag after the common one; the other rows in the table
    // stop at the common tag. COUNT and -1 lie just past either end of the languages, and both
    // must fall back to the English text.
    const Case cases[] = {
        {Const::Language::ENGLISH, English()},
        {Const::Language::JAPANESE, std::string("脱出ゲーム クラムウィック") + kLinks + tag + " #脱出ゲーム"},
        {Const::Language::CHINESE_SIMPLIFIED, std::string("逃脱游戏 克拉姆威克") + kLinks + tag},
        {Const::Language::CHINESE_TRADITIONAL, std::string("逃脫遊戲 克拉姆威克") + kLinks + tag},
        {Const::Language::KOREAN, std::string("방탈출 게임 크럼윅") + kLinks + tag},
        {Const::Language::SPANISH, std::string("Crumbwick: escapa de la cafetería") + kLinks + tag},
        {Const::Language::GERMAN, std::string("Crumbwick: Flucht aus dem Café") + kLinks + tag},
        {Const::Language::FRENCH, std::string("Crumbwick : évasion du café") + kLinks + tag},
        {Const::Language::RUSSIAN, std::string("Крамбвик: побег из кафе") + kLinks + tag},
        {Const::Language::ITALIAN, std::string("Crumbwick: fuga dal caffè") + kLinks + tag},
        {Const::Language::PORTUGUESE, std::string("Crumbwick: fuga do café") + kLinks + tag},
        {Const::Language::ARABIC, std::string("كرمبويك: الهروب من المقهى") + kLinks + tag},
        {Const::Language::COUNT, English()},  // outside the table
        {-1, English()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(ShareButton::GetShareMessage(c.language, links), c.text);
    }
}

TEST(ShareButtonTest, ATapPutsTheTextOfTheCurrentLanguageOnTheClipboardAfterThePunch) {
    GameInProcess game;
    ASSERT_TRUE(game.shown(kShare)) << game.logText();
    EXPECT_EQ(game.get<engine::Image>(kShare + "/Image/Icon")->sprite().path, "UI/Images/Menus/ShareGoogle");
    EXPECT_EQ(game.get<ShareButton>(kShare)->m_ShareImage.path, "Share/shareImage");

    // Counted before the taps, so that sounds played during start-up do not matter: two taps must
    // add exactly one.
    const int taps = game.plays(GameInProcess::kSystemTapSound);
    game.tap(kShare);
    game.tap(kShare);  // during the punch: ignored
    // The world has not advanced since the taps, so the text must not be there yet: the copy waits
    // for the punch to end.
    EXPECT_EQ(engine::clipboardText(), "");
    game.world.advance(0.25);
    EXPECT_EQ(game.plays(GameInProcess::kSystemTapSound), taps + 1);
    EXPECT_EQ(engine::clipboardText(), English());
    EXPECT_TRUE(engine::Log::contains("share: the share text is on the clipboard: " + English()));

    AC::language = Const::Language::JAPANESE;  // composed anew at every tap
    game.tap(kShare);
    game.world.advance(0.25);
    // A search backwards from position 0 can match only at position 0, so this is a test for how
    // the text begins; any other text gives npos.
    EXPECT_EQ(engine::clipboardText().rfind("脱出ゲーム クラムウィック", 0), 0u) << engine::clipboardText();
}

// Headless, the share text stays on the engine's clipboard, which the runner's dump shows.
TEST(ShareButtonTest, TheHeadlessDumpShowsTheSharedText) {
    const std::string script = ::testing::TempDir() + "share.script";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the runner reads it. The half second after the tap is twice the 0.25
    // that the test above gives the punch.
    std::ofstream(script) << "wait 1\ntap " << kShare << "\nwait 0.5\ndump\n";
    const auto r = kissa_test::runHeadlessScript(KISSA_SOURCE_DIR "/content", script, "share");
    ASSERT_EQ(r.status, 0) << r.out;
    // Guards the index below: one dump command must have given one dump.
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    EXPECT_EQ(r.dumps[0]["links"]["clipboard"], English());
    // Sharing goes to the clipboard and opens no address.
    EXPECT_EQ(r.dumps[0]["links"]["opened"], nlohmann::json::array());
}

}  // namespace
}  // namespace kissa::testing
