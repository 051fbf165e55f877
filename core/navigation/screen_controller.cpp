/*
 * Takes a screen from its start to its arrival. start prepares the UI, saves events and then
 * either runs MoveCameraProc, whose finished tween calls MoveEndKyotsuProc, or places the camera
 * and calls it directly. The shared AC::onMoveLock is taken for a camera move and released on
 * arrival only if UnlocksMoves agrees. Since the screen may be replaced meanwhile, the tween
 * callback and the delayed sends test leaving() before they act. Derived screens hook in through
 * SetCameraPos, MoveStartProc and MoveEndProc.
 */
#include "core/navigation/screen_controller.h"

#include <algorithm>

#include "core/navigation/game_flags.h"
#include "core/navigation/move_button_info.h"
#include "core/navigation/set_camera_pos.h"
#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(ScreenController)
KISSA_REGISTER(ScreenControllerAddButton)
KISSA_REGISTER(ScreenControllerShikakeTakasaAwase)

namespace {

using AC = ApplicationController;

void sendTo(const std::string& tag, const std::string& msg, const engine::Arg& arg = {}) {
    engine::world().sendToTag(tag, msg, arg);
}

}  // namespace

void ScreenController::awake() {
    if (engine::Camera* cam = engine::Camera::main())
        m_MainCameraObj = cam->gameObject()->handle();
    else
        engine::Log::error("ScreenController: no main camera for " + gameObject()->path());
    // Replaces any configured tag, but for the first move-end message only; the second and third
    // keep theirs.
    if (m_OnMoveEndSendRC) m_OnMoveEndSendTag = "RoomController";
}

// A screen replaced in this frame (it goes at the end of the frame) must not act any more:
// its late callbacks would undo the player's new screen.
bool ScreenController::leaving() const {
    return gameObject()->pendingDestroy();
}

void ScreenController::start() {
    if (leaving()) return;
    sendTo("PanelWall", "UnDispMoveButton");
    sendTo("UIController", m_OnUnDispHintButton ? "UnDispHintButton" : "DispHintButton");
    sendTo("UIController", m_OnCinema ? "StartCinema" : "DispMenu");
    if (m_OnMoveStartSendMessageObj) sendTo(m_OnMoveStartSendTag, m_OnMoveStartSendMessage);
    MoveStartProc();
    // Events are saved before the arrival, so the switch rules there are judged after this visit's
    // own saves.
    if (m_OnSaveEvent) AC::SaveEventInfoProc(m_SaveEventNo);
    if (m_OnSaveEvent2) AC::SaveEventInfoProc(m_SaveEventNo2);
    sendTo("PanelWall", "SetMoveButton",
           engine::Arg(MoveButtonInfo(m_LeftScreenNo, m_RightScreenNo, m_BackScreenNo, m_OnEventBack,
                                      m_EventNo, m_EventBackScreenNo, m_OnBeforeBack, m_OnBackSendMessage,
                                      m_BackSendTag, m_BackSendMessage)));
    SetCameraPos();
    m_OnMove = false;
    // Coming from a screen on the ignore list, the camera jumps even though m_OnMoveCamera is set:
    // with a list of 12 and 15, a beforeScreenNo of 12 snaps and 13 tweens.
    if (m_OnMoveCamera && !CheckIgnoreMoveScreen()) {
        startRoutine(MoveCameraProc(m_CameraInfo), "MoveCameraProc");
    } else {
        NoMoveCameraProc(m_CameraInfo);
        MoveEndKyotsuProc();
    }
}

void ScreenController::SetCameraPos() {
    // AC::nowScreenNo must already hold this screen's number when start runs. The kissa:: prefix
    // is needed because the plain name means this method here.
    m_CameraInfo = kissa::SetCameraPos().ScreenPos(AC::nowScreenNo);
}

bool ScreenController::CheckIgnoreMoveScreen() const {
    return std::find(m_IgnoreMoveCameraScreen.begin(), m_IgnoreMoveCameraScreen.end(), AC::beforeScreenNo) !=
           m_IgnoreMoveCameraScreen.end();
}

bool ScreenController::CheckSwitchScreenEvent() const {
    // The default list holds the single entry 0, so it is not empty and the rule then depends on
    // event 0.
    return std::all_of(m_OnSwitchEventNo.begin(), m_OnSwitchEventNo.end(),
                       [](int e) { return IsEventSet(e); });
}

bool ScreenController::CheckSwitchScreenBeforeEvent() const {
    // For a list of 4 and 7 with only 4 set, this fails, and so would the ALL rule on the same
    // list: a half-done state triggers neither switch.
    return std::none_of(m_OnSwitchBeforeEventNo.begin(), m_OnSwitchBeforeEventNo.end(),
                        [](int e) { return IsEventSet(e); });
}

engine::Routine ScreenController::MoveCameraProc(ScreenCameraInfo info) {
    // Locked before the delay, so that taps are refused during the wait as well as during the
    // tween.
    AC::onMoveLock = true;
    if (m_MoveCameraDelay > 0.f) co_await engine::waitSeconds(m_MoveCameraDelay);
    engine::SceneObject* cam = m_MainCameraObj.get();
    if (!cam) {
        // Without a camera there is nothing to wait for: arrive at once.
        MoveEndKyotsuProc();
        co_return;
    }
    const float fov = kissa::SetCameraPos::FieldOfView(info);
    m_OnMove = true;
    engine::TweenManager& tm = engine::tweens();
    // The callback holds a handle instead of this, because the component may be gone by the time
    // the tween completes.
    engine::Handle<ScreenController> self(this);
    engine::TweenRef move = tm.moveLocal(cam, info.cameraPos, m_MoveCameraTime).setEase(engine::Ease::Linear);
    move.onComplete([self] {
        ScreenController* sc = self.get();
        if (!sc || sc->leaving()) return;
        // Cleared before the arrival, which may replace the screen; onDestroy then has no running
        // tween to kill.
        sc->m_OnMove = false;
        sc->MoveEndKyotsuProc();
    });
    m_MySequence = tm.sequence();
    // Rotation and field of view are joined to the move with the same duration, so all three run
    // side by side and the move's completion can stand for the arrival.
    m_MySequence.append(move).join(
        tm.rotateLocal(cam, info.cameraRotate, m_MoveCameraTime, engine::RotateMode::Fast)
            .setEase(engine::Ease::Linear));
    if (auto* camera = cam->getComponent<engine::Camera>())
        m_MySequence.join(tm.fieldOfView(camera, fov, m_MoveCameraTime));
}

void ScreenController::NoMoveCameraProc(const ScreenCameraInfo& info) {
    kissa::SetCameraPos::PlaceCamera(m_MainCameraObj.get(), info);
}

void ScreenController::MoveEndKyotsuProc() {
    // A delayed change does not hold up the rest: the arrival goes on below while the routine
    // waits.
    if (m_OnMoveEndChangeScreen) {
        if (m_OnMoveEndChangeDelay != 0.f)
            startRoutine(MoveEndDelayChangeScreen(), "MoveEndDelayChangeScreen");
        else
            sendTo("PanelWall", "OnScreenButton", engine::Arg(m_OnMoveEndChangeScreenNo));
    }
    if (UnlocksMoves()) AC::onMoveLock = false;
    // A switch to a screen without template is refused: this screen then arrives as if no
    // rule held.
    if (m_OnSwitchScreen && CheckSwitchScreenEvent()) {
        sendTo("PanelWall", "OnScreenButton", engine::Arg(m_OnSwitchScreenNo));
        if (leaving()) return;
    }
    if (m_OnSwitchScreenBeforeEvent && CheckSwitchScreenBeforeEvent()) {
        sendTo("PanelWall", "OnScreenButton", engine::Arg(m_OnSwitchBeforeEventScreenNo));
        if (leaving()) return;
    }
    // Set only once the switch rules are past. A RestoreAfterRefusedMove call during those
    // switches returns early, and the lines below show the arrows instead.
    m_Arrived = true;
    sendTo("PanelWall", "DispMoveButton");
    if (m_OnMoveEndSendMessageObj) {
        if (m_OnMoveEndSendDelay != 0.f)
            startRoutine(MoveEndDelaySendMessage(), "MoveEndDelaySendMessage");
        else
            sendTo(m_OnMoveEndSendTag, m_OnMoveEndSendMessage);
    }
    if (m_OnMoveEndSendMessageObj2) sendTo(m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2);
    if (m_OnMoveEndSendMessageObj3) sendTo(m_OnMoveEndSendTag3, m_OnMoveEndSendMessage3);
    MoveEndProc();
}

bool ScreenController::UnlocksMoves() const {
    // Number 0 means no arrow. A back screen of 5 alone is enough to unlock; with all three at 0
    // and the setting off, the arrival leaves the lock as it was.
    return m_LeftScreenNo != 0 || m_RightScreenNo != 0 || m_BackScreenNo != 0 || m_OnUnLockMoveScreen;
}

void ScreenController::RestoreAfterRefusedMove() {
    // Hidden under a board, the screen shows nothing until the board gives it back.
    if (!m_Arrived || leaving() || !gameObject()->activeInHierarchy()) return;
    // A tap area may have started the cut-scene mode for the move; a cut-scene screen keeps it.
    if (!m_OnCinema) sendTo("UIController", "DispMenu");
    // Unlike the arrival, which only clears the lock, this also sets it again on a screen that
    // does not give moves back.
    AC::onMoveLock = !UnlocksMoves();
    sendTo("PanelWall", "DispMoveButton");
}

void ScreenController::MoveEndProc() {
    // Handles are gathered first because a widget's "MoveEnd" may add or remove children, which
    // would upset a loop running over the child list itself.
    std::vector<engine::ObjectHandle> widgets;
    for (auto& child : gameObject()->children())
        if (child->compareTag("UnitShikake")) widgets.push_back(child->handle());
    for (auto& w : widgets) engine::world().sendMessage(w, "MoveEnd");
}

engine::Routine ScreenController::MoveEndDelayChangeScreen() {
    co_await engine::waitSeconds(m_OnMoveEndChangeDelay);
    if (leaving()) co_return;
    sendTo("PanelWall", "OnScreenButton", engine::Arg(m_OnMoveEndChangeScreenNo));
}

engine::Routine ScreenController::MoveEndDelaySendMessage() {
    co_await engine::waitSeconds(m_OnMoveEndSendDelay);
    if (leaving()) co_return;
    sendTo(m_OnMoveEndSendTag, m_OnMoveEndSendMessage);
}

void ScreenController::onDestroy() {
    // The camera stops where it stands; the next screen's tween starts from there.
    if (m_OnMove) m_MySequence.kill(false);
    m_OnMove = false;
    // Sent even if the screen never arrived.
    if (m_OnDestroySendMessageObj) sendTo(m_OnDestroySendTag, m_OnDestroySendMessage);
}

}  // namespace kissa
