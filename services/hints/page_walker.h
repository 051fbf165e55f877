#pragma once
// The page walker: the root component of every walkthrough template, the hints ("Hint/Hint" + n,
// HintBase) and the answers ("Answer/Answer" + n, AnswerBase). A template is a row of pages
// "Page1".."PageN" over the live room, one screen number per page in m_ScreenNo (N is its
// length). Its board creates it as a child; its direct children are the pages (each with a
// HintPage), "HintRightButton" (picture "RightImageObj"), "HintLeftButton" ("LeftImageObj"),
// "HintCloseButton" (picture "CloseImage"), "HintItemBG" (a backdrop some pages show) and, on a
// hint, "HintAnswerButton" ("AnswerImageObj"). The buttons forward their taps to the root.
//
// Start: find the children, place the buttons, hide every page, send the start message, keep
// what a subclass changes (BackUpObjectState), show the first page.
// Showing page i: activate it; snap the main camera to screen m_ScreenNo[i]'s row of the camera
// table (the core's placement code, field of view by aspect class); SetObjectState; the right
// arrow when a page follows, the left arrow after the start page; record m_EventNo when this is
// page m_SaveEventPageNo (counted from 1; 0 records nothing); "SetHintPage" to the page.
// Arrows page on after a 0.1 s punch of their picture, one at a time (busy flag); the close
// button has no busy flag. Putting the room back: "RestoreStateHikidashi"/"RestoreStateHiraki"
// to every drawer and door whose change flag is set, the end message, then RestoreObject.
//
// Where hints and answers differ, spelled out by WalkerRules:
//   - a hint's last page may show the answer button (m_OnAnswer); an answer has none;
//   - a hint places its buttons on every screen shape, an answer moves its arrows only on 3:4
//     and 41:59 screens and leaves them where the template has them otherwise;
//   - a hint may leave the camera alone (m_OnDoNotChangeCamera); every answer page moves it;
//   - a hint always starts on its first page; an answer's subclass may pick a later start page
//     in BackUpObjectState, and the left arrow never leads back before it;
//   - closing a hint hands back to its board at once, and the board asks the template to put
//     the room back (SetRestoreObject); closing an answer puts the room back itself, then hands
//     back to its board.
//
// Faults the walker stands up to (each logged): a page child missing for an m_ScreenNo entry
// (the row of pages ends before it), a start page past the last page (the last page is
// shown), no page at all (the board closes), a page step past either end (ignored). After the
// close, page actions still pending are dropped.
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

// The structural differences; the hint's two extra settings come through ShowsAnswerButton and
// KeepsCamera, which an answer does not have.
struct WalkerRules {
    bool hasAnswerButton;         // the template has "HintAnswerButton"
    bool placesButtonsAlways;     // button places on every screen shape, not only 3:4 and 41:59
    bool restoresBeforeHandBack;  // the close puts the room back, then sends CloseProc
};

class PageWalker : public engine::Component {
    KISSA_COMPONENT(PageWalker, engine::Component)
public:
    static constexpr int PROP_COUNT = 8;  // drawers "Hikidashi1".."8", doors "Hiraki1".."8"

    // --- settings (the template) ------------------------------------------------------
    std::vector<int> m_ScreenNo{0, 0};
    bool m_OnEvent = false;
    int m_EventNo = 0;
    int m_SaveEventPageNo = 0;
    bool m_OnChangeHikidashiState1 = false, m_OnChangeHikidashiState2 = false,
         m_OnChangeHikidashiState3 = false, m_OnChangeHikidashiState4 = false,
         m_OnChangeHikidashiState5 = false, m_OnChangeHikidashiState6 = false,
         m_OnChangeHikidashiState7 = false, m_OnChangeHikidashiState8 = false;
    bool m_OnChangeHirakiState1 = false, m_OnChangeHirakiState2 = false, m_OnChangeHirakiState3 = false,
         m_OnChangeHirakiState4 = false, m_OnChangeHirakiState5 = false, m_OnChangeHirakiState6 = false,
         m_OnChangeHirakiState7 = false, m_OnChangeHirakiState8 = false;
    bool m_OnStartSendMsg = false;
    std::string m_StartSendTag = "RoomController";
    std::string m_StartSendMsg;
    bool m_OnEndSendMsg = false;
    std::string m_EndSendTag = "RoomController";
    std::string m_EndSendMsg;

    static void bind(engine::Binder<PageWalker>& b);

    // --- by-name messages ---------------------------------------------------------------
    void OnRightButton();
    void OnLeftButton();
    void OnCloseButton();
    void SetDispItemBG(bool on);

    // --- for tests and tools ---------------------------------------------------------------
    int PageNo() const { return m_PageNo; }
    int StartPageNo() const { return m_StartPageNo; }
    int PageCount() const { return m_PageCount; }
    bool Closed() const { return m_OnClosed; }
    // "HintBase on Hint5", for log lines.
    std::string Describe() const;
    // Every fault of the settings against the template's children, one line each ("m_ScreenNo
    // has 3 entries but there is no Page3"); the validator reports them.
    std::vector<std::string> ContentFaults() const;

protected:
    PageWalker() = default;
    void start() override;

    virtual const WalkerRules& Rules() const = 0;
    // A hint's two extra settings (m_OnAnswer, m_OnDoNotChangeCamera); an answer has neither.
    virtual bool ShowsAnswerButton() const { return false; }
    virtual bool KeepsCamera() const { return false; }

    // What a subclass does to the room: once at the start before the first page, on every
    // page after the camera moved, and once when the room is put back.
    virtual void BackUpObjectState() {}
    virtual void SetObjectState() {}
    virtual void RestoreObject() {}

    // The drawers and doors, the end message, RestoreObject.
    void PutRoomBack();
    void HandBack();  // "CloseProc" to the board
    // The end of a close: the room put back first where the rules say so, then the hand-back.
    void CloseNow();

    // Run-time state, visible to subclasses (an answer may set the start page in BackUpObjectState).
    std::vector<engine::ObjectHandle> m_PageObj;
    int m_PageCount = 0;
    int m_PageNo = 0;
    int m_StartPageNo = 0;
    bool m_OnButton = false;
    bool m_OnClosed = false;
    engine::ObjectHandle m_RightButtonObj;
    engine::ObjectHandle m_LeftButtonObj;
    engine::ObjectHandle m_AnswerButtonObj;
    engine::ObjectHandle m_CloseImageObj;
    engine::ObjectHandle m_HintItemBGObj;

    // A page button's tap: the tap sound and a punch of its picture, then `action`, unless
    // another button's punch runs or the template has closed meanwhile.
    using ButtonAction = void (*)(PageWalker&);
    void PressButton(const engine::ObjectHandle& button, const char* picture, ButtonAction action);

private:
    void PlaceButtons();
    void FindPages();
    void DispPage();
    void UnDispPage();
    void SetCameraPos() const;
    void SetButtons();
    void StepPage(int by);

    bool ChangeHikidashi(int i) const;
    bool ChangeHiraki(int i) const;
};

}  // namespace kissa
