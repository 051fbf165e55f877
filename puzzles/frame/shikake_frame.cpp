/*
 * Carries a lock widget from creation to unlock. awake finds the parts, hides the button and
 * display groups, lets the subclass set up and logs bad settings; MoveEnd shows the groups;
 * OnOKButton runs the hint and answer checks and leads to UnlockProc or WrongAnswerProc. Parts are
 * found through a PropFinder, so one LookUp serves both the running world and a check against
 * content data. Each LookUp run replaces the handles of the one before.
 */
#include "puzzles/frame/shikake_frame.h"

#include <string>

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/resources/content_tree.h"
#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/frame/content_checks.h"

namespace kissa {

KISSA_REGISTER(ShikakeFrame)
KISSA_REGISTER(ShikakeCheckFrame)

namespace {

const char* const kGrpButtonObj = "GrpButtonObj";

// The game's finder: the world as it is when the widget is created; what is missing is logged
// with the widget and the setting.
class WorldFinder : public PropFinder {
public:
    // Holds only a reference to the widget, so a finder must not outlive it; awake keeps its
    // finder on the stack.
    explicit WorldFinder(const ShikakeFrame& widget) : widget_(widget) {}

    engine::SceneObject* Room(const std::string& path, const std::string& setting) override {
        engine::SceneObject* room = engine::world().findWithTag("RoomController");
        if (!room) {
            Error("no active object tagged \"RoomController\" for " + setting);
            return nullptr;
        }
        // An empty path is not searched for, but it is still logged as naming no object.
        engine::SceneObject* obj = path.empty() ? nullptr : room->find(path);
        if (!obj) Error(setting + " \"" + path + "\" names no object below " + room->path());
        return obj;
    }
    engine::SceneObject* Tagged(const std::string& tag, const std::string&, const std::string& prefix,
                                const std::string& path, const std::string& setting) override {
        if (tag.empty() || path.empty()) return nullptr;  // named by the settings check
        engine::SceneObject* holder = engine::world().findWithTag(tag);
        if (!holder) {
            Error("no active object tagged \"" + tag + "\" for " + setting);
            return nullptr;
        }
        engine::SceneObject* obj = holder->find(prefix + path);
        if (!obj) Error(setting + " \"" + prefix + path + "\" names no object below " + holder->path());
        return obj;
    }
    engine::SceneObject* Own(const std::string& path) override {
        engine::SceneObject* obj = widget_.gameObject()->find(path);
        if (!obj) Error("no child \"" + path + "\"");
        return obj;
    }

private:
    void Error(const std::string& line) const { engine::Log::error(widget_.Describe() + ": " + line); }
    const ShikakeFrame& widget_;
};

}  // namespace

std::string ShikakeFrame::Describe() const {
    // A widget without an object is described by its class name alone.
    std::string s = classInfo().name;
    if (gameObject()) s += " on " + gameObject()->path();
    return s;
}

std::vector<engine::ObjectHandle> FindRoomList(PropFinder& find, const std::vector<std::string>& paths,
                                               size_t count, const std::string& setting) {
    std::vector<engine::ObjectHandle> props;
    // The result has exactly `count` entries. With count 3 and two paths, the third is a null
    // handle and no lookup is made for it; paths beyond the count are ignored.
    for (size_t i = 0; i < count; ++i)
        props.emplace_back(i < paths.size() ? find.Room(paths[i], setting + "[" + std::to_string(i) + "]")
                                            : nullptr);
    return props;
}

void LampRow::Find(PropFinder& find, const ShikakeFrame& widget, size_t count) {
    objs_.clear();
    images_.clear();
    // Lamp names count from 1 and the lists from 0, so checkImage1 is entry 0. Each pass adds to
    // both lists, null or not, which lets Show test the size of just one.
    for (size_t i = 1; i <= count; ++i) {
        engine::SceneObject* lamp = find.Own("GuideObj/checkImage" + std::to_string(i));
        engine::Image* image = lamp ? lamp->getComponent<engine::Image>() : nullptr;
        if (lamp && !image)
            engine::Log::error(widget.Describe() + ": lamp " + lamp->path() + " has no Image");
        objs_.emplace_back(lamp);
        images_.emplace_back(image);
    }
}

void LampRow::Show(size_t i, bool lit, const engine::Color32& on, const engine::Color32& off) const {
    if (i >= objs_.size()) return;
    // Image and object are tested separately, so a lamp without an Image still changes its scale.
    if (engine::Image* image = images_[i].get()) image->setColor((lit ? on : off).toFloat());
    if (engine::SceneObject* lamp = objs_[i].get())
        lamp->transform().setLocalScale(glm::vec3(lit ? kOnScale : kOffScale));
}

void ShikakeFrame::LookUp(PropFinder& find) {
    m_GrpButtonObj = engine::ObjectHandle(find.Own(kGrpButtonObj));
    // LookUp can run more than once on a widget, as ContentFaults also calls it, so the list is
    // emptied before it is filled.
    m_DisplayGroups.clear();
    for (const std::string& name : DisplayGroupNames()) m_DisplayGroups.emplace_back(find.Own(name));
}

void ShikakeFrame::awake() {
    WorldFinder finder(*this);
    // Must come before the hiding and InitShikake, since both work on the handles found here; an
    // entry lock, for one, refreshes its lamps in InitShikake.
    LookUp(finder);
    if (engine::SceneObject* grp = m_GrpButtonObj.get()) grp->setActive(false);
    for (const engine::ObjectHandle& g : m_DisplayGroups)
        if (engine::SceneObject* group = g.get()) group->setActive(false);
    InitShikake();
    // Bad settings are named once here; the widget then ignores them.
    for (const std::string& fault : ContentFaults()) engine::Log::error(Describe() + ": " + fault);
}

void ShikakeFrame::MoveEnd() {
    SendToTagRequired("UIController", "DispLockImage", engine::Arg(true));
    // Brings back what awake hid. A group that was not found is a null handle and is skipped.
    if (engine::SceneObject* grp = m_GrpButtonObj.get()) grp->setActive(true);
    for (const engine::ObjectHandle& g : m_DisplayGroups)
        if (engine::SceneObject* group = g.get()) group->setActive(true);
}

void ShikakeFrame::UnDispButtons() {
    // Only the button group is hidden; the display groups stay visible after the unlock.
    if (engine::SceneObject* grp = m_GrpButtonObj.get()) grp->setActive(false);
}

void ShikakeFrame::UnlockProc() {
    SendToTagRequired("UIController", "UnlockLockImage");
    UnDispButtons();
    // An event number out of range skips just this step; the rest of the unlock still runs.
    if (ValidEventNo(m_EventNo)) ApplicationController::SaveEventInfoProc(m_EventNo);
    if (m_OnSendMessage) SendToTagRequired(m_SendTag, m_SendMessage);
    if (m_OnDeleteItem && ValidItemNo(m_DeleteItemNo))
        SendToTagRequired("ItemController", "DeleteItem", engine::Arg(m_DeleteItemNo));
    if (m_OnMoveScreenAfterUnlock) {
        // The move button goes at once, while the screen change follows a second later in a
        // routine, so UnlockProc returns without waiting.
        SendToTagRequired("PanelWall", "UnDispMoveButton");
        startRoutine(MoveScreen(), "MoveScreen");
    }
}

engine::Routine ShikakeFrame::MoveScreen() {
    co_await engine::waitSeconds(1.0);
    // The screen number is read after the wait, so the value the member holds at that moment
    // counts.
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(m_MoveScreenNo));
}

void ShikakeFrame::PlayButtonTapSound() const {
    SendToTagRequired("AudioMixerController", "PlayButtonTapSound");
}

void ShikakeFrame::PlayLockKeySound() const {
    SendToTagRequired("AudioMixerController", "PlayLockKeySound");
}

std::vector<std::string> ShikakeFrame::ContentFaults(const ShikakeContentContext& ctx) {
    std::vector<std::string> faults;
    // CheckSettings is virtual and its overrides call the base version first, so base faults lead
    // the list, followed by those of the subclasses.
    CheckSettings(faults, ctx);
    // Without content only the settings are checked and the handles stay as they are; with it,
    // LookUp refills them from the content finder.
    if (ctx.content) {
        ContentPropFinder finder(*ctx.content, ctx.node, faults);
        LookUp(finder);
    }
    return faults;
}

std::vector<std::string> ShikakeFrame::ContentWarnings(const ShikakeContentContext& ctx) const {
    std::vector<std::string> warnings;
    // A number out of range is already a fault in CheckSettings, so it gives no warning here.
    // Screen 250 without a template is warned about; 1200 is not.
    const bool inRange = m_MoveScreenNo >= kFirstScreenNo && m_MoveScreenNo <= kLastScreenNo;
    if (m_OnMoveScreenAfterUnlock && inRange && ctx.screenExists && !ctx.screenExists(m_MoveScreenNo))
        warnings.push_back("m_MoveScreenNo: screen " + std::to_string(m_MoveScreenNo) +
                           " has no template \"Screen/Screen" + std::to_string(m_MoveScreenNo) + "\" yet");
    return warnings;
}

void ShikakeFrame::CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const {
    if (!ValidEventNo(m_EventNo))
        faults.push_back("m_EventNo " + std::to_string(m_EventNo) + " is outside the events 0 to 149");
    // The screen number matters only when the move is switched on, so it is not checked otherwise.
    // The event and item numbers are checked regardless of any switch.
    if (m_OnMoveScreenAfterUnlock) {
        if (m_MoveScreenNo < kFirstScreenNo || m_MoveScreenNo > kLastScreenNo)
            faults.push_back("m_MoveScreenNo " + std::to_string(m_MoveScreenNo) +
                             " is outside the screens 100 to 999");
    }
    if (!ValidItemNo(m_DeleteItemNo))
        faults.push_back("m_DeleteItemNo " + std::to_string(m_DeleteItemNo) +
                         " is outside the items 0 to 37");
    if (m_OnSendMessage) {
        // The messages take the setting names from SendMessageNames, so a fault is reported under
        // the names given there.
        const SendNames n = SendMessageNames();
        const std::string on = n.on, tag = n.tag, message = n.message;
        // Emptiness is tested first, so the lookup in the content only sees a real tag, and only
        // when content was given.
        if (m_SendTag.empty())
            faults.push_back(on + " is set but " + tag + " is empty");
        else if (ctx.content && !ctx.content->hasTag(m_SendTag))
            faults.push_back(tag + " \"" + m_SendTag + "\" is the tag of no object of the content");
        // The second test needs the messageAnswered callback; without it, a message nobody answers
        // goes unreported.
        if (m_SendMessage.empty())
            faults.push_back(on + " is set but " + message + " is empty");
        else if (ctx.messageAnswered && !ctx.messageAnswered(m_SendMessage))
            faults.push_back(message + " \"" + m_SendMessage + "\" is answered by no component");
    }
}

std::string AnswerRangeFault(const std::string& name, const std::vector<int>& values, int lo, int hi) {
    // One bad value causes the whole list to be shown: {1, 7, 3} with limits 1 and 6 gives "[1, 7,
    // 3] holds values outside 1 to 6" after the name. An empty list has no fault.
    bool bad = false;
    std::string list;
    for (size_t i = 0; i < values.size(); ++i) {
        bad = bad || values[i] < lo || values[i] > hi;
        list += (i ? ", " : "") + std::to_string(values[i]);
    }
    if (!bad) return "";
    return name + " [" + list + "] holds values outside " + std::to_string(lo) + " to " + std::to_string(hi);
}

// ---------------------------------------------------------------- the OK check

void ShikakeCheckFrame::OnOKButton() {
    // The hints come first, so a missing hint skips CheckAngo and has the same effect as a wrong
    // answer: the lock sound, then WrongAnswerProc, even if the entry was right.
    if (!CheckHint() || !CheckAngo()) {
        PlayLockKeySound();
        WrongAnswerProc();
        return;
    }
    UnlockProc();
}

bool ShikakeCheckFrame::CheckHint() const {
    // With hints switched on, every listed event must have happened, and an empty list passes. The
    // range test guards the array index, so a number out of range keeps the lock shut for good.
    if (!m_OnHint) return true;
    for (int e : m_HintNo)
        if (!ValidEventNo(e) || !ApplicationController::eventInfo[size_t(e)]) return false;
    return true;
}

void ShikakeCheckFrame::CheckSettings(std::vector<std::string>& faults,
                                      const ShikakeContentContext& ctx) const {
    ShikakeFrame::CheckSettings(faults, ctx);
    // Hint numbers are checked even while m_OnHint is off, each bad one as its own fault: {3, 200,
    // -1} adds two.
    for (int e : m_HintNo)
        if (!ValidEventNo(e))
            faults.push_back("m_HintNo " + std::to_string(e) + " is outside the events 0 to 149");
}

}  // namespace kissa
