#pragma once
// The frame every lock widget shares. A widget sits on a close-up screen as a direct
// child of the screen's root, tagged "UnitShikake". Its button group "GrpButtonObj" is
// hidden when it is created and shown when the screen's camera has arrived ("MoveEnd").
// A right answer runs the success sequence, always in this order:
//   1. "UnlockLockImage" to the UI hub
//   2. the button group hidden
//   3. ApplicationController::SaveEventInfoProc(m_EventNo)
//   4. the configured message, when the widget has one
//   5. "DeleteItem" to the item bar, when the widget uses up an item
//   6. "UnDispMoveButton" to PanelWall and, 1 s later, "OnScreenButton" with
//      m_MoveScreenNo, when set to move on. The wait is the widget's own routine, so
//      it dies with the widget (screen change) or stops when the widget is hidden.
//
// ShikakeFrame: what every widget has. ShikakeCheckFrame: widgets checked by an OK tap
// behind the hint gate (all but the sliding picture). Families derive from one of them
// and add their input rule; settings they all share are bound here, each family binds
// the rest of its own.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace kissa {

// What a content check may look up besides the widget's own settings.
struct ShikakeContentContext {
    // Whether "Screen/Screen" + number exists; empty: not checked (a warning).
    std::function<bool(int)> screenExists;
    // Whether some component answers a message name; empty: not checked.
    std::function<bool(const std::string&)> messageAnswered;
    // Whether the room (the object tagged "RoomController") has an object at this path;
    // empty: not checked.
    std::function<bool(const std::string&)> roomHas;
};

// Valid ranges of the numbers widgets carry in their settings.
inline constexpr int kFirstEventNo = 0;
inline constexpr int kLastEventNo = 149;
inline constexpr int kFirstItemNo = 0;
inline constexpr int kLastItemNo = 37;
inline constexpr int kFirstScreenNo = 100;
inline constexpr int kLastScreenNo = 999;

inline bool ValidEventNo(int n) {
    return n >= kFirstEventNo && n <= kLastEventNo;
}
inline bool ValidItemNo(int n) {
    return n >= kFirstItemNo && n <= kLastItemNo;
}

// One fault line for an answer with values outside lo..hi ("m_Kaito [0, 5] holds values
// outside 1 to 4"), or "" when every value is in range.
std::string AnswerRangeFault(const char* name, const std::vector<int>& values, int lo, int hi);

class ShikakeFrame : public engine::Component {
    KISSA_COMPONENT(ShikakeFrame, engine::Component)
public:
    int m_EventNo = 0;
    bool m_OnMoveScreenAfterUnlock = false;
    int m_MoveScreenNo = 0;

    static void bind(engine::Binder<ShikakeFrame>& b) {
        b.setting("m_EventNo", &ShikakeFrame::m_EventNo);
        b.setting("m_OnMoveScreenAfterUnlock", &ShikakeFrame::m_OnMoveScreenAfterUnlock);
        b.setting("m_MoveScreenNo", &ShikakeFrame::m_MoveScreenNo);
        b.message("MoveEnd", &ShikakeFrame::MoveEnd);
        b.routine("MoveScreen", &ShikakeFrame::MoveScreen);
    }

    // The screen's camera has arrived: the closed lock icon, then the buttons.
    void MoveEnd();

    // Every fault of this widget's settings, one line each; the validator reports them
    // and the widget logs them when created (and then ignores the bad values).
    std::vector<std::string> ContentFaults(const ShikakeContentContext& ctx = {}) const;
    // What may still be missing while the content grows: the screen it moves on to.
    std::vector<std::string> ContentWarnings(const ShikakeContentContext& ctx) const;

    // "UnitShikakeButtonOshi4 on Screen415/Lock", for log lines.
    std::string Describe() const;

protected:
    ShikakeFrame() = default;

    // Optional success steps 4 and 5, for the classes that have those settings.
    struct UnlockExtras {
        bool sendMessage = false;
        std::string sendTag{};
        std::string message{};
        bool deleteItem = false;
        int deleteItemNo = 0;
    };

    void awake() override;

    // The family's own creation steps (entry, props, lamps), after the button group is hidden.
    virtual void InitShikake() {}
    // Display groups shown with the buttons ("GrpTextObj", "GrpZukei"...).
    virtual std::vector<std::string> DisplayGroupNames() const { return {}; }
    // Success step 2.
    virtual void UnDispButtons();
    virtual UnlockExtras Extras() const { return {}; }
    // The family's own content faults, added to the common ones.
    virtual void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const;
    // The room props the widget finds below "RoomController": {setting name, path}. The
    // validator checks that the room has them.
    struct RoomPath {
        std::string setting;
        std::string path;
    };
    virtual std::vector<RoomPath> RoomPaths() const { return {}; }

    // The success sequence.
    void UnlockProc();
    engine::Routine MoveScreen();

    void PlayButtonTapSound() const;
    void PlayLockKeySound() const;

    // A room prop by its path below the object tagged "RoomController" (null, logged, when missing).
    engine::SceneObject* FindRoomObject(const std::string& path, const std::string& setting) const;
    // A child of the widget by path (null, logged, when missing).
    engine::SceneObject* FindOwnChild(const std::string& path) const;

    engine::ObjectHandle m_GrpButtonObj;
};

class ShikakeCheckFrame : public ShikakeFrame {
    KISSA_COMPONENT(ShikakeCheckFrame, ShikakeFrame)
public:
    bool m_OnHint = false;

    static void bind(engine::Binder<ShikakeCheckFrame>& b) {
        b.setting("m_OnHint", &ShikakeCheckFrame::m_OnHint);
        b.message("OnOKButton", &ShikakeCheckFrame::OnOKButton);
    }

    // The check. Never blocked by a motion in progress: it compares what is entered so far.
    void OnOKButton();
    // True when the gate is off or every listed event is set (an empty list passes).
    // A number outside the event range is ignored.
    bool CheckHint() const;
    // Whether what is entered matches the answer.
    virtual bool CheckAngo() const = 0;

protected:
    ShikakeCheckFrame() = default;

    // The events of m_HintNo, whatever its form in the class (one int or a list).
    virtual std::vector<int> HintEvents() const = 0;
    // After the lock sound of a wrong answer or a closed gate: the entry families clear their
    // entry, the others leave their input as it is.
    virtual void WrongAnswerProc() {}
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
};

// Runs fn on the widget when it still exists: for tween callbacks, which outlive widgets.
template <class W, class F>
std::function<void()> WhileAlive(W* widget, F fn) {
    return [h = engine::Handle<W>(widget), fn = std::move(fn)] {
        if (W* w = h.get()) fn(*w);
    };
}

}  // namespace kissa
