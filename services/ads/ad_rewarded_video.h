#pragma once
// The rewarded video, the price of a hint, an answer or photo slots; part of the advert
// manager (see services/ads/ad_controller.h).
//
//   - Every request makes a new video and clears both load flags; only the load events set
//     them, so at most one is true. Showing does not touch them.
//   - A show request first remembers its purpose (Const::RewardedVideoType), then: no network:
//     the waiting board offline; last load failed: the waiting board, which asks for a new
//     video; loaded: banners off, the video on screen; otherwise (still loading, or no video
//     made yet): the waiting board, which waits for the flags.
//   - The reward opens the hint board, the answer board or photo slots, by that purpose. When
//     the video closes, the music plays again, the banners come back and the next video is
//     requested. A video that fails to show does the same but for the music, so no gate stays
//     dead.
#include <memory>
#include <string>

#include "engine/adverts/adverts.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class AdRewardedVideo : public engine::Component {
    KISSA_COMPONENT(AdRewardedVideo, engine::Component)
public:
    std::string m_Android_RewardedVideo_adUnitId;
    std::string m_iOS_RewardedVideo_adUnitId;  // not read on this platform
    std::string adUnitId;                      // chosen when first active
    std::string m_TestAdUnitId{engine::kTestRewardedUnitId};
    std::string m_TestAdUnitIdiOS;  // not read on this platform
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    int m_PlayVideoType = 0;  // Const::RewardedVideoType of the last video asked for
    static inline bool m_OnAdLoaded = false;
    static inline bool m_OnFailToLoad = false;
    bool m_OnFromLoadAdsBoard = false;  // the current load was asked for by the waiting board

    static void bind(engine::Binder<AdRewardedVideo>& b) {
        using C = AdRewardedVideo;
        b.setting("m_Android_RewardedVideo_adUnitId", &C::m_Android_RewardedVideo_adUnitId);
        b.setting("m_iOS_RewardedVideo_adUnitId", &C::m_iOS_RewardedVideo_adUnitId);
        b.setting("m_TestAdUnitId", &C::m_TestAdUnitId);
        b.setting("m_TestAdUnitIdiOS", &C::m_TestAdUnitIdiOS);
    }

    void RequestRewardedVideo();
    void RequestRewardedVideoFromLoadAdsBoard();
    void ShowRewardedVideo(int videoType);

protected:
    void awake() override;
    void start() override;

private:
    void Request(bool fromLoadAdsBoard);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const engine::AdvertError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::AdvertError& error);
    void HandleUserEarnedReward(const engine::AdvertReward& reward);
    void HandleRewardedAdClosed();
};

}  // namespace kissa
