/*
 * Takes the game's advert messages and passes them to the sibling components on the same object,
 * each looked up at the time of the call and skipped when absent. InitAdProc comes first: it
 * starts the network, and InitCompleteProc then makes the first requests on the main thread. From
 * there DeleteAdBanner and DispAdBanner work as a pair around a full-screen advert, and the screen
 * size decides whether they do anything.
 */
#include "services/ads/ad_controller.h"

#include "core/state/const.h"
#include "core/support/get_aspect.h"
#include "engine/adverts/advert_network.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/ads/ad_banner.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded_video.h"

namespace kissa {

KISSA_REGISTER(AdController)

namespace {

bool SmallScreen() {
    return GetAspect().CheckSmallScreen();
}

}  // namespace

AdController* AdController::Find() {
    engine::SceneObject* o = engine::world().findWithTag("AdController");
    return o ? o->getComponent<AdController>() : nullptr;
}

void AdController::awake() {
    // The flag is static, so without this reset a new manager would start with the true left by an
    // earlier one.
    m_OnInitAds = false;
}

AdBanner* AdController::Banner() const {
    return gameObject()->getComponent<AdBanner>();
}
AdInterstitial* AdController::Interstitial() const {
    return gameObject()->getComponent<AdInterstitial>();
}
AdRewardedVideo* AdController::RewardedVideo() const {
    return gameObject()->getComponent<AdRewardedVideo>();
}

void AdController::InitAdProc() {
    engine::AdvertNetwork& network = engine::adverts();
    network.initializeMediationAdapter();
    // Called on the network's worker: it only hands the rest to the main thread.
    network.initialize([net = &network, self = engine::Handle<AdController>(this)] {
        // The handle is resolved only once the main thread runs this, so a manager destroyed
        // during start-up is skipped.
        net->runOnMainThread([self] {
            if (AdController* c = self.get()) c->InitCompleteProc();
        });
    });
    // Only the banner set-up below is skipped; the network is already starting, so a small screen
    // still gets interstitials and rewarded videos.
    if (SmallScreen()) return;
    engine::SceneObject* phone = m_PhoneBannerObj.get();
    if (phone) phone->setActive(true);
    if (engine::SceneObject* tablet = m_TabletBannerObj.get()) tablet->setActive(false);
    engine::SecondBannerView* view = phone ? phone->getComponent<engine::SecondBannerView>() : nullptr;
    if (!view) {
        engine::Log::error("AdController: no second-network banner on m_PhoneBannerObj");
        return;
    }
    // Until this line has run the handle is empty, and DeleteAdBanner and DispAdBanner pass over
    // the second banner.
    secondBanner = engine::Handle<engine::SecondBannerView>(view);
    view->show();
}

void AdController::InitCompleteProc() {
    m_OnInitAds = true;
    if (!SmallScreen())
        if (AdBanner* b = Banner()) b->RequestBanner();
    if (AdInterstitial* i = Interstitial()) i->RequestInterstitial();
    if (AdRewardedVideo* v = RewardedVideo()) v->RequestRewardedVideo();
}

void AdController::ShowMovieAds() {
    if (AdRewardedVideo* v = RewardedVideo()) v->ShowRewardedVideo(Const::RewardedVideoType::HINT);
}
void AdController::ShowMovieAdsForAnswer() {
    if (AdRewardedVideo* v = RewardedVideo()) v->ShowRewardedVideo(Const::RewardedVideoType::ANSWER);
}
void AdController::ShowMovieAdsForScreenShot() {
    if (AdRewardedVideo* v = RewardedVideo()) v->ShowRewardedVideo(Const::RewardedVideoType::SCREEN_SHOT);
}

void AdController::ShowMovieInterstitialAds() {
    if (AdInterstitial* i = Interstitial()) i->ShowInterstitial();
}

void AdController::RequestRewardedVideoFromLoadAdsBoard() {
    if (AdRewardedVideo* v = RewardedVideo()) v->RequestRewardedVideoFromLoadAdsBoard();
}

void AdController::DeleteAdBanner() {
    if (SmallScreen()) return;
    DestroyAdBanner();
    // The SDK banner is destroyed and later requested anew, but this view is only paused and
    // hidden, so that DispAdBanner can show and resume the same one.
    if (engine::SecondBannerView* second = secondBanner.get()) {
        second->pause();
        second->hide();
    }
}

void AdController::DispAdBanner() {
    if (SmallScreen()) return;
    if (AdBanner* b = Banner()) b->RequestBanner();
    if (engine::SecondBannerView* second = secondBanner.get()) {
        second->show();
        second->resume();
    }
}

// Touches the SDK banner alone and does not test the screen size.
void AdController::DestroyAdBanner() {
    if (AdBanner* b = Banner()) b->DestroyBanner();
}

}  // namespace kissa
