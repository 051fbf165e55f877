/*
 * Holds one bannerView at a time: a request drops the old view, creates a new one and loads it,
 * and a failed load leads through a waiting routine back to the same request.
 */
#include "services/ads/ad_banner.h"

#include "core/state/application_controller.h"
#include "engine/platform/reachability.h"

namespace kissa {

KISSA_REGISTER(AdBanner)

void AdBanner::RequestBanner() {
    DestroyBanner();
    const std::string& unit = ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Banner_adUnitId;
    bannerView = engine::BannerView::create(unit, engine::BannerView::Size::Smart,
                                            engine::BannerView::Position::Bottom);
    // The callback holds a handle instead of this, so a failure reported after the component is
    // gone does nothing.
    bannerView->onFailedToLoad = [self = engine::Handle<AdBanner>(this)](const engine::AdvertError& e) {
        if (AdBanner* b = self.get()) b->HandleOnAdFailedToLoad(e);
    };
    // Loaded, opening, closed and leaving the app change nothing.
    bannerView->load(engine::AdRequest{});
}

void AdBanner::DestroyBanner() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

void AdBanner::HandleOnAdFailedToLoad(const engine::AdvertError&) {
    startRoutine("CoRetryRequestBanner");
}

engine::Routine AdBanner::CoRetryRequestBanner() {
    while (true) {
        // The wait comes before the test, so a load that fails while online is still followed by a
        // 10 s pause.
        co_await engine::waitSeconds(RETRY_SECONDS);
        if (engine::networkReachable()) {
            RequestBanner();
            co_return;
        }
    }
}

}  // namespace kissa
