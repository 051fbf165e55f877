#pragma once
// The advert manager: four components on the object tagged "AdController" (this one,
// AdBanner, AdInterstitial and AdRewardedVideo) that run every advert of the game on the
// advert network (engine/adverts/advert_network.h), plus the second network's banner
// on a child object (one for phones, one for tablets).
//
//   - "InitAdProc" (sent once at start-up unless adverts are off) starts the network and, on a
//     screen that is not small, shows the second network's phone banner at once. When the
//     network reports its start-up, the rest is handed to the main thread: m_OnInitAds is set,
//     then the SDK banner (not on a small screen), an interstitial and a rewarded video are
//     requested. The gate boards start no video before m_OnInitAds.
//   - A full-screen advert removes both banners while it is on screen (DeleteAdBanner) and they
//     are requested anew when it closes, or when it fails to show (DispAdBanner), so a failed
//     show leaves no gate dead and no banner lost.
//   - Small screens (both sides under 1000 pixels) never get a banner of either network.
#include "core/ui/interstitial_advert.h"
#include "engine/adverts/second_banner_view.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class AdBanner;
class AdInterstitial;
class AdRewardedVideo;

class AdController : public engine::Component, public InterstitialAdvert {
    KISSA_COMPONENT(AdController, engine::Component)
public:
    // Set on the main thread once the network has started; never cleared. False whenever a
    // manager is created.
    static inline bool m_OnInitAds = false;

    engine::ObjectRef m_PhoneBannerObj;   // the child with the second network's phone banner
    engine::ObjectRef m_TabletBannerObj;  // the child with its tablet banner
    engine::Handle<engine::SecondBannerView> secondBanner;  // the phone banner once shown

    static void bind(engine::Binder<AdController>& b) {
        using C = AdController;
        b.setting("m_PhoneBannerObj", &C::m_PhoneBannerObj);
        b.setting("m_TabletBannerObj", &C::m_TabletBannerObj);
        b.message("InitAdProc", &C::InitAdProc);
        b.message("ShowMovieAds", &C::ShowMovieAds);
        b.message("ShowMovieAdsForAnswer", &C::ShowMovieAdsForAnswer);
        b.message("ShowMovieAdsForScreenShot", &C::ShowMovieAdsForScreenShot);
        b.message("RequestRewardedVideoFromLoadAdsBoard", &C::RequestRewardedVideoFromLoadAdsBoard);
    }

    // The manager of the scene (the component on the object tagged "AdController"), or null.
    static AdController* Find();

    void InitAdProc();
    // A rewarded video for a hint, an answer or photo slots (Const::RewardedVideoType).
    void ShowMovieAds();
    void ShowMovieAdsForAnswer();
    void ShowMovieAdsForScreenShot();
    void ShowMovieInterstitialAds() override;
    void RequestRewardedVideoFromLoadAdsBoard();

    // Both banners off while a full-screen advert shows, and back (a new SDK banner) after.
    void DeleteAdBanner();
    void DispAdBanner();
    void DestroyAdBanner();

protected:
    void awake() override;

private:
    void InitCompleteProc();
    AdBanner* Banner() const;
    AdInterstitial* Interstitial() const;
    AdRewardedVideo* RewardedVideo() const;
};

}  // namespace kissa
