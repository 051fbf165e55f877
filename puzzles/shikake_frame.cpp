/*
 * Carries a lock widget from creation to its success sequence. On awake the button and display
 * groups are hidden, the family sets itself up and setting faults are logged; MoveEnd later shows
 * the groups. An OK tap passes the hint gate and the answer check and ends in UnlockProc or in the
 * wrong-answer path. The widget reaches the rest of the game mostly by messages sent to tagged
 * objects, while events are read and saved through ApplicationController. The setting checks serve
 * both awake and the content validator, which supplies extra lookups.
 */
#include "puzzles/shikake_frame.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(ShikakeFrame)
KISSA_REGISTER(ShikakeCheckFrame)

namespace {
const char* const kGrpButtonObj = "GrpButtonObj";
}

std::string ShikakeFrame::Describe() const {
    std::string s = classInfo().name;
    // A widget that sits on no object, as when only its settings are being checked, is described
    // by its class name alone.
    if (gameObject()) s += " on " + gameObject()->path();
    return s;
}

// Groups are hidden before InitShikake, so a family's setup starts with them inactive. The fault
// check at the end passes an empty context, which leaves out the lookups of screens, message names
// and room paths and tests only what the settings themselves show.
void ShikakeFrame::awake() {
    engine::SceneObject* grp = FindOwnChild(kGrpButtonObj);
    m_GrpButtonObj = engine::ObjectHandle(grp);
    if (grp) grp->setActive(false);
    for (const std::string& name : DisplayGroupNames())
        if (engine::SceneObject* g = FindOwnChild(name)) g->setActive(false);
    InitShikake();
    // Bad settings are named once here; the widget then ignores them.
    for (const std::string& fault : ContentFaults()) engine::Log::error(Describe() + ": " + fault);
}

void ShikakeFrame::MoveEnd() {
    SendToTagRequired("UIController", "DispLockImage", engine::Arg(true));
    if (engine::SceneObject* grp = m_GrpButtonObj.get()) grp->setActive(true);
    // Uses find directly rather than FindOwnChild, since a missing group was already logged in
    // awake.
    for (const std::string& name : DisplayGroupNames())
        if (engine::SceneObject* g = gameObject()->find(name)) g->setActive(true);
}

void ShikakeFrame::UnDispButtons() {
    if (engine::SceneObject* grp = m_GrpButtonObj.get()) grp->setActive(false);
}

void ShikakeFrame::UnlockProc() {
    SendToTagRequired("UIController", "UnlockLockImage");
    UnDispButtons();
    // An event number out of range is skipped while the rest of the sequence still runs.
    if (ValidEventNo(m_EventNo)) ApplicationController::SaveEventInfoProc(m_EventNo);
    const UnlockExtras extras = Extras();
    if (extras.sendMessage) SendToTagRequired(extras.sendTag, extras.message);
    // Item 0 is a valid number and also the default, so the deleteItem flag, not the number, tells
    // whether an item is used up.
    if (extras.deleteItem && ValidItemNo(extras.deleteItemNo))
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(extras.deleteItemNo));
    if (m_OnMoveScreenAfterUnlock) {
        SendToTagRequired("PanelWall", "UnDispMoveButton");
        startRoutine(MoveScreen(), "MoveScreen");
    }
}

engine::Routine ShikakeFrame::MoveScreen() {
    co_await engine::waitSeconds(1.0);
    // The screen number is read after the wait, so a change to the setting within that second
    // takes effect.
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(m_MoveScreenNo));
}

void ShikakeFrame::PlayButtonTapSound() const {
    SendToTagRequired("AudioMixerController", "PlayButtonTapSound");
}

void ShikakeFrame::PlayLockKeySound() const {
    SendToTagRequired("AudioMixerController", "PlayLockKeySound");
}

engine::SceneObject* ShikakeFrame::FindRoomObject(const std::string& path, const std::string& setting) const {
    engine::SceneObject* room = engine::world().findWithTag("RoomController");
    if (!room) {
        engine::Log::error(Describe() + ": no active object tagged \"RoomController\" for " + setting);
        return nullptr;
    }
    // An empty path is not handed to find; it ends in the same error as a path that matches
    // nothing.
    engine::SceneObject* obj = path.empty() ? nullptr : room->find(path);
    if (!obj)
        engine::Log::error(Describe() + ": " + setting + " \"" + path + "\" names no object below " +
                           room->path());
    return obj;
}

engine::SceneObject* ShikakeFrame::FindOwnChild(const std::string& path) const {
    // Needs a game object, so it can be called only on a widget placed in a scene, not on one
    // built for checking.
    engine::SceneObject* obj = gameObject()->find(path);
    if (!obj) engine::Log::error(Describe() + ": no child \"" + path + "\"");
    return obj;
}

std::vector<std::string> ShikakeFrame::ContentFaults(const ShikakeContentContext& ctx) const {
    std::vector<std::string> faults;
    CheckSettings(faults, ctx);
    return faults;
}

std::vector<std::string> ShikakeFrame::ContentWarnings(const ShikakeContentContext& ctx) const {
    std::vector<std::string> warnings;
    // A number out of range is already a fault in CheckSettings, so it gets no warning as well.
    // With the move switched on, 50 gives only the fault, while 415 without a template gives only
    // the warning.
    const bool inRange = m_MoveScreenNo >= kFirstScreenNo && m_MoveScreenNo <= kLastScreenNo;
    if (m_OnMoveScreenAfterUnlock && inRange && ctx.screenExists && !ctx.screenExists(m_MoveScreenNo))
        warnings.push_back("m_MoveScreenNo: screen " + std::to_string(m_MoveScreenNo) +
                           " has no template \"Screen/Screen" + std::to_string(m_MoveScreenNo) + "\" yet");
    return warnings;
}

void ShikakeFrame::CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const {
    if (!ValidEventNo(m_EventNo))
        faults.push_back("m_EventNo " + std::to_string(m_EventNo) + " is outside the events 0 to 149");
    // The number matters only when the widget moves on; its default of 0 lies outside the range
    // and would otherwise fault widgets that stay on their screen.
    if (m_OnMoveScreenAfterUnlock) {
        if (m_MoveScreenNo < kFirstScreenNo || m_MoveScreenNo > kLastScreenNo)
            faults.push_back("m_MoveScreenNo " + std::to_string(m_MoveScreenNo) +
                             " is outside the screens 100 to 999");
    }
    if (ctx.roomHas)
        for (const RoomPath& p : RoomPaths())
            if (!ctx.roomHas(p.path))
                faults.push_back(p.setting + " \"" + p.path + "\" names no object of the room");
    const UnlockExtras extras = Extras();
    // Tested even when deleteItem is off. The default of 0 is in range, so a class without that
    // setting passes.
    if (!ValidItemNo(extras.deleteItemNo))
        faults.push_back("m_DeleteItemNo " + std::to_string(extras.deleteItemNo) +
                         " is outside the items 0 to 37");
    if (extras.sendMessage) {
        if (extras.sendTag.empty()) faults.push_back("m_OnSendMessage is set but m_SendTag is empty");
        // An empty message gets this one fault and is not also looked up as unanswered.
        if (extras.message.empty())
            faults.push_back("m_OnSendMessage is set but m_SendMessage is empty");
        else if (ctx.messageAnswered && !ctx.messageAnswered(extras.message))
            faults.push_back("m_SendMessage \"" + extras.message + "\" is answered by no component");
    }
}

std::string AnswerRangeFault(const char* name, const std::vector<int>& values, int lo, int hi) {
    bool bad = false;
    std::string list;
    for (size_t i = 0; i < values.size(); ++i) {
        // The flag stays set once a value is out of range, but the loop goes on so that the text
        // lists the whole answer. An empty answer yields no fault here; callers that need a
        // non-empty one test for that themselves.
        bad = bad || values[i] < lo || values[i] > hi;
        list += (i ? ", " : "") + std::to_string(values[i]);
    }
    if (!bad) return "";
    return std::string(name) + " [" + list + "] holds values outside " + std::to_string(lo) + " to " +
           std::to_string(hi);
}

// ---------------------------------------------------------------- the OK check

void ShikakeCheckFrame::OnOKButton() {
    // The gate comes first, so with unmet hints the answer is not even compared. A right answer
    // behind a closed gate is then treated like a wrong one, and a family that clears its entry on
    // a wrong answer loses it.
    if (!CheckHint() || !CheckAngo()) {
        PlayLockKeySound();
        WrongAnswerProc();
        return;
    }
    UnlockProc();
}

bool ShikakeCheckFrame::CheckHint() const {
    if (!m_OnHint) return true;
    // The range test must precede the lookup because the number is used as an index into
    // eventInfo. With hints 12 and 200, 200 is passed over and the result depends on event 12
    // alone.
    for (int e : HintEvents())
        if (ValidEventNo(e) && !ApplicationController::eventInfo[size_t(e)]) return false;
    return true;
}

void ShikakeCheckFrame::CheckSettings(std::vector<std::string>& faults,
                                      const ShikakeContentContext& ctx) const {
    ShikakeFrame::CheckSettings(faults, ctx);
    // Adds one fault for each bad number, even with the gate switched off.
    for (int e : HintEvents())
        if (!ValidEventNo(e))
            faults.push_back("m_HintNo " + std::to_string(e) + " is outside the events 0 to 149");
}

}  // namespace kissa
