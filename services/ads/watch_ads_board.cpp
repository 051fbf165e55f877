/*
 * Runs the button taps of the advert boards. The base class handles both buttons, and each
 * subclass only picks the AdController call that starts its video. Watch and Close hand the same
 * m_OnButton to BoardButtonTap, so one busy flag covers both.
 */
#include "services/ads/watch_ads_board.h"

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "services/ads/ad_controller.h"
#include "services/ads/board_button.h"

namespace kissa {

KISSA_REGISTER(WatchAdsBoardBase)
KISSA_REGISTER(WatchAdsBoard)
KISSA_REGISTER(WatchAdsAnswerBoard)
KISSA_REGISTER(WatchAdsScreenShotBoard)

void WatchAdsBoardBase::OnCheckButton() {
    BoardButtonTap(m_OnButton, m_CheckButtonObj.get(), 0.5f,
                   [self = engine::Handle<WatchAdsBoardBase>(this)] {
                       // The board can be destroyed before this action runs, so the handle is
                       // resolved here and an empty one drops the tap.
                       WatchAdsBoardBase* board = self.get();
                       if (!board) return;
                       AdController* ads = AdController::Find();
                       if (!AdController::m_OnInitAds || !ads) {
                           board->m_OnButton = false;
                           return;
                       }
                       // ShowMovie is a virtual call on the board itself, so it comes before the
                       // destroy.
                       board->ShowMovie(*ads);
                       engine::world().destroy(board->gameObject());
                   });
}

void WatchAdsBoardBase::OnCloseButton() {
    BoardButtonTap(m_OnButton, m_CloseButtonObj.get(), 0.5f, CloseBoardAction(gameObject()));
}

void WatchAdsBoard::ShowMovie(AdController& ads) {
    ads.ShowMovieAds();
}

void WatchAdsAnswerBoard::ShowMovie(AdController& ads) {
    ads.ShowMovieAdsForAnswer();
}

void WatchAdsScreenShotBoard::ShowMovie(AdController& ads) {
    ads.ShowMovieAdsForScreenShot();
}

void WatchAdsScreenShotBoard::SetTermScreenShot() {
    SetTerm("WatchAdsScreenShot");
}

void WatchAdsScreenShotBoard::SetTermThumbnailUnlock() {
    SetTerm("WatchAdsSSThumbnailUnlock");
}

void WatchAdsScreenShotBoard::SetTerm(const char* term) {
    engine::SceneObject* o = gameObject()->find("Text");
    // A missing child and a missing component both end in the log entry, with the term unchanged.
    engine::Text* text = o ? o->getComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::error("WatchAdsScreenShotBoard: no Text at \"Text\"");
        return;
    }
    text->setTerm(term);
}

}  // namespace kissa
