#pragma once
// The frame every lock widget shares. A widget sits on a close-up screen as a direct
// child of the screen's root, tagged "UnitShikake". Its button group "GrpButtonObj" is
// hidden when it is created and shown when the screen's camera has arrived ("MoveEnd").
// A right answer runs the success sequence, always in this order:
//   1. "UnlockLockImage" to the UI hub
//   2. the button group hidden
//   3. ApplicationController::SaveEventInfoProc(m_EventNo)
//   4. m_SendMessage to the object tagged m_SendTag, when m_OnSendMessage
//   5. "DeleteItem" with m_DeleteItemNo to the item bar, when m_OnDeleteItem
//   6. "UnDispMoveButton" to PanelWall and, 1 s later, "OnScreenButton" with
//      m_MoveScreenNo, when set to move on. The wait is the widget's own routine, so
//      it dies with the widget (screen change) or stops when the widget is hidden.
// Steps 4 and 5 are settings of the kinds that declare them (BindSendMessage, BindDeleteItem).
//
// Every object a widget uses besides its own component is found in LookUp, through a
// PropFinder: the game asks the world (and logs what is missing), the validator asks the
// content (and reports it), so both check the same settings the same way.
//
// ShikakeFrame: what every widget has. ShikakeCheckFrame: widgets checked by an OK tap
// behind the hint gate (all but the sliding picture). Families derive from one of them
// and add their input rule.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace engine {
class ContentTree;
}

namespace kissa {

// What a content check may look up besides the widget's own settings.
struct ShikakeContentContext {
    // Whether "Screen/Screen" + number exists; empty: not checked (a warning).
    std::function<bool(int)> screenExists;
    // Whether some component answers a message name; empty: not checked.
    std::function<bool(const std::string&)> messageAnswered;
    // The objects of the content and the widget's own object in it, for the objects its
    // settings name; null: not checked.
    const engine::ContentTree* content = nullptr;
    const engine::Json* node = nullptr;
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
std::string AnswerRangeFault(const std::string& name, const std::vector<int>& values, int lo, int hi);

// The one answer check. Each kind hands over what was entered and its answer, and says how far
// the one is read against the other:
enum class AnswerReading {
    Whole,         // one length, equal everywhere
    EntryLength,   // as many answer values as the entry has; further ones play no part
    AnswerLength,  // as many entry values as the answer has; further ones play no part
};
// A shorter side than the reading needs, an empty answer, or an entry value equal to `empty`
// (a slot not filled yet) never matches.
template <class Entry, class Answer,
          class V = std::remove_cvref_t<decltype(std::declval<const Answer&>()[0])>>
bool MatchesAnswer(const Entry& entry, const Answer& answer, AnswerReading reading,
                   std::optional<V> empty = std::nullopt) {
    size_t n = std::size(entry);
    if (reading == AnswerReading::Whole && std::size(answer) != n) return false;
    if (reading == AnswerReading::EntryLength && std::size(answer) < n) return false;
    if (reading == AnswerReading::AnswerLength) {
        if (std::size(answer) > n) return false;
        n = std::size(answer);
    }
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i)
        if ((empty && entry[i] == *empty) || !(entry[i] == answer[i])) return false;
    return true;
}

// Where a widget finds the objects its settings name. A missing object is null (named by the
// finder), and the widget goes on without it.
class PropFinder {
public:
    virtual ~PropFinder() = default;
    // Below the object tagged "RoomController".
    virtual engine::SceneObject* Room(const std::string& path, const std::string& setting) = 0;
    // Below the object tagged `tag` (the value of the setting `tagSetting`), at prefix + path. An
    // empty tag or path finds nothing; the settings check names those.
    virtual engine::SceneObject* Tagged(const std::string& tag, const std::string& tagSetting,
                                        const std::string& prefix, const std::string& path,
                                        const std::string& setting) = 0;
    // A child of the widget's own object.
    virtual engine::SceneObject* Own(const std::string& path) = 0;
};

// The room props of a path list setting, `count` of them, the i-th named "<setting>[i]" by the
// finder when missing. Paths the list lacks leave their props null: the settings check reports
// the short list, and the widget goes on without those props.
std::vector<engine::ObjectHandle> FindRoomList(PropFinder& find, const std::vector<std::string>& paths,
                                               size_t count, const std::string& setting);

class ShikakeFrame;

// A row of lamps "GuideObj/checkImage1..N" below the widget, each a UI image: lit in the on colour
// at scale 1, unlit in the off colour at scale 0.6.
class LampRow {
public:
    static constexpr float kOnScale = 1.0f;
    static constexpr float kOffScale = 0.6f;

    void Find(PropFinder& find, const ShikakeFrame& widget, size_t count);
    // Lamp i lit or unlit; a lamp the row does not have is left alone.
    void Show(size_t i, bool lit, const engine::Color32& on, const engine::Color32& off) const;
    size_t size() const { return objs_.size(); }

private:
    std::vector<engine::ObjectHandle> objs_;
    std::vector<engine::Handle<engine::Image>> images_;
};

// How content writes the hint gate's events for a kind.
enum class HintForm {
    Event,        // one int, 0 when not written
    List,         // an int array, empty when not written
    ListOfEvent0  // an int array, [0] when not written
};

class ShikakeFrame : public engine::Component {
    KISSA_COMPONENT(ShikakeFrame, engine::Component)
public:
    int m_EventNo = 0;
    bool m_OnMoveScreenAfterUnlock = false;
    int m_MoveScreenNo = 0;
    // Success steps 4 and 5, for the kinds that bind them.
    bool m_OnSendMessage = false;
    std::string m_SendTag;
    std::string m_SendMessage;
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<ShikakeFrame>& b) {
        b.setting("m_EventNo", &ShikakeFrame::m_EventNo);
        b.setting("m_OnMoveScreenAfterUnlock", &ShikakeFrame::m_OnMoveScreenAfterUnlock);
        b.setting("m_MoveScreenNo", &ShikakeFrame::m_MoveScreenNo);
        b.message("MoveEnd", &ShikakeFrame::MoveEnd);
        b.routine("MoveScreen", &ShikakeFrame::MoveScreen);
    }
    // What content calls success step 4's settings; a kind may name them its own way (it then
    // returns the same names from SendMessageNames, for its fault lines).
    struct SendNames {
        const char* on = "m_OnSendMessage";
        const char* tag = "m_SendTag";
        const char* message = "m_SendMessage";
    };
    // Two overloads, not a default argument: a nested class's member initialisers are not usable
    // in a default argument inside the enclosing class (clang refuses it).
    template <class C>
    static void BindSendMessage(engine::Binder<C>& b) {
        BindSendMessage(b, SendNames{});
    }
    template <class C>
    static void BindSendMessage(engine::Binder<C>& b, SendNames names) {
        b.setting(names.on, &ShikakeFrame::m_OnSendMessage);
        b.setting(names.tag, &ShikakeFrame::m_SendTag);
        b.setting(names.message, &ShikakeFrame::m_SendMessage);
    }
    template <class C>
    static void BindDeleteItem(engine::Binder<C>& b) {
        b.setting("m_OnDeleteItem", &ShikakeFrame::m_OnDeleteItem);
        b.setting("m_DeleteItemNo", &ShikakeFrame::m_DeleteItemNo);
    }

    // The screen's camera has arrived: the closed lock icon, then the buttons.
    void MoveEnd();

    // Every fault of this widget's settings, one line each; the validator reports them
    // and the widget logs them when created (and then ignores the bad values). With a content
    // context, also every object the settings name that the content does not make: the widget
    // then looks its objects up in the content, so only a copy made for the check is given one.
    std::vector<std::string> ContentFaults(const ShikakeContentContext& ctx = {});
    // What may still be missing while the content grows: the screen it moves on to.
    std::vector<std::string> ContentWarnings(const ShikakeContentContext& ctx) const;

    // "UnitShikakeButtonOshi4 on Screen415/Lock", for log lines.
    std::string Describe() const;

protected:
    ShikakeFrame() = default;

    void awake() override;

    // Finds every object the widget uses: the frame's own groups, then the family's props.
    // Families call the frame's first.
    virtual void LookUp(PropFinder& find);
    // The family's own creation steps (entry, props, lamps), once the objects are found and
    // the button group is hidden.
    virtual void InitShikake() {}
    // Display groups shown with the buttons ("GrpTextObj", "GrpZukei"...).
    virtual std::vector<std::string> DisplayGroupNames() const { return {}; }
    // Success step 2.
    virtual void UnDispButtons();
    virtual SendNames SendMessageNames() const { return {}; }
    // The family's own content faults, added to the common ones.
    virtual void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const;

    // The success sequence.
    void UnlockProc();
    engine::Routine MoveScreen();

    void PlayButtonTapSound() const;
    void PlayLockKeySound() const;

    engine::ObjectHandle m_GrpButtonObj;
    std::vector<engine::ObjectHandle> m_DisplayGroups;
};

class ShikakeCheckFrame : public ShikakeFrame {
    KISSA_COMPONENT(ShikakeCheckFrame, ShikakeFrame)
public:
    bool m_OnHint = false;
    // The events of the hint gate, whether content writes one or a list (HintForm).
    std::vector<int> m_HintNo{0};

    static void bind(engine::Binder<ShikakeCheckFrame>& b) {
        b.setting("m_OnHint", &ShikakeCheckFrame::m_OnHint);
        b.message("OnOKButton", &ShikakeCheckFrame::OnOKButton);
    }
    // The kind's form of m_HintNo; its default is set by the constructor (DefaultHint).
    template <class C>
    static void BindHint(engine::Binder<C>& b, HintForm form) {
        if (form == HintForm::Event)
            b.setting("m_HintNo", &ShikakeCheckFrame::SetHintEvent);
        else
            b.setting("m_HintNo", &ShikakeCheckFrame::m_HintNo);
    }
    static std::vector<int> DefaultHint(HintForm form) {
        return form == HintForm::List ? std::vector<int>{} : std::vector<int>{0};
    }

    // The check. Never blocked by a motion in progress: it compares what is entered so far.
    void OnOKButton();
    // True when the gate is off or every listed event is set (an empty list passes). A number
    // outside the events closes the gate: no event can ever open it.
    bool CheckHint() const;
    // Whether what is entered matches the answer.
    virtual bool CheckAngo() const = 0;

    void SetHintEvent(int event) { m_HintNo = {event}; }

protected:
    ShikakeCheckFrame() = default;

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
