#pragma once
// The advert waiting board: the UI hub opens it (tag "LoadAdsBoard") when a rewarded video was
// asked for but cannot be shown at once, and puts it at once into one of its states:
//
//   message (purpose)        network reachable                           not reachable
//   DispMessageNotConnect    offline                                     offline
//   DispMessageAdLoading     loading, polling the load flags each frame  offline
//   DispMessageFailToLoad    loading, asking the manager for a new video offline
//
//   - Offline: "MessageOffNet" and "RetryButton". Loading: "MessageLoadAds". Failed:
//     "MessageError" and "RetryButton". Every state starts from all four hidden.
//   - A load (the manager's "RewardedAdLoaded" for a request of this board, or the polling for
//     one that was already running) starts the video for the kept purpose and closes the
//     board; a failed load shows the failed state. The board acts on one outcome only: a
//     message and its own polling in the same frame start one video.
//   - Retry (busy, punch of "RetryButton/FrameImage") always asks for a new video, as from
//     the failed state; close (punch of "CloseButton/CloseImage") closes, and a load still
//     running then finds no board.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class LoadAdsBoard : public engine::Component {
    KISSA_COMPONENT(LoadAdsBoard, engine::Component)
public:
    // Found when created, by their paths below the board.
    engine::ObjectHandle m_CloseImageObj;      // "CloseButton/CloseImage"
    engine::ObjectHandle m_MessageErrorObj;    // "MessageError"
    engine::ObjectHandle m_MessageOffNetObj;   // "MessageOffNet"
    engine::ObjectHandle m_MessageLoadAdsObj;  // "MessageLoadAds"
    engine::ObjectHandle m_RetryButtonObj;     // "RetryButton"
    engine::ObjectHandle m_FrameImageObj;      // "RetryButton/FrameImage"
    int m_VideoType = 0;                       // Const::RewardedVideoType
    bool m_OnButton = false;
    bool m_OnCheckAdLoading = false;
    bool m_OnShowMovie = false;  // a load was acted on: the board is closing

    static void bind(engine::Binder<LoadAdsBoard>& b) {
        using C = LoadAdsBoard;
        b.message("DispMessageNotConnect", &C::DispMessageNotConnect);
        b.message("DispMessageAdLoading", &C::DispMessageAdLoading);
        b.message("DispMessageFailToLoad", &C::DispMessageFailToLoad);
        b.message("RewardedAdLoaded", &C::RewardedAdLoaded);
        b.message("RewardedAdFailedToLoad", &C::RewardedAdFailedToLoad);
        b.message("OnRetryButton", &C::OnRetryButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void DispMessageNotConnect(int videoType);
    void DispMessageAdLoading(int videoType);
    void DispMessageFailToLoad(int videoType);
    void RewardedAdLoaded();
    void RewardedAdFailedToLoad();
    void OnRetryButton();
    void OnCloseButton();

protected:
    void awake() override;
    void update() override;

private:
    void ResetMessage(int videoType);
    void DispOffline();
    void DispLoading();
    void DispFailed();
    // The reset, then the loading state with a network (true) or the offline state.
    bool ResetToLoading(int videoType);
};

}  // namespace kissa
