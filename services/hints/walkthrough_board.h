#pragma once
// What the hint board and the answer board share: a board over the live room. The UI hub
// creates it under its board canvas ("DispHintBoard", "DispAnswerBoard"); when it first becomes
// active it
//   1. covers the game: "DispHintUI" to the UI hub (the game screen group and the current
//      screen's objects hide) and "SetActiveItemSlot"(false) to the item bar;
//   2. keeps the main camera's local position, Euler angles and field of view;
//   3. creates its walkthrough template ("Hint/Hint" + n or "Answer/Answer" + n) as its child at
//      local (0, 0, 0); the template's pages then move the camera over the room;
//   4. reports the view ("hint_watch" / "answer_watch" with the number); a first view sets the
//      number's seen flag and saves the whole flag string ("HintInfo" / "AnswerInfo") with a
//      flush, a repeated view reports the repeat event ("..._hukusu") and writes nothing.
// CloseProc puts the game and the camera back as they were and destroys the board with its
// template; a second CloseProc does nothing.
//
// A number with no template is a content fault: it is logged and the board goes at once,
// before it covers anything, so the player never sees a blank board; no view is recorded.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

// What tells the two boards apart in the steps above; the two rows stand side by side in
// walkthrough_board.cpp.
struct WalkthroughKind {
    const char* board;           // for log lines
    const char* templatePrefix;  // "Hint/Hint": the number follows in decimal
    const char* watchEvent;      // reported on every view
    const char* repeatEvent;     // reported too on a view seen before
    const char* param;           // the events' parameter, the number
    const std::string& seenKey;  // the store key of the seen flags
    std::array<bool, 150>& seen;

    static const WalkthroughKind hint;
    static const WalkthroughKind answer;
};

class WalkthroughBoard : public engine::Component {
    KISSA_COMPONENT(WalkthroughBoard, engine::Component)
public:
    // The main camera as the board found it.
    glm::vec3 m_CameraPos{0.f};
    glm::vec3 m_CameraRotate{0.f};
    float m_CameraFOV = 0.f;

    static void bind(engine::Binder<WalkthroughBoard>& b) {
        b.message("CloseProc", &WalkthroughBoard::CloseProc);
    }

    void CloseProc();

    // The template instance (empty before the board opened, or when it had none).
    engine::SceneObject* TemplateObj() const { return m_TemplateObj.get(); }

protected:
    explicit WalkthroughBoard(const WalkthroughKind& kind) : m_Kind(kind) {}
    void start() override;

    // The number to show, chosen when the board opens.
    virtual int ChooseNumber() = 0;
    // The first step of CloseProc, before the game is uncovered.
    virtual void BeforeUncover() {}

    engine::ObjectHandle m_TemplateObj;

private:
    const WalkthroughKind& m_Kind;
    bool m_Closed = false;
};

}  // namespace kissa
