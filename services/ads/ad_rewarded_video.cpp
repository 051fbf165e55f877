/*
 * Runs one rewarded video through its life: request, load, show, reward, close, and the request
 * for the next. Request wires the events of a new video to the handlers, which keep the two static
 * load flags and send messages to the boards and the music. ShowRewardedVideo reads that state to
 * choose between playing the video and one of three waiting boards. The purpose it stores is read
 * again only when the reward arrives.
 */
#include "services/ads/ad_rewarded_video.h"

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/reachability.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/ads/ad_controller.h"

namespace kissa {

KISSA_REGISTER(AdRewardedVideo)

namespace {

void sendTo(const char* tag, const char* msg, const engine::Arg& arg = {}) {
    engine::world().sendToTag(tag, msg, arg);
}

}  // namespace

void AdRewardedVideo::awake() {
    // Both flags are static and would otherwise carry over the load result of an earlier
    // component.
    m_OnAdLoaded = false;
    m_OnFailToLoad = false;
}

void AdRewardedVideo::start() {
    // Request passes adUnitId on as it stands, so this must have run before the first request.
    adUnitId = ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_RewardedVideo_adUnitId;
}

void AdRewardedVideo::RequestRewardedVideo() {
    Request(false);
}

void AdRewardedVideo::RequestRewardedVideoFromLoadAdsBoard() {
    Request(true);
}

void AdRewardedVideo::Request(bool fromLoadAdsBoard) {
    // Remembered for this load only: a plain request, such as the one after a close, sets it back
    // to false and LoadAdsBoard gets no message.
    m_OnFromLoadAdsBoard = fromLoadAdsBoard;
    m_OnAdLoaded = false;
    m_OnFailToLoad = false;
    auto video = engine::RewardedAd::create(adUnitId);
    engine::Handle<AdRewardedVideo> self(this);
    // The handlers are attached before load is called, so no event of the load can be missed. Each
    // goes through a handle, so an event that outlives this component is dropped.
    video->onLoaded = [self] {
        if (AdRewardedVideo* v = self.get()) v->HandleRewardedAdLoaded();
    };
    video->onFailedToLoad = [self](const engine::AdvertError& e) {
        if (AdRewardedVideo* v = self.get()) v->HandleRewardedAdFailedToLoad(e);
    };
    video->onOpening = [self] {
        if (AdRewardedVideo* v = self.get()) v->HandleRewardedAdOpening();
    };
    video->onFailedToShow = [self](const engine::AdvertError& e) {
        if (AdRewardedVideo* v = self.get()) v->HandleRewardedAdFailedToShow(e);
    };
    video->onRewardEarned = [self](const engine::AdvertReward& r) {
        if (AdRewardedVideo* v = self.get()) v->HandleUserEarnedReward(r);
    };
    video->onClosed = [self] {
        if (AdRewardedVideo* v = self.get()) v->HandleRewardedAdClosed();
    };
    video->load(engine::AdRequest{});
    rewardedAd = std::move(video);
}

void AdRewardedVideo::ShowRewardedVideo(int videoType) {
    // Stored before the checks because the reward event does not carry the purpose;
    // HandleUserEarnedReward reads it from here.
    m_PlayVideoType = videoType;
    // Tested first, so even a loaded video is not started while offline.
    if (!engine::networkReachable()) {
        sendTo("UIController", "DispLoadAdsAdsBoardNotConnect", engine::Arg(videoType));
        return;
    }
    // Stays true until the next Request clears it. After a failed load, a HINT request therefore
    // ends here each time, until a new video has been requested.
    if (m_OnFailToLoad) {
        sendTo("UIController", "DispLoadAdsAdsBoardFailToLoad", engine::Arg(videoType));
        return;
    }
    // A video not made yet (the network has not started) counts as still loading.
    if (rewardedAd && rewardedAd->isLoaded()) {
        // The banners go before the video shows; HandleRewardedAdClosed and
        // HandleRewardedAdFailedToShow both bring them back.
        if (AdController* c = gameObject()->getComponent<AdController>()) c->DeleteAdBanner();
        rewardedAd->show();
        return;
    }
    sendTo("UIController", "DispLoadAdsAdsBoardAdLoading", engine::Arg(videoType));
}

void AdRewardedVideo::HandleRewardedAdLoaded() {
    m_OnAdLoaded = true;
    m_OnFailToLoad = false;
    if (m_OnFromLoadAdsBoard) sendTo("LoadAdsBoard", "RewardedAdLoaded");
}

void AdRewardedVideo::HandleRewardedAdFailedToLoad(const engine::AdvertError&) {
    m_OnAdLoaded = false;
    m_OnFailToLoad = true;
    if (m_OnFromLoadAdsBoard) sendTo("LoadAdsBoard", "RewardedAdFailedToLoad");
}

void AdRewardedVideo::HandleRewardedAdOpening() {
    // Stopped on opening and not in ShowRewardedVideo, so a video that fails to show without
    // opening leaves the music playing and its handler has none to restart.
    sendTo("GameController", "StopMusic");
}

// The video never came on screen: bring back the banners it took away and ask for a new one,
// or the gates would wait on a video that is neither loaded nor loading.
void AdRewardedVideo::HandleRewardedAdFailedToShow(const engine::AdvertError&) {
    if (AdController* c = gameObject()->getComponent<AdController>()) c->DispAdBanner();
    RequestRewardedVideo();
}

// The reward's own contents are ignored; only the purpose stored by ShowRewardedVideo decides what
// is unlocked.
void AdRewardedVideo::HandleUserEarnedReward(const engine::AdvertReward&) {
    switch (m_PlayVideoType) {
        case Const::RewardedVideoType::HINT:
            sendTo("UIController", "DispHintBoard");
            break;
        case Const::RewardedVideoType::ANSWER:
            sendTo("UIController", "DispAnswerBoard");
            break;
        case Const::RewardedVideoType::SCREEN_SHOT:
            sendTo("ScreenShotController", "UnlockScreenShot");
            break;
        default:
            break;
    }
}

void AdRewardedVideo::HandleRewardedAdClosed() {
    sendTo("GameController", "PlayMusic");
    if (AdController* c = gameObject()->getComponent<AdController>()) c->DispAdBanner();
    RequestRewardedVideo();
}

}  // namespace kissa
