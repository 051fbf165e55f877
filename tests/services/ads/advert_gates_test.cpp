// The advert gates on the built-in game: a gate board's watch button through every state of the
// rewarded video, what each purpose's reward opens, the gate before the network has started,
// and the waiting board in each of its states.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/state/const.h"
#include "services/ads/ad_rewarded_video.h"
#include "services/photos/screen_shot_controller.h"
#include "tests/services/ads/advert_world.h"

namespace kissa::testing {
namespace {

// A hint gate's watch button in each state of the video. The board either starts the video at
// once or opens the waiting board showing `shows`; `asksAgain`: a new video is requested;
// `videoAfterLoad`: the video comes on screen by itself once a load has had time.
struct GateCase {
    // Printed on a failure and also used as the suffix of the test's name, so it has to be unique
    // in the table and hold only letters, digits or underscores.
    const char* name;
    bool network;
    // How the first request stands when the gate is opened. The test brings it about through
    // failureRate, or through a longer loadSeconds with the wait left out.
    enum { Loaded, Loading, Failed } video;
    // Applied only after the first load. A value above 0 also sends the test into its recovery
    // branch, which returns before videoAfterLoad is read.
    double showFailureRate;
    bool videoAtOnce;
    const char* shows;
    bool asksAgain;
    bool videoAfterLoad;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class GatePathsTest : public AdvertWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GatePathsTest, WatchOnTheHintGate) {
    const GateCase& c = GetParam();
    // Both settings have to be in place before StartAdverts(), because the first requests go out
    // there.
    if (c.video == GateCase::Failed) network().settings().failureRate = 1;
    if (c.video == GateCase::Loading) network().settings().loadSeconds = 3;
    StartAdverts();
    // The Loading row skips this wait, so its three-second load is still pending when the gate
    // opens; in the other rows the first load has ended by here, in success or failure.
    if (c.video != GateCase::Loading) LoadTime();
    // Later requests succeed again. The LoadFailed row depends on this: its first load fails, the
    // tap asks for another, and that one comes on screen.
    network().settings().failureRate = 0;
    network().settings().showFailureRate = c.showFailureRate;
    // Cut only after the load, so the Offline row already holds a loaded video and must still get
    // the offline message.
    SetNetwork(c.network);
    play();
    // Taken after all the setup, so asksAgain sees only the requests that follow the tap. In the
    // LoadFailed row the first request is inside this number and the new one raises it.
    const int loads = Count("rewarded", "load");

    send("UIController", "DispWatchAdsBoard");
    TapWatch("WatchAdsBoard");
    EXPECT_FALSE(shown("CanvasUI/PanelCanvas/WatchAdsBoard"))
        << "the gate closes once the network has started";
    EXPECT_EQ(VideoOnScreen(), c.videoAtOnce);
    EXPECT_EQ(WaitingBoardShows(), c.shows);
    EXPECT_EQ(Count("rewarded", "load") > loads, c.asksAgain);
    if (c.videoAtOnce) {
        EXPECT_FALSE(network().bannerShown()) << "no banner under a full-screen advert";
        EXPECT_FALSE(network().secondBannerShown());
    }
    if (c.showFailureRate > 0) {
        // Failed to show: the banners come back and a new video is on its way, so the gate works.
        network().settings().showFailureRate = 0;
        LoadTime();
        EXPECT_TRUE(network().bannerShown());
        EXPECT_TRUE(network().secondBannerShown());
        send("UIController", "DispWatchAdsBoard");
        TapWatch("WatchAdsBoard");
        EXPECT_TRUE(VideoOnScreen());
        return;
    }
    // The wait follows the row's own loadSeconds: 3.05 s for StillLoading, enough for the rest of
    // its load whatever has already passed.
    LoadTime();
    world.frames(1);
    // In the Loaded row this is the same video as before, since nothing has closed it; in the
    // StillLoading and LoadFailed rows it is one the waiting board started.
    EXPECT_EQ(VideoOnScreen(), c.videoAfterLoad);
    if (c.videoAfterLoad) {
        EXPECT_EQ(WaitingBoardShows(), "no board");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GatePathsTest,
    ::testing::Values(
        GateCase{"Loaded", true, GateCase::Loaded, 0, true, "no board", false, true},
        GateCase{"Offline", false, GateCase::Loaded, 0, false, "MessageOffNet+RetryButton", false, false},
        GateCase{"StillLoading", true, GateCase::Loading, 0, false, "MessageLoadAds", false, true},
        GateCase{"LoadFailed", true, GateCase::Failed, 0, false, "MessageLoadAds", true, true},
        GateCase{"FailedToShow", true, GateCase::Loaded, 1, false, "no board", true, false}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

// What the reward of each purpose opens, and what a closed video gives back.
struct RewardCase {
    const char* name;
    const char* open;  // message to the tag below that opens the gate
    const char* tag;
    const char* board;  // the gate board's name under PanelCanvas
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardsTest : public AdvertWorld, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardsTest, TheRewardOpensWhatThePurposeAsked) {
    const RewardCase& c = GetParam();
    AdvertsReady();
    play();
    // Taken before the gate opens. The check after closing asks only for a higher count, not for
    // an exact number of plays.
    const int musicPlays = plays("Sound/Bgm/Cafe");
    const std::string name = c.name;
    if (name == "Answer") {
        ApplicationController::hintNo = 1;  // the hint board the answer gate is opened from chose it
    }
    send(c.tag, c.open);
    world.frames(1);
    TapWatch(c.board);
    ASSERT_TRUE(VideoOnScreen());
    // Runs past the end of the video but does not close it, so the checks below show that the
    // reward is given before the close button is tapped.
    world.advance(network().settings().rewardedSeconds + 0.1);
    if (name == "Hint") {
        EXPECT_TRUE(world.findWithTag("HintBoard"));
    }
    if (name == "Answer") {
        EXPECT_TRUE(world.findWithTag("AnswerBoard"));
    }
    // This purpose is checked through the saved value in the store and not through a board with a
    // tag.
    if (name == "PhotoSlots") {
        EXPECT_EQ(store.getString("ThumbnailInfo", ""), "0022");
    }
    // Taken after the video has ended and before it is closed, so the one extra load below belongs
    // to the closing.
    const int videos = Count("rewarded", "load");
    tap("SimulatedAdvert/CloseButton");
    world.frames(1);
    EXPECT_GT(plays("Sound/Bgm/Cafe"), musicPlays) << "the music plays again";
    EXPECT_EQ(Count("rewarded", "load"), videos + 1) << "the next video is requested";
    LoadTime();
    EXPECT_TRUE(network().bannerShown());
    EXPECT_TRUE(network().secondBannerShown());
}

INSTANTIATE_TEST_SUITE_P(
    Purposes, RewardsTest,
    ::testing::Values(RewardCase{"Hint", "DispWatchAdsBoard", "UIController", "WatchAdsBoard"},
                      RewardCase{"Answer", "DispWatchAdsAnswerBoard", "UIController", "WatchAdsAnswerBoard"},
                      RewardCase{"PhotoSlots", "OnScreenShotButton", "ScreenShotController",
                                 "WatchAdsScreenShotBoard"}),
    [](const ::testing::TestParamInfo<RewardCase>& i) { return std::string(i.param.name); });

class AdvertGateTest : public AdvertWorld {};

TEST_F(AdvertGateTest, BeforeTheNetworkHasStartedTheGateStaysForTheNextTap) {
    struct Gate {
        const char* open;
        const char* board;
    };
    const Gate gates[] = {{"DispWatchAdsBoard", "WatchAdsBoard"},
                          {"DispWatchAdsAnswerBoard", "WatchAdsAnswerBoard"}};
    // StartAdverts() has not been called, and the fixture holds back the executor's results, so
    // the whole first loop runs before the network reports its start.
    play();
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.board);
        send("UIController", g.open);
        world.frames(1);
        TapWatch(g.board);
        EXPECT_TRUE(shown(std::string("CanvasUI/PanelCanvas/") + g.board));
        EXPECT_EQ(WaitingBoardShows(), "no board");
        EXPECT_FALSE(network().fullScreen());
        // The gate is still open after the tap on its watch button, so it is closed by hand before
        // the next one is opened; the 0.25 s lets the closing finish.
        tap(std::string("CanvasUI/PanelCanvas/") + g.board + "/CloseButton");
        world.advance(0.25);
        EXPECT_FALSE(shown(std::string("CanvasUI/PanelCanvas/") + g.board));
    }
    // Starts the network in the same world with play already under way, so the same gates are
    // tried again and now have to give the opposite result.
    AdvertsReady();
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.board);
        send("UIController", g.open);
        world.frames(1);
        TapWatch(g.board);
        EXPECT_TRUE(VideoOnScreen());
        EXPECT_FALSE(shown(std::string("CanvasUI/PanelCanvas/") + g.board));
        // Closing the video requests the next one, and the wait lets it load; without both steps
        // the second gate would have no video ready.
        WatchVideoToTheEnd();
        LoadTime();
    }
}

TEST_F(AdvertGateTest, ADoubleTapStartsOneVideo) {
    AdvertsReady();
    play();
    send("UIController", "DispWatchAdsBoard");
    world.frames(1);
    // Tapped directly and not through TapWatch(), which moves time on by 0.25 s after its tap;
    // here no time may pass between the two.
    tap("CanvasUI/PanelCanvas/WatchAdsBoard/CheckButton");
    tap("CanvasUI/PanelCanvas/WatchAdsBoard/CheckButton");
    world.advance(0.5);
    // Both events are counted, so a second attempt is noticed whether it succeeds or fails.
    EXPECT_EQ(Count("rewarded", "show"), 1);
    EXPECT_EQ(Count("rewarded", "failed-to-show"), 0);
}

TEST_F(AdvertGateTest, AdvertsAskedForBeforeTheyExistCountAsNotLoaded) {
    AdController* ads = AdController::Find();
    ASSERT_TRUE(ads);
    // StartAdverts() is not called in this test, so no advert has been requested. The first three
    // calls have to pass without putting anything on screen; only the rewarded video answers with
    // a board.
    ads->ShowMovieInterstitialAds();
    ads->DeleteAdBanner();
    ads->DispAdBanner();
    ads->ShowMovieAds();
    world.frames(1);
    EXPECT_FALSE(network().fullScreen());
    EXPECT_EQ(WaitingBoardShows(), "MessageLoadAds") << "a video not made yet is one still loading";
}

// The waiting board as the UI hub opens it: which messages show, by network.
struct WaitingCase {
    const char* message;
    // Without a network all three messages end in the same offline board; with one, the message
    // decides what is shown.
    bool network;
    const char* shows;
    bool asksForVideo;
};

TEST_F(AdvertGateTest, TheWaitingBoardsStates) {
    const WaitingCase cases[] = {
        {"DispLoadAdsAdsBoardNotConnect", true, "MessageOffNet+RetryButton", false},
        {"DispLoadAdsAdsBoardNotConnect", false, "MessageOffNet+RetryButton", false},
        {"DispLoadAdsAdsBoardAdLoading", true, "MessageLoadAds", false},
        {"DispLoadAdsAdsBoardAdLoading", false, "MessageOffNet+RetryButton", false},
        {"DispLoadAdsAdsBoardFailToLoad", true, "MessageLoadAds", true},
        {"DispLoadAdsAdsBoardFailToLoad", false, "MessageOffNet+RetryButton", false},
    };
    // Only the start-up, with no LoadTime(): the rows move on by one frame each and do not wait
    // for the first video.
    StartAdverts();
    for (const WaitingCase& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.network ? " with a network" : " offline"));
        SetNetwork(c.network);
        // Taken anew for each row, because the records pile up over the whole table.
        const int loads = Count("rewarded", "load");
        world.sendToTag("UIController", c.message, engine::Arg(Const::RewardedVideoType::HINT));
        world.frames(1);
        EXPECT_EQ(WaitingBoardShows(), c.shows);
        EXPECT_EQ(Count("rewarded", "load") > loads, c.asksForVideo);
        // No row closes the board it opened, so a hub that added a board for each message would
        // reach two in the second row.
        EXPECT_EQ(world.findAllWithTag("LoadAdsBoard").size(), 1u) << "the hub keeps one waiting board";
    }
}

TEST_F(AdvertGateTest, AWaitingBoardStartsTheVideoOnceItLoadsWithThePurposeItWasGiven) {
    network().settings().loadSeconds = 3;  // still loading when play has begun
    StartAdverts();
    play();
    // The purpose differs from the HINT used in the other tests here, so the stored value checked
    // at the end shows that it travelled through the waiting board to the reward.
    world.sendToTag("UIController", "DispLoadAdsAdsBoardAdLoading",
                    engine::Arg(Const::RewardedVideoType::SCREEN_SHOT));
    world.frames(1);
    EXPECT_FALSE(VideoOnScreen());
    // Takes 3.05 s here, as it follows the loadSeconds set above.
    LoadTime();
    EXPECT_TRUE(VideoOnScreen()) << "found by polling the load flags";
    EXPECT_EQ(WaitingBoardShows(), "no board");
    WatchVideoToTheEnd();
    EXPECT_EQ(store.getString("ThumbnailInfo", ""), "0022");
}

TEST_F(AdvertGateTest, TheWaitingBoardActsOnOneOutcome) {
    AdvertsReady();
    play();
    world.sendToTag("UIController", "DispLoadAdsAdsBoardAdLoading",
                    engine::Arg(Const::RewardedVideoType::HINT));
    // The manager's message, twice, and the board's own polling all see the same load.
    world.sendToTag("LoadAdsBoard", "RewardedAdLoaded");
    world.sendToTag("LoadAdsBoard", "RewardedAdLoaded");
    // The frames come after both messages, so the board's polling also gets its turn before the
    // shows are counted.
    world.frames(2);
    EXPECT_EQ(Count("rewarded", "show"), 1);
    EXPECT_EQ(Count("rewarded", "failed-to-show"), 0);
    EXPECT_EQ(WaitingBoardShows(), "no board") << "a second act would ask again and open a new board";
}

TEST_F(AdvertGateTest, AFailedLoadAsksAgainAndAFailedRetryShowsTheError) {
    // Stays at 1 for the first request and for the one the gate makes, so both fail; it goes back
    // to 0 only just before the retry.
    network().settings().failureRate = 1;
    AdvertsReady();
    play();
    send("UIController", "DispWatchAdsBoard");
    world.frames(1);
    TapWatch("WatchAdsBoard");
    // The first failure is not reported to the player: the gate asks again and shows the loading
    // message. Only the failure of that second request, one LoadTime() later, brings the error and
    // the retry button.
    EXPECT_EQ(WaitingBoardShows(), "MessageLoadAds");
    LoadTime();
    EXPECT_EQ(WaitingBoardShows(), "MessageError+RetryButton");
    network().settings().failureRate = 0;
    tap(std::string(kLoadAdsBoard) + "/RetryButton");
    world.advance(0.25);
    EXPECT_EQ(WaitingBoardShows(), "MessageLoadAds");
    LoadTime();
    EXPECT_TRUE(VideoOnScreen());
}

TEST_F(AdvertGateTest, RetryWithTheNetworkStillOffStaysOffline) {
    AdvertsReady();
    SetNetwork(false);
    play();
    send("UIController", "DispWatchAdsBoard");
    world.frames(1);
    TapWatch("WatchAdsBoard");
    // Taken after the gate's own tap, so the equality below speaks for the retry alone.
    const int loads = Count("rewarded", "load");
    tap(std::string(kLoadAdsBoard) + "/RetryButton");
    world.advance(0.25);
    EXPECT_EQ(WaitingBoardShows(), "MessageOffNet+RetryButton");
    EXPECT_EQ(Count("rewarded", "load"), loads);
    // The same board is retried, not a new one from the gate, which shows that the offline state
    // can be left once the network returns.
    SetNetwork(true);
    tap(std::string(kLoadAdsBoard) + "/RetryButton");
    world.advance(0.25);
    EXPECT_EQ(WaitingBoardShows(), "MessageLoadAds");
}

TEST_F(AdvertGateTest, ClosingTheWaitingBoardWhileAVideoLoadsStartsNoVideoLater) {
    // Long enough for the load to be still pending when the board is closed, 0.25 s after the
    // gate's tap and 0.25 s more for the close.
    network().settings().loadSeconds = 3;
    StartAdverts();
    play();
    send("UIController", "DispWatchAdsBoard");
    world.frames(1);
    TapWatch("WatchAdsBoard");
    ASSERT_EQ(WaitingBoardShows(), "MessageLoadAds");
    tap(std::string(kLoadAdsBoard) + "/CloseButton");
    world.advance(0.25);
    EXPECT_EQ(WaitingBoardShows(), "no board");
    LoadTime();
    EXPECT_FALSE(VideoOnScreen());
    // Without this check the test would also pass if the load had never finished; the flag shows
    // that a video was ready and that only the closed board kept it off the screen.
    EXPECT_TRUE(AdRewardedVideo::m_OnAdLoaded) << "the video is there for the next gate";
}

}  // namespace
}  // namespace kissa::testing
