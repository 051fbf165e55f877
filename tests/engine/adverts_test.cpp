// The simulated advert network: start-up on a worker handed to the main thread, load outcomes,
// full-screen adverts with their countdown and close button, banners on screen, and the
// command-line settings.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/adverts/advert_network.h"
#include "engine/adverts/advert_options.h"
#include "engine/adverts/second_banner_view.h"
#include "engine/platform/reachability.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/threads/executor.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Tests control both clocks: frames() and advance() move the world's time, and settle() lets held
// worker results through. Handlers attached by watch() write to one events list, which tests clear
// before the step they examine.
class AdvertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reachability is set outside the world, so it is put back here and in TearDown. A test
        // that stopped early without a network would otherwise make the loads of the next one
        // fail.
        setInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
        // With results held, a worker's answer cannot arrive at a random moment between two
        // frames; it comes when the test calls settle().
        executor().setHoldResults(true);
        adverts().settings().startSeconds = 0;
    }
    void TearDown() override { setInternetReachability(NetworkReachability::ViaLocalAreaNetwork); }

    // The network started, as a game's start-up would leave it.
    void start() {
        // The network's address is taken on the calling thread, and the worker uses only that
        // pointer. The empty function completes the hand-over, and the single frame after settle()
        // runs it.
        adverts().initialize([net = &adverts()] { net->runOnMainThread([] {}); });
        ASSERT_TRUE(executor().settle(5s));
        w.frames(1);
        ASSERT_TRUE(adverts().initialized());
    }
    // Every event an advert raises, in order.
    template <class A>
    void watch(A& a) {
        // Assigning a handler replaces the earlier one, so watching an advert twice, as
        // ShowFailures does with a loadedVideo(), still records each event once.
        a.onLoaded = [this] { events.push_back("loaded"); };
        a.onFailedToLoad = [this](const AdvertError& e) { events.push_back("failed-to-load: " + e.message); };
        a.onOpening = [this] { events.push_back("opening"); };
        a.onFailedToShow = [this](const AdvertError& e) { events.push_back("failed-to-show: " + e.message); };
        a.onClosed = [this] { events.push_back("closed"); };
        // Decided at compile time, so the other advert types need no onRewardEarned member for
        // this template to compile.
        if constexpr (std::is_same_v<A, RewardedAd>)
            a.onRewardEarned = [this](const AdvertReward&) { events.push_back("reward"); };
    }
    // Leaves "loaded" in events, so callers clear the list before checking what a show adds. The
    // extra 0.02 s carries the clock past the end of the load and not just up to it.
    std::shared_ptr<RewardedAd> loadedVideo() {
        auto v = RewardedAd::create("unit/video");
        watch(*v);
        v->load(AdRequest{});
        w.advance(adverts().settings().loadSeconds + 0.02);
        return v;
    }

    World w;
    std::vector<std::string> events;
};

TEST_F(AdvertsTest, StartUpCallsBackOnItsWorkerAndTheGameHandsItToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    bool ranOnMain = false;
    adverts().initialize([&, net = &adverts()] {
        calledOn = std::this_thread::get_id();
        net->runOnMainThread([&] { ranOnMain = std::this_thread::get_id() == mainThread; });
    });
    w.frames(3);
    EXPECT_FALSE(ranOnMain) << "held until the script lets workers through";
    ASSERT_TRUE(executor().settle(5s));
    EXPECT_NE(calledOn, mainThread);
    // Start-up counts as complete as soon as the worker is done, but the function it handed over
    // still waits for the next frame. Game code that touches the scene therefore belongs inside
    // runOnMainThread, not directly in the callback.
    EXPECT_TRUE(adverts().initialized());
    EXPECT_FALSE(ranOnMain);
    w.frames(1);
    EXPECT_TRUE(ranOnMain);
}

TEST_F(AdvertsTest, AWorldGoingAwayDuringStartUpCallsNothingBack) {
    // Declared outside the block so that it outlives the world, and atomic because a callback
    // would write it from the worker's thread.
    std::atomic<bool> called{false};
    {
        World other;
        executor().setHoldResults(true);
        // Long enough that the worker is still busy when the block ends and the world is
        // destroyed.
        adverts().settings().startSeconds = 0.2;
        adverts().initialize([&] { called = true; });
    }
    EXPECT_FALSE(called);
}

TEST_F(AdvertsTest, LoadOutcomes) {
    struct Case {
        const char* name;
        bool started;
        std::string unit;
        NetworkReachability network;
        std::string want;
    };
    const Case cases[] = {
        {"loaded", true, "unit/a", NetworkReachability::ViaLocalAreaNetwork, "loaded"},
        {"over a carrier", true, "unit/a", NetworkReachability::ViaCarrierDataNetwork, "loaded"},
        {"no network", true, "unit/a", NetworkReachability::NotReachable, "failed-to-load: no network"},
        {"no unit", true, "", NetworkReachability::ViaLocalAreaNetwork, "failed-to-load: no unit identifier"},
        {"not started", false, "unit/a", NetworkReachability::ViaLocalAreaNetwork,
         "failed-to-load: the network is not started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a network that has not been started, the last one above all. The
        // settings are made again because those in SetUp were made before this world existed.
        World fresh;
        executor().setHoldResults(true);
        adverts().settings().startSeconds = 0;
        if (c.started) start();
        setInternetReachability(c.network);
        events.clear();
        auto ad = InterstitialAd::create(c.unit);
        watch(*ad);
        ad->load(AdRequest{});
        // The two steps stand on either side of the load time: nothing at 0.98 s, the outcome by
        // 1.02 s. Even a failure that could be known at once, such as an empty unit, waits that
        // long, so no handler runs inside load().
        fresh.advance(0.98);
        EXPECT_TRUE(events.empty()) << "an outcome comes after the load time";
        fresh.advance(0.04);
        EXPECT_EQ(events, std::vector<std::string>{c.want});
        EXPECT_EQ(ad->isLoaded(), c.want == "loaded");
        setInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
    }
}

TEST_F(AdvertsTest, TheFailureRateSpreadsFailuresOverTheLoadsOfEachFormat) {
    start();
    adverts().settings().failureRate = 0.5;
    std::vector<bool> videos, banners;
    // Failures follow a count and are not drawn at random, so the exact list can be expected: at
    // 0.5, loads 1 and 3 succeed and 2 and 4 fail. The video loads before the banner in each
    // round, so one count shared by both would give videos that all succeed and banners that all
    // fail.
    for (int i = 0; i < 4; ++i) {
        auto v = RewardedAd::create("unit/v");
        auto b = BannerView::create("unit/b", BannerView::Size::Smart, BannerView::Position::Bottom);
        v->load(AdRequest{});
        b->load(AdRequest{});
        w.advance(1.02);
        videos.push_back(v->isLoaded());
        banners.push_back(b->state() == Advert::State::Loaded);
    }
    EXPECT_EQ(videos, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(banners, videos) << "each format keeps its own count";
    adverts().settings().failureRate = 1;
    auto v = RewardedAd::create("unit/v");
    v->load(AdRequest{});
    w.advance(1.02);
    EXPECT_EQ(v->state(), Advert::State::Failed);
}

TEST_F(AdvertsTest, AVideoCountsDownGivesItsRewardThenCloses) {
    start();
    auto v = loadedVideo();
    events.clear();
    v->show();
    // Events start with the next frame, so a caller can finish its own bookkeeping after show()
    // returns before any handler runs.
    EXPECT_TRUE(events.empty()) << "no event inside the call";
    ASSERT_TRUE(w.find("SimulatedAdvert/Countdown"));
    EXPECT_FALSE(adverts().closeFullScreen()) << "closed before the countdown";
    w.frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    // The countdown ends between this step and the next: after 4.9 s the advert cannot be closed,
    // and 0.15 s later the reward has come and the button is there. The reward comes from watching
    // to the end, not from closing.
    w.advance(4.9);
    EXPECT_FALSE(adverts().fullScreen()->closable);
    EXPECT_FALSE(w.find("SimulatedAdvert/CloseButton")->activeSelf());
    w.advance(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward"}));
    EXPECT_TRUE(w.find("SimulatedAdvert/CloseButton")->activeSelf());
    // The player's tap on the close button; the game has let go of the video meanwhile.
    std::weak_ptr<RewardedAd> gone = v;
    // The video on screen must live on without the game's pointer, since its "closed" event is
    // still expected. Once that is delivered the network lets go as well, which the expired weak
    // pointer shows.
    v.reset();
    w.service<UiInput>().tapPath("SimulatedAdvert/CloseButton");
    w.frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward", "closed"}));
    EXPECT_FALSE(adverts().fullScreen());
    EXPECT_EQ(w.find("SimulatedAdvert"), nullptr);
    EXPECT_TRUE(gone.expired());
}

TEST_F(AdvertsTest, ShowFailures) {
    start();
    struct Case {
        const char* name;
        bool load;
        bool anotherOnScreen;
        double showFailureRate;
        std::string want;
    };
    const Case cases[] = {
        {"not loaded", false, false, 0, "failed-to-show: not loaded"},
        {"another on screen", true, true, 0, "failed-to-show: another advert is on screen"},
        {"the network's show failure", true, false, 1, "failed-to-show: the advert could not be shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<InterstitialAd> other;
        // This advert is not watched, so its own events do not mix with those of the advert under
        // test.
        if (c.anotherOnScreen) {
            other = InterstitialAd::create("unit/other");
            other->load(AdRequest{});
            w.advance(1.02);
            other->show();
        }
        auto v = c.load ? loadedVideo() : RewardedAd::create("unit/video");
        watch(*v);
        // Set after the load, so only the show is affected, and put back to 0 before the next
        // case.
        adverts().settings().showFailureRate = c.showFailureRate;
        events.clear();
        v->show();
        w.frames(1);
        EXPECT_EQ(events, std::vector<std::string>{c.want});
        // The failed show uses up the loaded advert, whatever the cause, so a game has to load
        // again before it tries another show.
        EXPECT_FALSE(v->isLoaded()) << "a failed show leaves nothing to show";
        adverts().settings().showFailureRate = 0;
        if (other) {
            // Waits out the other advert's countdown, as closeFullScreen() refuses before then.
            // Left on screen, it would make the next case fail with "another advert is on screen".
            w.advance(3.1);
            EXPECT_TRUE(adverts().closeFullScreen());
            w.frames(1);
        }
    }
}

TEST_F(AdvertsTest, AReplacedOrDestroyedAdvertHearsNothingMore) {
    start();
    auto first = RewardedAd::create("unit/v");
    watch(*first);
    first->load(AdRequest{});
    // Two ways to silence a pending load: dropping the last pointer, and calling destroy() on a
    // banner that is still held. The 1.5 s below runs past the load time, so a late outcome would
    // show up in events.
    first.reset();  // a new request replaces it
    auto banner = BannerView::create("unit/b", BannerView::Size::Smart, BannerView::Position::Bottom);
    watch(*banner);
    banner->load(AdRequest{});
    banner->destroy();
    w.advance(1.5);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdvertsTest, BannersAreOnScreenWhileLoadedOrShown) {
    start();
    auto banner = BannerView::create("unit/b", BannerView::Size::Smart, BannerView::Position::Bottom);
    banner->load(AdRequest{});
    w.frames(1);
    EXPECT_EQ(w.find("SimulatedBanner"), nullptr) << "not before it has loaded";
    w.advance(1.02);
    // A loaded banner appears by itself, without a show call, whereas the second banner below
    // needs no load and follows show() and hide().
    EXPECT_TRUE(adverts().bannerShown());
    EXPECT_NE(w.find("SimulatedBanner/Strip"), nullptr);
    banner->destroy();
    w.frames(2);
    EXPECT_FALSE(adverts().bannerShown());
    EXPECT_EQ(w.find("SimulatedBanner"), nullptr);

    SceneObject* holder = w.createObject("Holder");
    auto* second = holder->addComponent<SecondBannerView>();
    second->show();
    w.frames(1);
    EXPECT_NE(w.find("SimulatedSecondBanner/Strip"), nullptr);
    second->pause();
    second->hide();
    w.frames(2);
    EXPECT_EQ(w.find("SimulatedSecondBanner"), nullptr);
    second->show();
    // Deactivated without a hide, so the last call made is still "show". The strip must go all the
    // same, and the records list just the four calls, with no entry for the deactivation.
    holder->setActive(false);
    w.frames(2);
    EXPECT_FALSE(adverts().secondBannerShown()) << "an inactive banner shows nothing";
    std::vector<std::string> calls;
    for (const AdvertRecord& r : adverts().records())
        if (r.format == "second-banner") calls.push_back(r.event);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "pause", "hide", "show"}));
}

TEST(AdvertOptions, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        OptionParse want;
        std::string error;
    };
    // The "nan" case matters because it can be read as a number and every ordering comparison with
    // it is false: a check for below 0 or above 1 would let it through.
    const Case cases[] = {
        {{"--no-ads"}, OptionParse::Taken, ""},
        {{"--network", "carrier"}, OptionParse::Taken, ""},
        {{"--network", "wifi"}, OptionParse::Bad, "--network wants none, carrier or lan, got wifi"},
        {{"--ads-load-delay", "2.5"}, OptionParse::Taken, ""},
        {{"--ads-load-delay", "-1"},
         OptionParse::Bad,
         "--ads-load-delay wants seconds from 0 to 3600, got -1"},
        {{"--ads-fail-rate", "0.25"}, OptionParse::Taken, ""},
        {{"--ads-fail-rate", "1.5"}, OptionParse::Bad, "--ads-fail-rate wants a rate from 0 to 1, got 1.5"},
        {{"--ads-show-fail-rate", "nan"},
         OptionParse::Bad,
         "--ads-show-fail-rate wants a rate from 0 to 1, got nan"},
        {{"--ads-fail-rate"}, OptionParse::Bad, "--ads-fail-rate needs a value"},
        {{"--screen", "10x10"}, OptionParse::NotMine, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        std::vector<std::string> argv{"kissa"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::vector<char*> raw;
        // Filled once argv is complete, because a growing vector may move its strings and leave
        // these pointers dangling.
        for (auto& a : argv) raw.push_back(a.data());
        AdvertOptions o;
        std::string error;
        int i = 1;
        EXPECT_EQ(parseAdvertOption(int(raw.size()), raw.data(), i, o, error), c.want);
        EXPECT_EQ(error, c.error);
        if (c.want == OptionParse::Taken) {
            // The index stops on the last word used, so that a caller's own ++i reaches the next
            // option: "--ads-load-delay 2.5" moves i from 1 to 2, while "--no-ads" leaves it at 1.
            EXPECT_EQ(i, int(raw.size()) - 1) << "past the value";
        }
    }
    AdvertOptions o;
    std::vector<std::string> argv{"kissa", "--ads-fail-rate", "0.25", "--network", "none", "--no-ads"};
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    std::string error;
    // Three rounds cover the five words: i goes from 1 to 2, from 3 to 4, then stays at 5. All
    // write to the same AdvertOptions, so a later option must keep what earlier ones set.
    for (int i = 1; i < int(raw.size()); ++i) {
        ASSERT_EQ(parseAdvertOption(6, raw.data(), i, o, error), OptionParse::Taken);
    }
    EXPECT_DOUBLE_EQ(o.settings.failureRate, 0.25);
    EXPECT_EQ(o.network, NetworkReachability::NotReachable);
    EXPECT_TRUE(o.settings.off);
}

}  // namespace
}  // namespace engine
