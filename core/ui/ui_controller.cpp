/*
 * Switches between the title, play and clear screens and opens boards over them. awake turns the
 * groups below the UI root into handles; the later methods mostly switch those handles on and off
 * and send messages by tag to the room, item, wall and game controllers. The end of a game is a
 * timed chain: DispGameClear starts FlashImage, whose finished tween shows the clear screen and
 * starts FadeOut. Boards are all made through OpenBoard.
 */
#include "core/ui/ui_controller.h"

#include <vector>

#include "core/navigation/set_camera_pos.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/ui/canvas_ui.h"
#include "core/ui/interstitial_advert.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(UIController)

namespace {

using AC = ApplicationController;

void setActive(const engine::ObjectHandle& h, bool on) {
    // An empty handle is skipped, so a screen change still goes through when awake did not find
    // one of the groups.
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

void sendTo(const char* tag, const char* msg, const engine::Arg& arg = {}) {
    engine::world().sendToTag(tag, msg, arg);
}

void sendToObject(const engine::ObjectHandle& h, const char* msg, const engine::Arg& arg = {}) {
    engine::world().sendMessage(h, msg, arg);
}

}  // namespace

void UIController::awake() {
    engine::SceneObject* canvasUI = FindCanvasUI(gameObject());
    if (!canvasUI) engine::Log::error("UIController: no object tagged \"CanvasUI\"");
    m_CanvasUI = engine::ObjectHandle(canvasUI);
    auto find = [canvasUI](const char* path) {
        // Without a root nothing is looked up or logged here: the one error above stands for all
        // the paths.
        engine::SceneObject* o = canvasUI ? canvasUI->find(path) : nullptr;
        if (canvasUI && !o) engine::Log::error(std::string("UIController: no \"CanvasUI/") + path + "\"");
        return engine::ObjectHandle(o);
    };
    m_TitleUIObj = find("TitleUIObj");
    m_GameUIObj = find("GameUIObj");
    m_ClearUIObj = find("ClearUIObj");
    m_MoveButtonGroupObj = find("GameUIObj/GameUIMoveButtonCanvas");
    m_MenuButtonGroupObj = find("GameUIObj/GameUICanvas");
    m_LockImageObj = find("GameUIObj/GameUICanvas/LockImageObj");
    m_ScreenShotCanvasObj = find("GameUIObj/GameScreenShotCanvas");
    canvasParent = find("PanelCanvas");
    itemCanvasParent = find("ItemCanvas");
    m_CinemaObj = find("GameUIObj/GameUICinemaCanvas");
    m_HintButtonObj = find("GameUIObj/GameUICanvas/MenuObj/HintButton");
    // The wall canvas hangs below its own tagged object, so it cannot be found by a path from the
    // UI root.
    engine::SceneObject* panelWall = engine::world().findWithTag("PanelWall");
    engine::SceneObject* wallCanvas = panelWall ? panelWall->find("PanelWallCanvas") : nullptr;
    if (!wallCanvas)
        engine::Log::error("UIController: no \"PanelWallCanvas\" below the object tagged \"PanelWall\"");
    m_PanelWallCanvasObj = engine::ObjectHandle(wallCanvas);
}

// ---------------------------------------------------------------- screens

void UIController::DispTitle() {
    engine::releaseUnusedResources();
    sendTo("PanelWall", "ClearScreen");
    sendTo("RoomController", "SetRoom");
    SetTitleObject();
    AC::nowScreenNo = 0;
    setActive(m_TitleUIObj, true);
    setActive(m_GameUIObj, false);
    setActive(m_ClearUIObj, false);
    sendToObject(m_TitleUIObj, "SetInitTitle");
    // Music is stopped on every object with the tag, before MoveTitle is sent.
    engine::world().sendToAllWithTag("GameController", "StopMusic");
    sendTo("GameController", "MoveTitle");
}

void UIController::SetTitleObject() {
    SetCameraPos(Const::CameraPos::TITLE);
}

void UIController::DispTitleFromMenu() {
    // The title is fully set up before the advert is asked for. DispTitle called by itself shows
    // no advert.
    DispTitle();
    DispAdInterstitial();
}

void UIController::DispAdInterstitial() {
    // Any one of the three is enough to skip the advert: a debug build, debug mode or the
    // no-adverts flag.
    if (engine::isDebugBuild() || AC::onDebugMode || AC::noAds) return;
    engine::SceneObject* ads = engine::world().findWithTag("AdController");
    if (!ads) return;
    // The manager is known here only by its InterstitialAdvert base, so its components are
    // searched by cast. The search ends at the first match, so one return to the title asks for
    // one advert at most.
    for (auto& c : ads->components())
        if (auto* shower = dynamic_cast<InterstitialAdvert*>(c.get())) {
            shower->ShowMovieInterstitialAds();
            return;
        }
}

void UIController::StartNewGame() {
    // Has to be set before DispGameScene, since DispGamePlay reads the flag to decide whether to
    // send SetRoom.
    AC::onNewGame = true;
    DispGameScene();
}

void UIController::StartLoadGame() {
    AC::onNewGame = false;
    DispGameScene();
}

void UIController::DispGameScene() {
    // Goes by tag and not by a direct call, so the object tagged "UIController" must answer
    // "DispGamePlay" for play to begin.
    sendTo("UIController", "DispGamePlay");
}

void UIController::DispGamePlay() {
    // For a new game the room is set before the game group is shown; a loaded game skips this
    // step.
    if (AC::onNewGame) sendTo("RoomController", "SetRoom");
    setActive(m_TitleUIObj, false);
    setActive(m_GameUIObj, true);
    setActive(m_ClearUIObj, false);
    sendToObject(m_GameUIObj, "SetInitGameScreen");
    DispMenuButton();
    // The lock icon lies inside the group that DispMenuButton has just shown, so it needs its own
    // switch to stay hidden.
    setActive(m_LockImageObj, false);
    setActive(m_CinemaObj, false);
    sendTo("ItemController", "InitItemProc");
    // Sent last, when the layout, the groups and the items have been dealt with.
    sendTo("GameController", "GameStart");
}

void UIController::UnDispGamePlay() {
    setActive(m_GameUIObj, false);
}

void UIController::DispGameClear() {
    AC::SaveEventInfoProc(0);
    setActive(m_TitleUIObj, false);
    sendTo("GameController", "MoveGameCler");
    // The game group is left on here, so play stays in view under the rising flash;
    // DispGameClearUI hides it later.
    startRoutine("FlashImage");
}

// Timing: 0.5 seconds of waiting and 2.5 to full white, so the clear screen comes after 3. FadeOut
// then waits 1 second and fades for 1.5, which makes 5.5 in all. The branch without an image waits
// the same 3 seconds but starts no FadeOut.
engine::Routine UIController::FlashImage() {
    co_await engine::waitSeconds(0.5f);
    engine::SceneObject* canvasUI = m_CanvasUI.get();
    engine::SceneObject* fadeCanvas = canvasUI ? canvasUI->find("FadeUICanvas") : nullptr;
    engine::SceneObject* flash = fadeCanvas ? fadeCanvas->find("EscapeFlashImage") : nullptr;
    engine::Image* image = flash ? flash->getComponent<engine::Image>() : nullptr;
    // Kept in a member because FadeOut runs as a separate routine and has to find the same object.
    flashImageObj = engine::ObjectHandle(flash);
    if (!image) {
        // Without the flash the clear screen still comes, when the flash would be white.
        engine::Log::error("UIController: no image at \"CanvasUI/FadeUICanvas/EscapeFlashImage\"");
        co_await engine::waitSeconds(2.5f);
        sendTo("PanelWall", "ClearScreen");
        DispGameClearUI();
        co_return;
    }
    // Both are switched on, as the flash would stay hidden below an inactive canvas.
    fadeCanvas->setActive(true);
    flash->setActive(true);
    // Starts fully transparent, so that the tween has the whole way to white to go and the flash
    // does not pop up at once.
    image->setColor({1.f, 1.f, 1.f, 0.f});
    // The tween may finish after this component is gone. The handle then reads empty and the
    // callback stops, where a captured this would dangle.
    engine::Handle<UIController> self(this);
    engine::tweens().color(image, {1.f, 1.f, 1.f, 1.f}, 2.5).onComplete([self] {
        UIController* ui = self.get();
        if (!ui) return;
        // The screens are swapped while the flash is fully white, which covers the change.
        sendTo("PanelWall", "ClearScreen");
        ui->DispGameClearUI();
        ui->startRoutine("FadeOut");
    });
}

void UIController::DispGameClearUI() {
    setActive(m_TitleUIObj, false);
    setActive(m_GameUIObj, false);
    setActive(m_ClearUIObj, true);
    sendToObject(m_ClearUIObj, "SetInitClearScreen");
    SetCameraPos(Const::CameraPos::CLEAR);
    SetClearObject();
}

void UIController::SetClearObject() {
    sendTo("RoomController", "SetClearObject");
}

engine::Routine UIController::FadeOut() {
    co_await engine::waitSeconds(1.0f);
    engine::SceneObject* flash = flashImageObj.get();
    engine::Image* image = flash ? flash->getComponent<engine::Image>() : nullptr;
    if (!image) co_return;
    // The callback takes its own copy of the handle and so needs nothing from this controller,
    // which may be destroyed before the fade ends.
    engine::ObjectHandle flashHandle = flashImageObj;
    engine::tweens().color(image, {1.f, 1.f, 1.f, 0.f}, 1.5).onComplete([flashHandle] {
        // Switched off, not just left transparent, so that its active state again says whether a
        // flash is running.
        setActive(flashHandle, false);
    });
}

void UIController::SetCameraPos(int row) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::error("UIController: no main camera for camera row " + std::to_string(row));
        return;
    }
    // Within this class the bare name SetCameraPos means this method, so the class of that name
    // has to be written with kissa::.
    kissa::SetCameraPos::PlaceCamera(cam->gameObject(), kissa::SetCameraPos().ScreenPos(row));
}

// ---------------------------------------------------------------- play modes

void UIController::DispMenuButton() {
    setActive(m_MenuButtonGroupObj, true);
    setActive(m_ScreenShotCanvasObj, true);
}

void UIController::UnDispMenuButton() {
    setActive(m_MenuButtonGroupObj, false);
    setActive(m_ScreenShotCanvasObj, false);
}

void UIController::StartCinema() {
    // Hides the menu and screenshot groups, not the whole game group, because the cinema canvas
    // lies below the game group and would vanish with it.
    UnDispMenuButton();
    sendTo("PanelWall", "UnDispMoveButton");
    sendTo("ItemController", "SetActiveItemSlot", engine::Arg(false));
    setActive(m_CinemaObj, true);
}

void UIController::EndCinema() {
    DispMenuButton();
    sendTo("PanelWall", "DispMoveButton");
    sendTo("ItemController", "SetActiveItemSlot", engine::Arg(true));
    setActive(m_CinemaObj, false);
    // StartCinema does not set this lock; one set elsewhere before or during the scene is lifted
    // here.
    AC::onMoveLock = false;
}

void UIController::DispMenu() {
    // Does what EndCinema does except for the move buttons and the move lock, which keep their
    // state.
    DispMenuButton();
    sendTo("ItemController", "SetActiveItemSlot", engine::Arg(true));
    setActive(m_CinemaObj, false);
}

void UIController::DispHintButton() {
    setActive(m_HintButtonObj, true);
}

void UIController::UnDispHintButton() {
    setActive(m_HintButtonObj, false);
}

void UIController::DispHintUI() {
    // Hides the group as a whole. The children keep their own active flags, so a hint button or
    // lock icon that was off is still off after UnDispHintUI.
    setActive(m_GameUIObj, false);
    sendTo("PanelWall", "UnDispScreen");
}

void UIController::UnDispHintUI() {
    setActive(m_GameUIObj, true);
    sendTo("PanelWall", "DispScreen");
}

// ---------------------------------------------------------------- lock icon

void UIController::DispLockImage(bool on) {
    setActive(m_LockImageObj, on);
    // Sets the closed sprite each time the icon is shown, so an open padlock from an earlier lock
    // does not carry over.
    if (on) sendToObject(m_LockImageObj, "LockKey");
}

void UIController::UnlockLockImage() {
    // Switched on here as well, so the open padlock is seen even when DispLockImage did not show
    // it before.
    setActive(m_LockImageObj, true);
    sendToObject(m_LockImageObj, "UnlockKey");
}

void UIController::UnlockLockImageNoSound() {
    setActive(m_LockImageObj, true);
    sendToObject(m_LockImageObj, "UnlockKeyNoSound");
}

// ---------------------------------------------------------------- boards

engine::SceneObject* UIController::OpenBoard(const engine::TemplateRef& prefab,
                                             const engine::ObjectHandle& parent, const char* message) {
    // Makes the board a child of the given parent and puts it at the parent's origin. The message
    // name serves only the error text. The result is null when the template is unset, the parent
    // is gone or instantiate yields nothing, so a caller that goes on to use the board must test
    // it.
    engine::SceneObject* p = parent.get();
    if (prefab.empty() || !p) {
        engine::Log::error(std::string("UIController: \"") + message +
                           "\": " + (prefab.empty() ? "no board template set" : "no parent for the board"));
        return nullptr;
    }
    engine::SceneObject* board = engine::resources().instantiate(prefab.path, p);
    if (board) board->transform().setLocalPosition({0.f, 0.f, 0.f});
    return board;
}

void UIController::DispMenuBoard() {
    // The result is dropped: this controller keeps no handle to such a board and cannot close it
    // later by itself.
    OpenBoard(m_MenuBoardPrefab, canvasParent, "DispMenuBoard");
}
void UIController::DispHowToPlayBoard() {
    OpenBoard(m_HowToPlayBoardPrefab, canvasParent, "DispHowToPlayBoard");
}
void UIController::DispLanguageBoard() {
    OpenBoard(m_LanguageBoardPrefab, canvasParent, "DispLanguageBoard");
}
void UIController::DispSpecialThanksBoard() {
    OpenBoard(m_SpecialThanksBoardPrefab, canvasParent, "DispSpecialThanksBoard");
}
void UIController::DispSoundBoard() {
    OpenBoard(m_SoundBoardPrefab, canvasParent, "DispSoundBoard");
}
void UIController::DispWatchAdsBoard() {
    OpenBoard(m_WatchAdsBoardPrefab, canvasParent, "DispWatchAdsBoard");
}
void UIController::DispWatchAdsAnswerBoard() {
    OpenBoard(m_WatchAdsAnswerBoardPrefab, canvasParent, "DispWatchAdsAnswerBoard");
}
void UIController::DispNewGameKakuninBoard() {
    // One confirmation at a time: a second one left open could delete the game begun by the first.
    if (engine::world().findWithTag("NewGameKakuninBoard")) return;
    OpenBoard(m_NewGameKakuninBoardPrefab, canvasParent, "DispNewGameKakuninBoard");
}
void UIController::DispTestSkipBoard() {
    OpenBoard(m_TestSkipBoardPrefab, canvasParent, "DispTestSkipBoard");
}

void UIController::DispHintBoard() {
    // The board is recognised by its tag, so the template has to carry "HintBoard" for a repeated
    // call to be ignored. DispAnswerBoard relies on the same tag.
    if (engine::world().findWithTag("HintBoard")) return;
    OpenBoard(m_HintBoardPrefab, canvasParent, "DispHintBoard");
}

void UIController::DispAnswerBoard() {
    // Tested before the hint board is touched, so a repeated call leaves everything as it is.
    if (engine::world().findWithTag("AnswerBoard")) return;
    // The hint board is told to close by message and not destroyed from here, so its own CloseProc
    // decides how it goes.
    if (engine::SceneObject* hint = engine::world().findWithTag("HintBoard"))
        engine::world().sendMessage(hint, "CloseProc");
    OpenBoard(m_AnswerBoardPrefab, canvasParent, "DispAnswerBoard");
}

void UIController::OpenLoadAdsBoard(const char* message, const char* boardMessage, int videoType) {
    // The new notice replaces the old one: when "AdLoading" is followed by "FailToLoad", the first
    // board goes and the two do not stack up.
    if (engine::SceneObject* old = m_LoadAdsBoardObj.get()) engine::world().destroy(old);
    m_LoadAdsBoardObj = engine::ObjectHandle(OpenBoard(m_LoadAdsBoardPrefab, canvasParent, message));
    // The handle is empty when no board could be made, and then nothing is sent. The video type is
    // passed on as it came.
    if (m_LoadAdsBoardObj) sendToObject(m_LoadAdsBoardObj, boardMessage, engine::Arg(videoType));
}

void UIController::DispLoadAdsAdsBoardFailToLoad(int videoType) {
    OpenLoadAdsBoard("DispLoadAdsAdsBoardFailToLoad", "DispMessageFailToLoad", videoType);
}
void UIController::DispLoadAdsAdsBoardAdLoading(int videoType) {
    OpenLoadAdsBoard("DispLoadAdsAdsBoardAdLoading", "DispMessageAdLoading", videoType);
}
void UIController::DispLoadAdsAdsBoardNotConnect(int videoType) {
    OpenLoadAdsBoard("DispLoadAdsAdsBoardNotConnect", "DispMessageNotConnect", videoType);
}

void UIController::DispDebugUI() {
    // Hangs directly below the UI root, not below the panel canvas that the menu boards use.
    engine::SceneObject* board = OpenBoard(m_DebugUIPrefab, m_CanvasUI, "DispDebugUI");
    if (!board) return;
    engine::SceneObject* canvas = board->find("DebugUICanvas");
    if (!canvas) {
        engine::Log::error("UIController: the debug overlay has no child \"DebugUICanvas\"");
        return;
    }
    // Anchors in opposite corners with no extra size or offset stretch the canvas over its whole
    // parent, whatever the parent's size.
    engine::RectData& r = canvas->transform().rectData();
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 1.f};
    r.sizeDelta = {0.f, 0.f};
    r.anchoredPosition = {0.f, 0.f};
    r.pivot = {0.5f, 0.5f};
}

void UIController::CheckDeleteZoomBoard() {
    // The room's item camera group is only switched off and stays for later use, while the board
    // is destroyed. Both zoom openers call this first, so a new zoom board replaces the last one.
    if (engine::SceneObject* room = engine::world().findWithTag("RoomController"))
        if (engine::SceneObject* grp = room->findChild("ItemCameraGrp")) grp->setActive(false);
    if (engine::SceneObject* board = engine::world().findWithTag("ZoomItemBoard"))
        engine::world().destroy(board);
}

void UIController::DispZoomItemBoard(const engine::Arg& zoomItemInfo) {
    CheckDeleteZoomBoard();
    engine::SceneObject* board =
        OpenBoard(m_ZoomItemCameraBoardPrefab, itemCanvasParent, "DispZoomItemBoard");
    // The item info goes to the new board unread; this controller does not look into it.
    if (board) engine::world().sendMessage(board, "DispItem", zoomItemInfo);
}

void UIController::DispZoomTabletBoard() {
    CheckDeleteZoomBoard();
    OpenBoard(m_ZoomTabletBoardPrefab, itemCanvasParent, "DispZoomTabletBoard");
}

void UIController::setWidgetsActive(bool on) {
    engine::SceneObject* wall = m_PanelWallCanvasObj.get();
    if (!wall) return;
    // The handles are gathered before any is switched, because switching can run component code
    // that changes the child lists being walked. A widget destroyed on the way reads empty and is
    // skipped. Only direct children of each screen are looked at, so a tagged object deeper down
    // is not reached.
    std::vector<engine::ObjectHandle> widgets;
    for (auto& screen : wall->children())
        for (auto& child : screen->children())
            if (child->compareTag("UnitShikake")) widgets.push_back(child->handle());
    for (auto& w : widgets) setActive(w, on);
}

void UIController::UnDispMenuButtonForZoomBoard() {
    // Goes further than UnDispMenuButton: the move buttons and the tagged wall widgets are hidden
    // too.
    setActive(m_MenuButtonGroupObj, false);
    setActive(m_MoveButtonGroupObj, false);
    setActive(m_ScreenShotCanvasObj, false);
    setWidgetsActive(false);
}

void UIController::DispMenuButtonForZoomBoard() {
    // Switches on the same four things that UnDispMenuButtonForZoomBoard hides, without recalling
    // how they stood before; a part added to one method belongs in the other too.
    setActive(m_MenuButtonGroupObj, true);
    setActive(m_MoveButtonGroupObj, true);
    setActive(m_ScreenShotCanvasObj, true);
    setWidgetsActive(true);
}

}  // namespace kissa
