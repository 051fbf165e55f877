/*
 * Runs the board as a small state machine: its state is which child objects are active, plus three
 * flags. Each Disp message goes through ResetMessage, which stores the purpose and hides
 * everything, then shows offline or loading. Loading ends in RewardedAdLoaded or
 * RewardedAdFailedToLoad, called by message or by update() when it polls. A load destroys the
 * board; a failure leaves it open so that a retry can ask again for the stored purpose.
 */
#include "services/ads/load_ads_board.h"

#include <string>

#include "core/state/const.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/platform/reachability.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/ads/ad_rewarded_video.h"
#include "services/ads/board_button.h"

namespace kissa {

KISSA_REGISTER(LoadAdsBoard)

namespace {

void setActive(const engine::ObjectHandle& h, bool on) {
    // A child that awake() did not find is a null handle and is skipped, so the rest of the board
    // still works.
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

}  // namespace

void LoadAdsBoard::awake() {
    auto find = [this](const char* path) {
        engine::SceneObject* o = gameObject()->find(path);
        if (!o) engine::Log::error(std::string("LoadAdsBoard: no \"") + path + "\" below the board");
        return engine::ObjectHandle(o);
    };
    m_CloseImageObj = find("CloseButton/CloseImage");
    m_MessageErrorObj = find("MessageError");
    m_MessageOffNetObj = find("MessageOffNet");
    m_MessageLoadAdsObj = find("MessageLoadAds");
    m_RetryButtonObj = find("RetryButton");
    m_FrameImageObj = find("RetryButton/FrameImage");
}

void LoadAdsBoard::update() {
    if (!m_OnCheckAdLoading) return;
    if (AdRewardedVideo::m_OnAdLoaded) {
        // Polling stops before the outcome is handled, so a flag that stays true in later frames
        // is not acted on again.
        m_OnCheckAdLoading = false;
        RewardedAdLoaded();
    } else if (AdRewardedVideo::m_OnFailToLoad) {
        m_OnCheckAdLoading = false;
        RewardedAdFailedToLoad();
    }
}

void LoadAdsBoard::ResetMessage(int videoType) {
    m_VideoType = videoType;
    setActive(m_MessageErrorObj, false);
    setActive(m_MessageOffNetObj, false);
    setActive(m_MessageLoadAdsObj, false);
    setActive(m_RetryButtonObj, false);
    m_OnCheckAdLoading = false;
}

void LoadAdsBoard::DispOffline() {
    setActive(m_MessageOffNetObj, true);
    setActive(m_RetryButtonObj, true);
    m_OnButton = false;
}

void LoadAdsBoard::DispLoading() {
    setActive(m_MessageLoadAdsObj, true);
}

// Reached without ResetMessage, so it hides the other two messages itself and leaves m_VideoType
// for the next retry.
void LoadAdsBoard::DispFailed() {
    setActive(m_MessageErrorObj, true);
    setActive(m_RetryButtonObj, true);
    setActive(m_MessageOffNetObj, false);
    setActive(m_MessageLoadAdsObj, false);
    m_OnButton = false;
}

void LoadAdsBoard::DispMessageNotConnect(int videoType) {
    ResetMessage(videoType);
    DispOffline();
}

bool LoadAdsBoard::ResetToLoading(int videoType) {
    ResetMessage(videoType);
    if (!engine::networkReachable()) {
        DispOffline();
        return false;
    }
    DispLoading();
    return true;
}

void LoadAdsBoard::DispMessageAdLoading(int videoType) {
    if (ResetToLoading(videoType)) m_OnCheckAdLoading = true;
}

void LoadAdsBoard::DispMessageFailToLoad(int videoType) {
    // Polling stays off here: an m_OnFailToLoad still true from an earlier load would end the wait
    // on the next update(). The outcome has to arrive as a message.
    if (ResetToLoading(videoType)) SendToTagRequired("AdController", "RequestRewardedVideoFromLoadAdsBoard");
}

void LoadAdsBoard::RewardedAdLoaded() {
    if (m_OnShowMovie) return;
    m_OnShowMovie = true;
    m_OnCheckAdLoading = false;
    switch (m_VideoType) {
        case Const::RewardedVideoType::HINT:
            SendToTagRequired("AdController", "ShowMovieAds");
            break;
        case Const::RewardedVideoType::ANSWER:
            SendToTagRequired("AdController", "ShowMovieAdsForAnswer");
            break;
        case Const::RewardedVideoType::SCREEN_SHOT:
            SendToTagRequired("AdController", "ShowMovieAdsForScreenShot");
            break;
        default:
            engine::Log::error("LoadAdsBoard: no video purpose " + std::to_string(m_VideoType));
            break;
    }
    // Also reached for an unknown purpose: the error is logged, no video starts and the board
    // still closes.
    engine::world().destroy(gameObject());
}

void LoadAdsBoard::RewardedAdFailedToLoad() {
    if (m_OnShowMovie) return;
    DispFailed();
}

void LoadAdsBoard::OnRetryButton() {
    BoardButtonTap(m_OnButton, m_FrameImageObj.get(), 0.2f, [self = engine::Handle<LoadAdsBoard>(this)] {
        LoadAdsBoard* board = self.get();
        if (!board) return;
        // The close button shares this busy flag and the loading state does not clear it, so it is
        // released here before the new wait begins.
        board->m_OnButton = false;
        board->DispMessageFailToLoad(board->m_VideoType);
    });
}

void LoadAdsBoard::OnCloseButton() {
    BoardButtonTap(m_OnButton, m_CloseImageObj.get(), 0.5f, CloseBoardAction(gameObject()));
}

}  // namespace kissa
