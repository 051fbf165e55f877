// The banners of both networks around full-screen adverts, on small screens and after a
// failed load, and the interstitial on the way back to the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/ads/advert_world.h"

namespace kissa::testing {
namespace {

// Drives the built-in game against the simulated advert network and checks when the banners of the
// two networks are on screen. Each test sends UI messages, moves virtual time with LoadTime(),
// world.advance() or world.frames(), and then reads the network's state or its records through
// Count(). Those counts run from the start of the world, so an expected 2 includes the first
// request sent out by StartAdverts(). A failure has to be set up in settings() or SetNetwork()
// before the step it is meant to affect.
class AdvertBannersTest : public AdvertWorld {};

TEST_F(AdvertBannersTest, TheInterstitialTakesTheBannersAwayAndGivesThemBackWithoutMusic) {
    AdvertsReady();
    EXPECT_TRUE(network().bannerShown());
    EXPECT_TRUE(network().secondBannerShown());
    play();
    send("UIController", "DispTitleFromMenu");
    world.frames(1);
    auto fs = network().fullScreen();
    ASSERT_TRUE(fs);
    EXPECT_EQ(fs->format, engine::AdvertFormat::Interstitial);
    EXPECT_FALSE(network().bannerShown());
    EXPECT_FALSE(network().secondBannerShown());
    // Counted while the interstitial is still up, so the equality below fails if closing it starts
    // the track again.
    const int music = plays("Sound/Bgm/Cafe");
    world.advance(network().settings().interstitialSeconds + 0.1);
    tap("SimulatedAdvert/CloseButton");
    world.frames(1);
    EXPECT_EQ(plays("Sound/Bgm/Cafe"), music) << "the title has stopped the music; it stays off";
    EXPECT_EQ(Count("interstitial", "load"), 2) << "the next one is requested";
    EXPECT_EQ(Count("interstitial", "destroy"), 1);
    // The next one still loads: the trip to the title goes on without one.
    send("UIController", "DispTitleFromMenu");
    world.frames(1);
    EXPECT_FALSE(network().fullScreen());
    LoadTime();
    EXPECT_TRUE(network().bannerShown());
    EXPECT_TRUE(network().secondBannerShown());
}

TEST_F(AdvertBannersTest, AnInterstitialThatFailsToShowBringsTheBannersBack) {
    AdvertsReady();
    // Set after AdvertsReady(), so the interstitial has loaded and fails only when shown; the
    // second load counted below is the request for its replacement.
    network().settings().showFailureRate = 1;
    send("UIController", "DispTitleFromMenu");
    world.frames(2);
    EXPECT_FALSE(network().fullScreen());
    EXPECT_EQ(Count("interstitial", "load"), 2);
    LoadTime();
    EXPECT_TRUE(network().bannerShown());
    EXPECT_TRUE(network().secondBannerShown());
}

TEST_F(AdvertBannersTest, AFailedBannerIsAskedForAtTheFirstTenSecondTestOnceTheNetworkIsBack) {
    SetNetwork(false);
    StartAdverts();
    const double start = world.time().unscaledTime;
    LoadTime();
    ASSERT_EQ(Count("banner", "failed-to-load"), 1);
    world.advance(11);  // the first test, 10 s after the failure, finds no network
    EXPECT_EQ(Count("banner", "load"), 1);
    SetNetwork(true);
    // Counted from start, so the stepping before it adds no error. With a one-second load the
    // failure is at 1 s and the tests at 11 s and 21 s: 20.9 s is just before the second, and the
    // 0.2 s below passes it.
    world.advance(start + 20.9 - world.time().unscaledTime);
    EXPECT_EQ(Count("banner", "load"), 1) << "not before the next test";
    world.advance(0.2);  // 20 s after the failure
    EXPECT_EQ(Count("banner", "load"), 2);
    std::vector<double> loads;
    for (const engine::AdvertRecord& r : network().records())
        if (r.format == "banner" && r.event == "load") loads.push_back(r.time - start);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[1] - loads[0], network().settings().loadSeconds + 20, 0.05);
    LoadTime();
    EXPECT_TRUE(network().bannerShown());
}

class SmallScreenAdvertsTest : public AdvertWorld {
protected:
    SmallScreenAdvertsTest() { screen_ = {720, 960}; }
};

TEST_F(SmallScreenAdvertsTest, NoBannerOfEitherNetworkButVideosWork) {
    AdvertsReady();
    EXPECT_EQ(Count("banner", "load"), 0);
    EXPECT_EQ(Count("second-banner", "show"), 0);
    play();
    send("UIController", "DispWatchAdsBoard");
    world.frames(1);
    TapWatch("WatchAdsBoard");
    EXPECT_TRUE(VideoOnScreen());
    WatchVideoToTheEnd();
    LoadTime();
    EXPECT_EQ(Count("banner", "load"), 0) << "DispAdBanner does nothing on a small screen";
    // Counts cannot be negative, so a sum of 0 means neither event was recorded.
    EXPECT_EQ(Count("second-banner", "pause") + Count("second-banner", "hide"), 0);
    EXPECT_FALSE(network().bannerShown());
    EXPECT_FALSE(network().secondBannerShown());
}

}  // namespace
}  // namespace kissa::testing
