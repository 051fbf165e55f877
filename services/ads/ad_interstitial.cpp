#include "services/ads/ad_interstitial.h"

#include "core/state/application_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/ads/ad_controller.h"

namespace kissa {

KISSA_REGISTER(AdInterstitial)

void AdInterstitial::RequestInterstitial() {
    const std::string& unit =
        ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Interstitial_adUnitId;
    interstitial = engine::InterstitialAd::create(unit);
    engine::Handle<AdInterstitial> self(this);
    interstitial->onClosed = [self] {
        if (AdInterstitial* i = self.get()) i->HandleOnAdClosed();
    };
    interstitial->onFailedToShow = [self](const engine::AdvertError& e) {
        if (AdInterstitial* i = self.get()) i->HandleOnAdFailedToShow(e);
    };
    // Loaded, failed to load, opening and leaving the app change nothing: after a failed load
    // no interstitial comes for the rest of the run.
    interstitial->load(engine::AdRequest{});
}

void AdInterstitial::ShowInterstitial() {
    if (!interstitial || !interstitial->isLoaded()) return;
    if (AdController* c = gameObject()->getComponent<AdController>()) c->DeleteAdBanner();
    engine::world().sendToTag("GameController", "StopMusic");
    interstitial->show();
}

void AdInterstitial::HandleOnAdClosed() {
    if (interstitial) interstitial->destroy();
    RequestInterstitial();
    if (AdController* c = gameObject()->getComponent<AdController>()) c->DispAdBanner();
}

// Not shown after all: the banners it took away come back, and the next one is asked for.
void AdInterstitial::HandleOnAdFailedToShow(const engine::AdvertError&) {
    HandleOnAdClosed();
}

}  // namespace kissa
