// The promotion banners and link buttons: the maker's banner downloaded from a loopback server
// (a picture, something else, an error status, a stalled or oversized answer, a picture too
// large for a banner), the own-games
// banner's store pages, and the buttons that open one address each.
#include "services/ads/promotion_banners.h"

#include <gtest/gtest.h>

#include "engine/platform/files/png.h"
#include "engine/threads/executor.h"
#include "engine/ui/image.h"
#include "services/ads/outbound_links.h"
#include "tests/services/game_in_process.h"
#include "tests/support/loopback_http_server.h"

namespace kissa::testing {
namespace {

using Server = kissa_test::LoopbackHttpServer;

const std::string kStatic = "CanvasUI/TitleUIObj/TitleUIStaticCanvas/";
// Built from kStatic while the program starts. Strings at this level are initialised in the order
// they stand in the file, so kStatic has to stay above this line.
const std::string kBanner = kStatic + "TamselBannerButton";
constexpr const char* kDeveloperPage = "https://store.tamsel.example/developer/tamsel-works";

// A picture with every byte of every pixel at 200, four bytes to a pixel, so 320 x 50 starts from
// 64000 bytes. A failed encoding gives an empty string.
std::string PngOf(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 200);
    auto png = engine::encodePng(w, h, rgba);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

TEST(PromotionBannersTest, TheMakersBannerShowsADownloadedPictureOrElseItsOwn) {
    Server server;
    server.route("/picture.png", Server::ok("image/png", PngOf(320, 50)));
    server.route("/page.png", Server::ok("image/png", "<html>this is no picture</html>"));
    server.route("/stalled.png", Server::stalled());
    // 300000 bytes against the limit of 200000 set for each case below, so the size of the body is
    // the reason for the failure.
    server.route("/huge.png", Server::ok("image/png", std::string(300000, 'x')));
    // Meant to fail on its width, 1600 over 1280, so the encoded file has to stay below the
    // 200000-byte limit or the log would give the other reason.
    server.route("/wide.png", Server::ok("image/png", PngOf(1600, 100)));
    struct Case {
        const char* path;
        bool downloaded;
        // Searched for as a piece of the log text, which is why the timeout's reason can stop
        // before its closing bracket.
        const char* why;  // in the log line of a failure
    };
    // No route is set for /missing.png, and the row expects the server's 404 for it.
    const Case cases[] = {
        {"/picture.png", true, ""},
        {"/page.png", false, "(not a picture: not a PNG)"},
        {"/missing.png", false, "(HTTP status 404)"},
        {"/stalled.png", false, "(timed out"},
        {"/huge.png", false, "(body over 200000 bytes)"},
        {"/wide.png", false, "(the picture is 1600 x 100 pixels, over 1280 x 400)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameSetup setup;
        setup.adverts = true;
        setup.bannerPicture = server.url(c.path);
        // Runs before the game starts, so the limits are in place when the download begins.
        // Holding the results keeps the download's answer back until settle(), which lets the
        // checks see the banner while it is hidden.
        setup.beforeStart = [] {
            engine::executor().setHoldResults(true);
            auto* links = OutboundLinks::Find("test");
            links->m_BannerTotalTimeout = 0.5f;
            links->m_BannerMaxBytes = 200000;
        };
        GameInProcess game(setup);
        auto* image = game.get<engine::Image>(kBanner);
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->enabled()) << "hidden while it downloads";
        engine::SceneObject* banner = game.find(kBanner);
        // Calls the handler itself, so the component has to ignore the tap on its own and cannot
        // rely on the hidden image to stop it.
        banner->getComponent<TamselBannerButton>()->OnTamselBannerButton();
        EXPECT_TRUE(engine::openedUrls().empty()) << "a tap before the download ends does nothing";

        // The limit of 5 s leaves room for the stalled answer, which is given up after the 0.5 s
        // set above; the frame that follows lets the game take in the result.
        ASSERT_TRUE(engine::executor().settle(std::chrono::seconds(5)));
        game.world.frames(1);
        EXPECT_TRUE(image->enabled());
        if (c.downloaded) {
            EXPECT_TRUE(engine::RuntimePictures::isRuntime(image->sprite().path)) << image->sprite().path;
            // The button takes the size of the downloaded picture, 320 x 50; after a failure it
            // has the 640 x 100 of its own picture.
            EXPECT_EQ(banner->transform().sizeDelta(), glm::vec2(320, 50));
        } else {
            EXPECT_EQ(image->sprite().path, "UI/Images/Menus/TamselBanner");
            EXPECT_EQ(banner->transform().sizeDelta(), glm::vec2(640, 100));
            EXPECT_TRUE(engine::Log::contains(std::string("TamselBannerButton: no banner picture ") + c.why))
                << game.logText();
        }
        // The page opens whether or not the download worked. A list of exactly one address also
        // shows that the earlier call was dropped and not kept for later.
        game.tap(kBanner);
        EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{kDeveloperPage});
    }
}

TEST(PromotionBannersTest, TheOwnGamesBannerOpensThePagesOfItsFlagsInListOrder) {
    struct Case {
        const char* name;
        std::function<void(MyAdsBannerButton&)> flags;
        std::vector<std::string> pages;
    };
    const std::string store = "https://store.tamsel.example/games/";
    // The teacup flag is already on in the built-in title. The first row changes nothing and gets
    // that page, the second adds two flags and gets three pages, and the last switches it off and
    // gets none.
    const Case cases[] = {
        {"the title's", [](MyAdsBannerButton&) {}, {store + "teacup"}},
        // The pages open in MyGames() order, whatever order the flags were set in.
        {"three flags",
         [](MyAdsBannerButton& b) { b.m_OnBathhouse = b.m_OnCrumbwick = true; },
         {store + "crumbwick", store + "teacup", store + "bathhouse"}},
        {"none", [](MyAdsBannerButton& b) { b.m_OnTeacup = false; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetup setup;
        setup.adverts = true;
        GameInProcess game(setup);
        auto* banner = game.get<MyAdsBannerButton>(kStatic + "MyAdsBannerButton");
        ASSERT_NE(banner, nullptr);
        // The flags are changed on the running component, after the game has started, so the
        // button has to read them when it is tapped.
        c.flags(*banner);
        // Both tap sounds are added up, so the check after the tap notices either of them.
        const int taps = game.plays(GameInProcess::kTapSound) + game.plays(GameInProcess::kSystemTapSound);
        game.tap(kStatic + "MyAdsBannerButton");
        EXPECT_EQ(engine::openedUrls(), c.pages);
        EXPECT_EQ(game.plays(GameInProcess::kTapSound) + game.plays(GameInProcess::kSystemTapSound), taps);
    }
}

TEST(PromotionBannersTest, EachLinkButtonOpensItsAddress) {
    struct Case {
        std::string button;
        const char* url;
        bool punched;  // the maker's button: a tap sound and a punch first
    };
    const std::string menu = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/";
    const Case cases[] = {
        {menu + "TamselButton", kDeveloperPage, true},
        {kStatic + "MessengerObj", "https://messenger.tamsel.example/tamselworks", false},
        {kStatic + "PrivacyPolicyButton", "https://www.tamsel.example/privacy/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameSetup setup;
        setup.adverts = true;
        setup.systemLanguage = "ja";  // the messenger banner shows
        GameInProcess game(setup);
        const int taps = game.plays(GameInProcess::kTapSound);
        // Two taps with no time between them: the button with a punch takes only the first, while
        // the plain ones open their page once for each tap.
        game.tap(c.button);
        game.tap(c.button);
        if (c.punched) {
            EXPECT_TRUE(engine::openedUrls().empty()) << "the page opens when the punch ends";
            game.world.advance(0.25);
            EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{c.url}) << "one tap during the punch";
        } else {
            EXPECT_EQ(engine::openedUrls(), (std::vector<std::string>{c.url, c.url}));
        }
        // The sound is counted after both taps, so the rise of one shows that the tap ignored
        // during the punch was silent as well.
        EXPECT_EQ(game.plays(GameInProcess::kTapSound), taps + (c.punched ? 1 : 0));
    }
}

TEST(PromotionBannersTest, TheOwnGamesBannerTakesTheThemeColour) {
    GameSetup setup;
    setup.adverts = true;
    GameInProcess game(setup);
    // Compared with the theme constant in the image's own float form and not with written numbers,
    // so a new theme colour needs no change here.
    EXPECT_EQ(game.get<engine::Image>(kStatic + "MyAdsBannerButton")->color(),
              Const::ThemeColor::COLOR.toFloat());
}

}  // namespace
}  // namespace kissa::testing
