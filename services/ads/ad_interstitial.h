#pragma once
// The full-screen advert shown on the way back to the title, part of the advert manager (see
// services/ads/ad_controller.h). Requested when the network has started and after each close;
// a failed load is final for the run. Shown only when it reports loaded, with the banners off
// and the music stopped; closed (or failed to show), it is destroyed, the next one requested
// and the banners brought back. The music stays off: the title has stopped it.
#include <memory>
#include <string>

#include "engine/adverts/adverts.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class AdInterstitial : public engine::Component {
    KISSA_COMPONENT(AdInterstitial, engine::Component)
public:
    std::string m_Android_Interstitial_adUnitId;
    std::string m_iOS_Interstitial_adUnitId;  // not read on this platform
    std::string m_TestAdUnitId{engine::kTestInterstitialUnitId};
    std::string m_TestAdUnitIdiOS;  // not read on this platform
    std::shared_ptr<engine::InterstitialAd> interstitial;

    static void bind(engine::Binder<AdInterstitial>& b) {
        using C = AdInterstitial;
        b.setting("m_Android_Interstitial_adUnitId", &C::m_Android_Interstitial_adUnitId);
        b.setting("m_iOS_Interstitial_adUnitId", &C::m_iOS_Interstitial_adUnitId);
        b.setting("m_TestAdUnitId", &C::m_TestAdUnitId);
        b.setting("m_TestAdUnitIdiOS", &C::m_TestAdUnitIdiOS);
    }

    void RequestInterstitial();
    // Only when loaded; otherwise the trip to the title goes on without it.
    void ShowInterstitial();

private:
    void HandleOnAdClosed();
    void HandleOnAdFailedToShow(const engine::AdvertError& error);
};

}  // namespace kissa
