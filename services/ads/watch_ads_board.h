#pragma once
// The three advert gate boards: a hint (WatchAdsBoard), an answer (WatchAdsAnswerBoard) or
// photo slots (WatchAdsScreenShotBoard) for a rewarded video. They open only while adverts are
// on; the UI hub makes the first two, the photo manager the third.
//
//   - Watch: a tap sound, busy, a punch of the watch button; then, once the advert network has
//     started (AdController::m_OnInitAds), the video for the board's purpose and the board
//     closes. Before that the board stays, idle again, for the next tap: it never waits itself.
//   - Close: a tap sound, busy, a punch of the close button, the board closes. A video already
//     asked for goes on.
//   - Taps are ignored while busy, so a double tap starts one video.
//
// Template contract: m_CheckButtonObj and m_CloseButtonObj (the buttons' objects), whose taps
// send "OnCheckButton" and "OnCloseButton" to the root; the photo board also has a child
// "Text" that shows its term ("SetTermScreenShot", "SetTermThumbnailUnlock").
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class AdController;

class WatchAdsBoardBase : public engine::Component {
    KISSA_COMPONENT(WatchAdsBoardBase, engine::Component)
public:
    engine::ObjectRef m_CheckButtonObj;
    engine::ObjectRef m_CloseButtonObj;
    bool m_OnButton = false;

    static void bind(engine::Binder<WatchAdsBoardBase>& b) {
        using C = WatchAdsBoardBase;
        b.setting("m_CheckButtonObj", &C::m_CheckButtonObj);
        b.setting("m_CloseButtonObj", &C::m_CloseButtonObj);
        b.message("OnCheckButton", &C::OnCheckButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    void OnCheckButton();
    void OnCloseButton();

protected:
    // Starts this board's video.
    virtual void ShowMovie(AdController& ads) = 0;
};

class WatchAdsBoard : public WatchAdsBoardBase {
    KISSA_COMPONENT(WatchAdsBoard, WatchAdsBoardBase)

protected:
    void ShowMovie(AdController& ads) override;
};

class WatchAdsAnswerBoard : public WatchAdsBoardBase {
    KISSA_COMPONENT(WatchAdsAnswerBoard, WatchAdsBoardBase)

protected:
    void ShowMovie(AdController& ads) override;
};

class WatchAdsScreenShotBoard : public WatchAdsBoardBase {
    KISSA_COMPONENT(WatchAdsScreenShotBoard, WatchAdsBoardBase)
public:
    static void bind(engine::Binder<WatchAdsScreenShotBoard>& b) {
        b.message("SetTermScreenShot", &WatchAdsScreenShotBoard::SetTermScreenShot);
        b.message("SetTermThumbnailUnlock", &WatchAdsScreenShotBoard::SetTermThumbnailUnlock);
    }

    // Every slot is locked: "WatchAdsScreenShot".
    void SetTermScreenShot();
    // A locked slot was tapped in the notebook: "WatchAdsSSThumbnailUnlock".
    void SetTermThumbnailUnlock();

protected:
    void ShowMovie(AdController& ads) override;

private:
    void SetTerm(const char* term);
};

}  // namespace kissa
