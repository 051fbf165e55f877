#pragma once
// The root of every screen template carries one ScreenController (or a class derived from
// it): the screen's arrival. When the screen starts it locks navigation, sets the hint button
// and the cut-scene state, saves its events, hands its arrows to PanelWall and brings the
// main camera to the screen's camera row, by a tween or at once. On arrival it unlocks,
// applies the switch rules, shows the arrows, sends its move-end messages and wakes the lock
// widgets among its direct children with "MoveEnd".
#include <string>
#include <vector>

#include "core/navigation/screen_camera_info.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

class ScreenController : public engine::Component {
    KISSA_COMPONENT(ScreenController, engine::Component)
public:
    int m_LeftScreenNo = 0;
    int m_RightScreenNo = 0;
    int m_BackScreenNo = 0;
    bool m_OnSaveEvent = false;
    int m_SaveEventNo = 0;
    bool m_OnSaveEvent2 = false;
    int m_SaveEventNo2 = 0;
    bool m_OnBeforeBack = false;
    bool m_OnEventBack = false;
    int m_EventNo = 0;
    int m_EventBackScreenNo = 0;
    bool m_OnMoveCamera = false;
    float m_MoveCameraTime = 0.8f;
    float m_MoveCameraDelay = 0.f;
    bool m_OnCinema = false;
    std::vector<int> m_IgnoreMoveCameraScreen;
    bool m_OnMoveEndChangeScreen = false;
    int m_OnMoveEndChangeScreenNo = 0;
    float m_OnMoveEndChangeDelay = 0.f;
    bool m_OnBackSendMessage = false;
    std::string m_BackSendTag;
    std::string m_BackSendMessage;
    bool m_OnMoveStartSendMessageObj = false;
    std::string m_OnMoveStartSendTag;
    std::string m_OnMoveStartSendMessage;
    bool m_OnMoveEndSendMessageObj = false;
    bool m_OnMoveEndSendRC = false;
    std::string m_OnMoveEndSendTag;
    std::string m_OnMoveEndSendMessage;
    float m_OnMoveEndSendDelay = 0.f;
    bool m_OnMoveEndSendMessageObj2 = false;
    std::string m_OnMoveEndSendTag2;
    std::string m_OnMoveEndSendMessage2;
    bool m_OnMoveEndSendMessageObj3 = false;
    std::string m_OnMoveEndSendTag3;
    std::string m_OnMoveEndSendMessage3;
    bool m_OnDestroySendMessageObj = false;
    std::string m_OnDestroySendTag;
    std::string m_OnDestroySendMessage;
    bool m_OnSwitchScreen = false;  // rule ALL
    std::vector<int> m_OnSwitchEventNo{0};
    int m_OnSwitchScreenNo = 0;
    bool m_OnSwitchScreenBeforeEvent = false;  // rule NONE
    std::vector<int> m_OnSwitchBeforeEventNo{0};
    int m_OnSwitchBeforeEventScreenNo = 0;
    bool m_OnUnLockMoveScreen = false;
    bool m_OnUnDispHintButton = false;

    // Run-time.
    engine::Sequence m_MySequence;  // the camera tween
    bool m_OnMove = false;          // the camera tween is running
    bool m_Arrived = false;         // the arrows have been shown
    ScreenCameraInfo m_CameraInfo;  // this screen's camera row
    engine::ObjectHandle m_MainCameraObj;

    static void bind(engine::Binder<ScreenController>& b) {
        using C = ScreenController;
        b.setting("m_LeftScreenNo", &C::m_LeftScreenNo);
        b.setting("m_RightScreenNo", &C::m_RightScreenNo);
        b.setting("m_BackScreenNo", &C::m_BackScreenNo);
        b.setting("m_OnSaveEvent", &C::m_OnSaveEvent);
        b.setting("m_SaveEventNo", &C::m_SaveEventNo);
        b.setting("m_OnSaveEvent2", &C::m_OnSaveEvent2);
        b.setting("m_SaveEventNo2", &C::m_SaveEventNo2);
        b.setting("m_OnBeforeBack", &C::m_OnBeforeBack);
        b.setting("m_OnEventBack", &C::m_OnEventBack);
        b.setting("m_EventNo", &C::m_EventNo);
        b.setting("m_EventBackScreenNo", &C::m_EventBackScreenNo);
        b.setting("m_OnMoveCamera", &C::m_OnMoveCamera);
        b.setting("m_MoveCameraTime", &C::m_MoveCameraTime);
        b.setting("m_MoveCameraDelay", &C::m_MoveCameraDelay);
        b.setting("m_OnCinema", &C::m_OnCinema);
        b.setting("m_IgnoreMoveCameraScreen", &C::m_IgnoreMoveCameraScreen);
        b.setting("m_OnMoveEndChangeScreen", &C::m_OnMoveEndChangeScreen);
        b.setting("m_OnMoveEndChangeScreenNo", &C::m_OnMoveEndChangeScreenNo);
        b.setting("m_OnMoveEndChangeDelay", &C::m_OnMoveEndChangeDelay);
        b.setting("m_OnBackSendMessage", &C::m_OnBackSendMessage);
        b.setting("m_BackSendTag", &C::m_BackSendTag);
        b.setting("m_BackSendMessage", &C::m_BackSendMessage);
        b.setting("m_OnMoveStartSendMessageObj", &C::m_OnMoveStartSendMessageObj);
        b.setting("m_OnMoveStartSendTag", &C::m_OnMoveStartSendTag);
        b.setting("m_OnMoveStartSendMessage", &C::m_OnMoveStartSendMessage);
        b.setting("m_OnMoveEndSendMessageObj", &C::m_OnMoveEndSendMessageObj);
        b.setting("m_OnMoveEndSendRC", &C::m_OnMoveEndSendRC);
        b.setting("m_OnMoveEndSendTag", &C::m_OnMoveEndSendTag);
        b.setting("m_OnMoveEndSendMessage", &C::m_OnMoveEndSendMessage);
        b.setting("m_OnMoveEndSendDelay", &C::m_OnMoveEndSendDelay);
        b.setting("m_OnMoveEndSendMessageObj2", &C::m_OnMoveEndSendMessageObj2);
        b.setting("m_OnMoveEndSendTag2", &C::m_OnMoveEndSendTag2);
        b.setting("m_OnMoveEndSendMessage2", &C::m_OnMoveEndSendMessage2);
        b.setting("m_OnMoveEndSendMessageObj3", &C::m_OnMoveEndSendMessageObj3);
        b.setting("m_OnMoveEndSendTag3", &C::m_OnMoveEndSendTag3);
        b.setting("m_OnMoveEndSendMessage3", &C::m_OnMoveEndSendMessage3);
        b.setting("m_OnDestroySendMessageObj", &C::m_OnDestroySendMessageObj);
        b.setting("m_OnDestroySendTag", &C::m_OnDestroySendTag);
        b.setting("m_OnDestroySendMessage", &C::m_OnDestroySendMessage);
        b.setting("m_OnSwitchScreen", &C::m_OnSwitchScreen);
        b.setting("m_OnSwitchEventNo", &C::m_OnSwitchEventNo);
        b.setting("m_OnSwitchScreenNo", &C::m_OnSwitchScreenNo);
        b.setting("m_OnSwitchScreenBeforeEvent", &C::m_OnSwitchScreenBeforeEvent);
        b.setting("m_OnSwitchBeforeEventNo", &C::m_OnSwitchBeforeEventNo);
        b.setting("m_OnSwitchBeforeEventScreenNo", &C::m_OnSwitchBeforeEventScreenNo);
        b.setting("m_OnUnLockMoveScreen", &C::m_OnUnLockMoveScreen);
        b.setting("m_OnUnDispHintButton", &C::m_OnUnDispHintButton);
    }

    // The arrival: forced change, unlock, switch rules, then arrows, messages and "MoveEnd".
    void MoveEndKyotsuProc();
    // The previous screen is one the camera snaps from.
    bool CheckIgnoreMoveScreen() const;
    // Every event of m_OnSwitchEventNo is set (an empty list passes).
    bool CheckSwitchScreenEvent() const;
    // No event of m_OnSwitchBeforeEventNo is set (an empty list passes).
    bool CheckSwitchScreenBeforeEvent() const;
    // Puts the camera at the view at once.
    void NoMoveCameraProc(const ScreenCameraInfo& info);
    // The arrival gives the moves back: an arrow to follow or the unlock setting.
    bool UnlocksMoves() const;
    // A move away from this screen was refused (no template): after its arrival the screen
    // takes back its own state, so the player is not left locked with the arrows hidden by
    // the lock or tap area that asked for the move. Before its arrival nothing is needed.
    void RestoreAfterRefusedMove();

protected:
    void awake() override;
    // The start of the visit; a derived screen script calls ScreenController::start().
    void start() override;
    void onDestroy() override;

    // m_CameraInfo := the row of the current screen.
    virtual void SetCameraPos();
    virtual void MoveStartProc() {}
    // "MoveEnd" to each direct child tagged "UnitShikake".
    virtual void MoveEndProc();

    engine::Routine MoveCameraProc(ScreenCameraInfo info);
    engine::Routine MoveEndDelayChangeScreen();
    engine::Routine MoveEndDelaySendMessage();

private:
    bool leaving() const;
};

// Component classes that scene content may carry; they do nothing.
class ScreenControllerAddButton : public engine::Component {
    KISSA_COMPONENT(ScreenControllerAddButton, engine::Component)
};
class ScreenControllerShikakeTakasaAwase : public engine::Component {
    KISSA_COMPONENT(ScreenControllerShikakeTakasaAwase, engine::Component)
};

}  // namespace kissa
