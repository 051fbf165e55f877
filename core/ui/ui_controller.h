#pragma once
// The UI hub, on the object tagged "UIController". It switches between the title, play and
// clear screens, puts the camera on the title and clear views, runs the white flash to the
// clear screen, switches cut-scene mode, shows the hint button, hides the game under a
// covering board, drives the lock icon and opens every board. Everything is reached by
// by-name message: the operation name is the message.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class UIController : public engine::Component {
    KISSA_COMPONENT(UIController, engine::Component)
public:
    // Board templates (scene content).
    engine::TemplateRef m_DebugUIPrefab;
    engine::TemplateRef m_MenuBoardPrefab;
    engine::TemplateRef m_HowToPlayBoardPrefab;
    engine::TemplateRef m_LanguageBoardPrefab;
    engine::TemplateRef m_SpecialThanksBoardPrefab;
    engine::TemplateRef m_SoundBoardPrefab;
    engine::TemplateRef m_WatchAdsBoardPrefab;
    engine::TemplateRef m_WatchAdsAnswerBoardPrefab;
    engine::TemplateRef m_NewGameKakuninBoardPrefab;
    engine::TemplateRef m_HintBoardPrefab;
    engine::TemplateRef m_AnswerBoardPrefab;
    engine::TemplateRef m_LoadAdsBoardPrefab;
    engine::ObjectHandle m_LoadAdsBoardObj;  // the advert waiting board now open
    engine::TemplateRef m_TestSkipBoardPrefab;
    engine::TemplateRef m_ZoomItemCameraBoardPrefab;

    // Found when created, below the object tagged "CanvasUI" unless noted.
    engine::ObjectHandle m_TitleUIObj;
    engine::ObjectHandle m_GameUIObj;
    engine::ObjectHandle m_ClearUIObj;
    engine::ObjectHandle m_MoveButtonGroupObj;
    engine::ObjectHandle m_MenuButtonGroupObj;
    engine::ObjectHandle m_LockImageObj;
    engine::ObjectHandle m_ScreenShotCanvasObj;
    engine::ObjectHandle m_PanelWallCanvasObj;  // child of the object tagged "PanelWall"
    engine::ObjectHandle canvasParent;          // "PanelCanvas": boards
    engine::ObjectHandle itemCanvasParent;      // "ItemCanvas": zoom boards
    engine::ObjectHandle m_CinemaObj;
    engine::ObjectHandle flashImageObj;  // set when the clear flash starts
    engine::ObjectHandle m_HintButtonObj;

    engine::TemplateRef m_ZoomTabletBoardPrefab;

    static void bind(engine::Binder<UIController>& b) {
        using C = UIController;
        b.setting("m_DebugUIPrefab", &C::m_DebugUIPrefab);
        b.setting("m_MenuBoardPrefab", &C::m_MenuBoardPrefab);
        b.setting("m_HowToPlayBoardPrefab", &C::m_HowToPlayBoardPrefab);
        b.setting("m_LanguageBoardPrefab", &C::m_LanguageBoardPrefab);
        b.setting("m_SpecialThanksBoardPrefab", &C::m_SpecialThanksBoardPrefab);
        b.setting("m_SoundBoardPrefab", &C::m_SoundBoardPrefab);
        b.setting("m_WatchAdsBoardPrefab", &C::m_WatchAdsBoardPrefab);
        b.setting("m_WatchAdsAnswerBoardPrefab", &C::m_WatchAdsAnswerBoardPrefab);
        b.setting("m_NewGameKakuninBoardPrefab", &C::m_NewGameKakuninBoardPrefab);
        b.setting("m_HintBoardPrefab", &C::m_HintBoardPrefab);
        b.setting("m_AnswerBoardPrefab", &C::m_AnswerBoardPrefab);
        b.setting("m_LoadAdsBoardPrefab", &C::m_LoadAdsBoardPrefab);
        b.setting("m_TestSkipBoardPrefab", &C::m_TestSkipBoardPrefab);
        b.setting("m_ZoomItemCameraBoardPrefab", &C::m_ZoomItemCameraBoardPrefab);
        b.setting("m_ZoomTabletBoardPrefab", &C::m_ZoomTabletBoardPrefab);

        // Screens, clear sequence, cut-scene mode, lock icon.
        b.message("DispTitle", &C::DispTitle);
        b.message("DispTitleFromMenu", &C::DispTitleFromMenu);
        b.message("StartNewGame", &C::StartNewGame);
        b.message("StartLoadGame", &C::StartLoadGame);
        b.message("DispGamePlay", &C::DispGamePlay);
        b.message("UnDispGamePlay", &C::UnDispGamePlay);
        b.message("DispGameClear", &C::DispGameClear);
        b.message("DispMenuButton", &C::DispMenuButton);
        b.message("UnDispMenuButton", &C::UnDispMenuButton);
        b.message("StartCinema", &C::StartCinema);
        b.message("EndCinema", &C::EndCinema);
        b.message("DispMenu", &C::DispMenu);
        b.message("DispHintButton", &C::DispHintButton);
        b.message("UnDispHintButton", &C::UnDispHintButton);
        b.message("DispHintUI", &C::DispHintUI);
        b.message("UnDispHintUI", &C::UnDispHintUI);
        b.message("DispLockImage", &C::DispLockImage);
        b.message("UnlockLockImage", &C::UnlockLockImage);
        b.message("UnlockLockImageNoSound", &C::UnlockLockImageNoSound);
        b.routine("FlashImage", &C::FlashImage);
        b.routine("FadeOut", &C::FadeOut);

        // Boards.
        b.message("DispMenuBoard", &C::DispMenuBoard);
        b.message("DispHowToPlayBoard", &C::DispHowToPlayBoard);
        b.message("DispLanguageBoard", &C::DispLanguageBoard);
        b.message("DispSpecialThanksBoard", &C::DispSpecialThanksBoard);
        b.message("DispSoundBoard", &C::DispSoundBoard);
        b.message("DispWatchAdsBoard", &C::DispWatchAdsBoard);
        b.message("DispWatchAdsAnswerBoard", &C::DispWatchAdsAnswerBoard);
        b.message("DispNewGameKakuninBoard", &C::DispNewGameKakuninBoard);
        b.message("DispHintBoard", &C::DispHintBoard);
        b.message("DispAnswerBoard", &C::DispAnswerBoard);
        b.message("DispLoadAdsAdsBoardFailToLoad", &C::DispLoadAdsAdsBoardFailToLoad);
        b.message("DispLoadAdsAdsBoardAdLoading", &C::DispLoadAdsAdsBoardAdLoading);
        b.message("DispLoadAdsAdsBoardNotConnect", &C::DispLoadAdsAdsBoardNotConnect);
        b.message("DispTestSkipBoard", &C::DispTestSkipBoard);
        b.message("DispDebugUI", &C::DispDebugUI);
        b.message("DispZoomItemBoard", &C::DispZoomItemBoard);
        b.message("DispZoomTabletBoard", &C::DispZoomTabletBoard);
        b.message("UnDispMenuButtonForZoomBoard", &C::UnDispMenuButtonForZoomBoard);
        b.message("DispMenuButtonForZoomBoard", &C::DispMenuButtonForZoomBoard);
    }

protected:
    void awake() override;

private:
    // --- screens -------------------------------------------------------------------
    void DispTitle();
    void DispTitleFromMenu();
    void StartNewGame();
    void StartLoadGame();
    void DispGameScene();
    void DispGamePlay();
    void UnDispGamePlay();
    void DispGameClear();
    engine::Routine FlashImage();
    void DispGameClearUI();
    engine::Routine FadeOut();
    void SetTitleObject();
    void SetClearObject();
    // Puts the main camera on a row of the camera table at once.
    void SetCameraPos(int row);
    void DispAdInterstitial();

    // --- play modes ----------------------------------------------------------------
    void DispMenuButton();
    void UnDispMenuButton();
    void StartCinema();
    void EndCinema();
    void DispMenu();
    void DispHintButton();
    void UnDispHintButton();
    void DispHintUI();
    void UnDispHintUI();

    // --- lock icon -----------------------------------------------------------------
    void DispLockImage(bool on);
    void UnlockLockImage();
    void UnlockLockImageNoSound();

    // --- boards --------------------------------------------------------------------
    // A new copy of the template under parent at local (0, 0, 0); null (logged) without one.
    engine::SceneObject* OpenBoard(const engine::TemplateRef& prefab, const engine::ObjectHandle& parent,
                                   const char* message);
    void DispMenuBoard();
    void DispHowToPlayBoard();
    void DispLanguageBoard();
    void DispSpecialThanksBoard();
    void DispSoundBoard();
    void DispWatchAdsBoard();
    void DispWatchAdsAnswerBoard();
    void DispNewGameKakuninBoard();
    void DispHintBoard();
    void DispAnswerBoard();
    void DispLoadAdsAdsBoardFailToLoad(int videoType);
    void DispLoadAdsAdsBoardAdLoading(int videoType);
    void DispLoadAdsAdsBoardNotConnect(int videoType);
    void OpenLoadAdsBoard(const char* message, const char* boardMessage, int videoType);
    void DispTestSkipBoard();
    void DispDebugUI();
    // The argument (a ZoomItemInfo) goes on to the new board unchanged.
    void DispZoomItemBoard(const engine::Arg& zoomItemInfo);
    void DispZoomTabletBoard();
    void CheckDeleteZoomBoard();
    void UnDispMenuButtonForZoomBoard();
    void DispMenuButtonForZoomBoard();
    void setWidgetsActive(bool on);

    engine::ObjectHandle m_CanvasUI;
};

}  // namespace kissa
