#pragma once
// The SDK's smart banner at the bottom of the screen, part of the advert manager (see
// services/ads/ad_controller.h). A request replaces the current banner. After a failed load
// the network is tested every 10 s and the banner requested again once it is reachable; each
// failure starts one such wait.
#include <memory>
#include <string>

#include "engine/adverts/adverts.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class AdBanner : public engine::Component {
    KISSA_COMPONENT(AdBanner, engine::Component)
public:
    static constexpr float RETRY_SECONDS = 10.f;

    std::string m_Android_Banner_adUnitId;
    std::string m_iOS_Banner_adUnitId;  // not read on this platform
    std::string m_TestAdUnitId{engine::kTestBannerUnitId};
    std::string m_TestAdUnitIdiOS;  // not read on this platform
    std::shared_ptr<engine::BannerView> bannerView;

    static void bind(engine::Binder<AdBanner>& b) {
        using C = AdBanner;
        b.setting("m_Android_Banner_adUnitId", &C::m_Android_Banner_adUnitId);
        b.setting("m_iOS_Banner_adUnitId", &C::m_iOS_Banner_adUnitId);
        b.setting("m_TestAdUnitId", &C::m_TestAdUnitId);
        b.setting("m_TestAdUnitIdiOS", &C::m_TestAdUnitIdiOS);
        b.routine("CoRetryRequestBanner", &C::CoRetryRequestBanner);
    }

    void RequestBanner();
    // Takes the banner off the screen; nothing when there is none.
    void DestroyBanner();

private:
    void HandleOnAdFailedToLoad(const engine::AdvertError& error);
    engine::Routine CoRetryRequestBanner();
};

}  // namespace kissa
