/*
 * Replaces the screen below "PanelWallCanvas" and decides where the arrows lead. Moves end in
 * ScreenButtonProc, which records the screen numbers, clears the old screen and instantiates the
 * new one. The arrow targets are then 0 until SetMoveButton or SetBackButton supplies new ones,
 * and DispMoveButton shows the arrows that have a target. The move lock and screen numbers are
 * shared through ApplicationController; the arrow taps obey the lock, while OnScreenButton does
 * not test it.
 */
#include "core/navigation/panel_wall.h"

#include <vector>

#include "core/navigation/game_flags.h"
#include "core/navigation/screen_controller.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(PanelWall)

namespace {

using AC = ApplicationController;

engine::ObjectHandle findBelow(engine::SceneObject* root, const char* path, const char* rootName) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    if (!o) engine::Log::error(std::string("PanelWall: no \"") + rootName + "/" + path + "\"");
    // A missing object is logged once here and leaves an empty handle, which setActive and
    // childHandles later pass over.
    return engine::ObjectHandle(o);
}

void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

// The children as handles: receivers may add or remove screens while we walk.
std::vector<engine::ObjectHandle> childHandles(engine::SceneObject* parent) {
    std::vector<engine::ObjectHandle> out;
    if (!parent) return out;
    for (auto& c : parent->children()) out.push_back(c->handle());
    return out;
}

}  // namespace

void PanelWall::awake() {
    m_PanelWallCanvasParent = findBelow(gameObject(), "PanelWallCanvas", "PanelWall");
    engine::SceneObject* canvasUI = engine::world().findWithTag("CanvasUI");
    if (!canvasUI) engine::Log::error("PanelWall: no object tagged \"CanvasUI\"");
    m_MoveButtonGroupObj = findBelow(canvasUI, "GameUIObj/GameUIMoveButtonCanvas", "CanvasUI");
    m_LeftButtonObj =
        findBelow(canvasUI, "GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/LeftButton", "CanvasUI");
    m_RightButtonObj =
        findBelow(canvasUI, "GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/RightButton", "CanvasUI");
    m_BackButtonObj =
        findBelow(canvasUI, "GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/BackButton", "CanvasUI");
}

engine::SceneObject* PanelWall::CurrentScreen() const {
    engine::SceneObject* canvas = m_PanelWallCanvasParent.get();
    if (!canvas) return nullptr;
    for (auto& c : canvas->children())
        if (!c->pendingDestroy()) return c.get();
    return nullptr;
}

// Also used as a test: OnBackButton asks for the template before it commits to anything, and
// ScreenButtonProc then asks again.
std::shared_ptr<const engine::Prototype> PanelWall::screenTemplate(int screenNo) const {
    if (!m_PanelWallCanvasParent) {
        engine::Log::error("PanelWall: no \"PanelWallCanvas\"; screen " + std::to_string(screenNo) +
                           " not shown");
        return nullptr;
    }
    const std::string path = kScreenTemplatePrefix + std::to_string(screenNo);
    auto proto = engine::resources().loadTemplate(path);
    if (!proto)
        engine::Log::error("PanelWall: no screen template \"" + path + "\" for screen " +
                           std::to_string(screenNo) + "; staying on screen " +
                           std::to_string(AC::nowScreenNo));
    return proto;
}

void PanelWall::ScreenButtonProc(int screenNo) {
    // Check the template before anything changes: a missing screen must not leave the
    // game blank and locked.
    auto proto = screenTemplate(screenNo);
    if (!proto) {
        // Whoever asked may have locked the moves and hidden the arrows for the move.
        if (engine::SceneObject* here = CurrentScreen())
            if (auto* sc = here->getComponent<ScreenController>()) sc->RestoreAfterRefusedMove();
        return;
    }
    engine::SceneObject* canvas = m_PanelWallCanvasParent.get();
    // The old number must be saved before it is overwritten, and both must be right before the new
    // screen is instantiated: SetMoveButton files the way back under them.
    AC::beforeScreenNo = AC::nowScreenNo;
    AC::nowScreenNo = screenNo;
    ClearScreen();
    // Otherwise the old screen's targets would still answer taps until the new screen sends its
    // own.
    m_LeftNo = m_RightNo = m_BackNo = 0;
    engine::world().sendToTag("UIController", "DispLockImage", engine::Arg(false));

    engine::SceneObject* screen = engine::resources().instantiate(*proto, canvas);
    if (!screen) return;
    screen->transform().setLocalPosition({0.f, 0.f, 0.f});
}

// Coming from screen 120 to 130 with onBeforeBack stores 130 -> 120. An existing entry is kept, so
// arriving at 130 again from elsewhere does not change its way back until the entry is used or the
// table cleared.
void PanelWall::SetMoveButton(const MoveButtonInfo& info) {
    m_LeftNo = info.leftNo;
    m_RightNo = info.rightNo;
    m_BackNo = info.backNo;
    m_OnEventBack = info.onEventBack;
    m_EventNo = info.eventNo;
    m_EventBackNo = info.eventBackNo;
    m_OnBeforeBack = info.onBeforeBack;
    m_OnBackSendMessage = info.onBackSendMessage;
    m_BackSendTag = info.backSendTag;
    m_BackSendMessage = info.backSendMessage;
    // A screen reached by the back arrow records no way back: that would loop.
    if (m_OnBeforeBack && AC::moveScreenButton != Const::MoveScreenButton::BACK &&
        !backScreenTable.contains(AC::nowScreenNo))
        backScreenTable[AC::nowScreenNo] = AC::beforeScreenNo;
    // The BACK mark counts for one arrival; left in place, it would keep the next forward move
    // from recording its way back.
    AC::moveScreenButton = Const::MoveScreenButton::NONE;
}

// Sets the move lock as well as hiding the arrows. DispMoveButton does not release it, so showing
// the arrows again is not enough to make them answer taps.
void PanelWall::UnDispMoveButton() {
    AC::onMoveLock = true;
    setActive(m_LeftButtonObj, false);
    setActive(m_RightButtonObj, false);
    setActive(m_BackButtonObj, false);
}

void PanelWall::DispMoveButton() {
    setActive(m_MoveButtonGroupObj, true);
    setActive(m_LeftButtonObj, m_LeftNo != 0);
    setActive(m_RightButtonObj, m_RightNo != 0);
    setActive(m_BackButtonObj, m_BackNo != 0);
}

void PanelWall::ClearScreen() {
    for (auto& h : childHandles(m_PanelWallCanvasParent.get()))
        if (engine::SceneObject* o = h.get()) engine::world().destroy(o);
}

void PanelWall::setScreensActive(bool on) {
    for (auto& h : childHandles(m_PanelWallCanvasParent.get()))
        if (engine::SceneObject* o = h.get()) o->setActive(on);
}

void PanelWall::UnDispScreen() {
    setScreensActive(false);
}

void PanelWall::DispScreen() {
    setScreensActive(true);
}

void PanelWall::GameStartInitProc() {
    // Ways back from an earlier game must go first, since SetMoveButton never overwrites an entry.
    ClearBackScreenTable();
    if (AC::onAspect34 || AC::onAspect4159) {
        if (engine::SceneObject* l = m_LeftButtonObj.get())
            l->transform().setLocalPosition({-310.f, 0.f, 0.f});
        if (engine::SceneObject* r = m_RightButtonObj.get())
            r->transform().setLocalPosition({310.f, 0.f, 0.f});
    }
    ScreenButtonProc(100);
}

void PanelWall::OnLeftButton() {
    if (AC::onMoveLock || m_LeftNo == 0) return;
    ScreenButtonProc(m_LeftNo);
}

void PanelWall::OnRightButton() {
    if (AC::onMoveLock || m_RightNo == 0) return;
    ScreenButtonProc(m_RightNo);
}

void PanelWall::OnBackButton() {
    if (AC::onMoveLock || m_BackNo == 0) return;
    // Kept because the back message goes out before the erase below, and its receiver could change
    // nowScreenNo.
    const int here = AC::nowScreenNo;
    int target = m_BackNo;
    bool useTable = false;
    // The event rule wins over the table, and the table over m_BackNo. With m_BackNo 110, a stored
    // 120 and an event target of 140, back leads to 140 once the event is set and to 120 before
    // that; without a stored entry it leads to 110.
    if (m_OnEventBack && IsEventSet(m_EventNo)) {
        target = m_EventBackNo;
    } else if (auto it = backScreenTable.find(here); m_OnBeforeBack && it != backScreenTable.end()) {
        target = it->second;
        useTable = true;
    }
    // A target without a screen leaves everything as it was: the back rule, the table entry
    // and the back message stay for a later tap.
    if (!screenTemplate(target)) return;
    AC::moveScreenButton = Const::MoveScreenButton::BACK;
    if (m_OnBackSendMessage) engine::world().sendToTag(m_BackSendTag, m_BackSendMessage);
    // An entry is used up by its tap, so the next forward arrival can store a new one. When the
    // event rule chose the target, the entry stays.
    if (useTable) backScreenTable.erase(here);
    ScreenButtonProc(target);
}

}  // namespace kissa
