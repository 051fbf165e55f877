/*
 * Runs one open walkthrough from its start to its close. start finds the buttons and pages, lets
 * the subclass back up the room and shows the first page; a button press then goes through
 * PressButton and StepPage to DispPage, which sets camera, objects, buttons and the page's own
 * messages. Closing goes through CloseNow, which puts the room back where the rules ask for it and
 * hands over to the parent board. m_PageNo is the zero-based current page, and m_OnButton and
 * m_OnClosed keep late or repeated presses from acting twice.
 */
#include "services/hints/page_walker.h"

#include <algorithm>
#include <array>
#include <glm/glm.hpp>

#include "core/navigation/set_camera_pos.h"
#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

KISSA_REGISTER(PageWalker)

namespace {

using AC = ApplicationController;
using Flag = bool PageWalker::*;

struct NamedFlag {
    const char* name;
    Flag member;
};

// Entry i - 1 belongs to drawer i. bind and ChangeHikidashi both rely on this table, so its order
// must stay 1 to 8.
constexpr std::array<NamedFlag, PageWalker::PROP_COUNT> kChangeHikidashi{{
    {"m_OnChangeHikidashiState1", &PageWalker::m_OnChangeHikidashiState1},
    {"m_OnChangeHikidashiState2", &PageWalker::m_OnChangeHikidashiState2},
    {"m_OnChangeHikidashiState3", &PageWalker::m_OnChangeHikidashiState3},
    {"m_OnChangeHikidashiState4", &PageWalker::m_OnChangeHikidashiState4},
    {"m_OnChangeHikidashiState5", &PageWalker::m_OnChangeHikidashiState5},
    {"m_OnChangeHikidashiState6", &PageWalker::m_OnChangeHikidashiState6},
    {"m_OnChangeHikidashiState7", &PageWalker::m_OnChangeHikidashiState7},
    {"m_OnChangeHikidashiState8", &PageWalker::m_OnChangeHikidashiState8},
}};

constexpr std::array<NamedFlag, PageWalker::PROP_COUNT> kChangeHiraki{{
    {"m_OnChangeHirakiState1", &PageWalker::m_OnChangeHirakiState1},
    {"m_OnChangeHirakiState2", &PageWalker::m_OnChangeHirakiState2},
    {"m_OnChangeHirakiState3", &PageWalker::m_OnChangeHirakiState3},
    {"m_OnChangeHirakiState4", &PageWalker::m_OnChangeHirakiState4},
    {"m_OnChangeHirakiState5", &PageWalker::m_OnChangeHirakiState5},
    {"m_OnChangeHirakiState6", &PageWalker::m_OnChangeHirakiState6},
    {"m_OnChangeHirakiState7", &PageWalker::m_OnChangeHirakiState7},
    {"m_OnChangeHirakiState8", &PageWalker::m_OnChangeHirakiState8},
}};

// A handle whose object is absent gives null and the call does nothing, which is why a child
// missing at start only costs its own button or picture.
void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

void placeAt(const engine::ObjectHandle& h, const glm::vec3& pos) {
    if (engine::SceneObject* o = h.get()) o->transform().setLocalPosition(pos);
}

}  // namespace

void PageWalker::bind(engine::Binder<PageWalker>& b) {
    using C = PageWalker;
    b.setting("m_ScreenNo", &C::m_ScreenNo);
    b.setting("m_OnEvent", &C::m_OnEvent);
    b.setting("m_EventNo", &C::m_EventNo);
    b.setting("m_SaveEventPageNo", &C::m_SaveEventPageNo);
    for (const NamedFlag& f : kChangeHikidashi) b.setting(f.name, f.member);
    for (const NamedFlag& f : kChangeHiraki) b.setting(f.name, f.member);
    b.setting("m_OnStartSendMsg", &C::m_OnStartSendMsg);
    b.setting("m_StartSendTag", &C::m_StartSendTag);
    b.setting("m_StartSendMsg", &C::m_StartSendMsg);
    b.setting("m_OnEndSendMsg", &C::m_OnEndSendMsg);
    b.setting("m_EndSendTag", &C::m_EndSendTag);
    b.setting("m_EndSendMsg", &C::m_EndSendMsg);
    b.message("OnRightButton", &C::OnRightButton);
    b.message("OnLeftButton", &C::OnLeftButton);
    b.message("OnCloseButton", &C::OnCloseButton);
    // Sent by the shown HintPage to its parent, which is this object.
    b.message("SetDispItemBG", &C::SetDispItemBG);
}

std::string PageWalker::Describe() const {
    return classInfo().name + " on " + (gameObject() ? gameObject()->name() : std::string("?"));
}

// i is a prop number from 1 to PROP_COUNT; it is not checked, and 0 would wrap to a huge index.
bool PageWalker::ChangeHikidashi(int i) const {
    return this->*kChangeHikidashi[size_t(i - 1)].member;
}

bool PageWalker::ChangeHiraki(int i) const {
    return this->*kChangeHiraki[size_t(i - 1)].member;
}

// ---------------------------------------------------------------- start

void PageWalker::start() {
    engine::SceneObject* root = gameObject();
    auto child = [&](const char* path) {
        engine::SceneObject* o = root->find(path);
        // A missing child is logged but does not stop the walkthrough, so the player can still
        // page or close with what is there.
        if (!o) engine::Log::error(Describe() + ": no child \"" + path + "\"");
        return engine::ObjectHandle(o);
    };
    m_RightButtonObj = child("HintRightButton");
    m_LeftButtonObj = child("HintLeftButton");
    if (Rules().hasAnswerButton) m_AnswerButtonObj = child("HintAnswerButton");
    m_CloseImageObj = child("HintCloseButton/CloseImage");
    m_HintItemBGObj = child("HintItemBG");

    PlaceButtons();
    FindPages();
    // Reset before BackUpObjectState, so that a page number set in that hook is kept and not
    // overwritten.
    m_PageNo = 0;
    if (m_OnStartSendMsg) engine::world().sendToTag(m_StartSendTag, m_StartSendMsg);
    BackUpObjectState();

    // DispPage indexes m_PageObj without a check, so a walkthrough with no page must close here
    // instead of reaching it.
    if (m_PageCount == 0) {
        engine::Log::error(Describe() + ": no page to show; the walkthrough closes");
        CloseNow();
        return;
    }
    const int last = m_PageCount - 1;
    if (m_StartPageNo < 0 || m_StartPageNo > last || m_PageNo < 0 || m_PageNo > last) {
        engine::Log::error(Describe() + ": start page " + std::to_string(m_PageNo + 1) + " of " +
                           std::to_string(m_PageCount) + " pages; the nearest page is shown");
        // The start page is clamped first because it is the lower bound of the second clamp, which
        // needs a bound no greater than last. With 4 pages and both numbers at 6, both become 3.
        m_StartPageNo = std::clamp(m_StartPageNo, 0, last);
        m_PageNo = std::clamp(m_PageNo, m_StartPageNo, last);
    }
    DispPage();
}

void PageWalker::PlaceButtons() {
    // On the other aspects the buttons move only if the rules ask for it; otherwise they stay
    // where the template put them. The answer button may share the right button's place, since
    // SetButtons shows the right one only before the last page and the answer one only on it.
    const bool wide = AC::onAspect34 || AC::onAspect4159;
    if (wide) {
        placeAt(m_RightButtonObj, {310.f, -378.f, 0.f});
        placeAt(m_LeftButtonObj, {-310.f, -378.f, 0.f});
        placeAt(m_AnswerButtonObj, {310.f, -378.f, 0.f});
    } else if (Rules().placesButtonsAlways) {
        placeAt(m_RightButtonObj, {260.f, -378.f, 0.f});
        placeAt(m_LeftButtonObj, {-260.f, -378.f, 0.f});
        placeAt(m_AnswerButtonObj, {250.f, -378.f, 0.f});
    }
}

void PageWalker::FindPages() {
    m_PageObj.clear();
    for (size_t i = 0; i < m_ScreenNo.size(); ++i) {
        const std::string name = "Page" + std::to_string(i + 1);
        engine::SceneObject* page = gameObject()->findChild(name);
        if (!page) {
            engine::Log::error(Describe() + ": m_ScreenNo has " + std::to_string(m_ScreenNo.size()) +
                               " entries but there is no child \"" + name + "\"; the walkthrough has " +
                               std::to_string(i) + " pages");
            // Stops at the first gap, so that index i in m_PageObj stays page i + 1 and matches
            // m_ScreenNo[i]. With four screens but no Page3, the walkthrough has two pages even if
            // Page4 exists.
            break;
        }
        // Each page starts hidden, so DispPage only has to show one and UnDispPage to hide that
        // same one.
        page->setActive(false);
        m_PageObj.push_back(page->handle());
    }
    m_PageCount = int(m_PageObj.size());
}

// ---------------------------------------------------------------- pages

void PageWalker::DispPage() {
    setActive(m_PageObj[size_t(m_PageNo)], true);
    if (!KeepsCamera()) SetCameraPos();
    SetObjectState();
    SetButtons();
    // m_SaveEventPageNo counts from 1, with 0 for no saving: 3 saves when m_PageNo is 2. This runs
    // on each showing of that page, also when the player pages back to it.
    if (m_OnEvent && m_SaveEventPageNo != 0 && m_SaveEventPageNo == m_PageNo + 1) {
        if (m_EventNo >= 0 && m_EventNo < AC::EVENT_COUNT)
            AC::SaveEventInfoProc(m_EventNo);
        else
            engine::Log::error(Describe() + ": m_EventNo " + std::to_string(m_EventNo) + " is out of range");
    }
    // Comes last, so the page is already active and the camera and objects are set when its own
    // messages go out.
    engine::world().sendMessage(m_PageObj[size_t(m_PageNo)], "SetHintPage");
}

void PageWalker::UnDispPage() {
    setActive(m_PageObj[size_t(m_PageNo)], false);
}

void PageWalker::SetCameraPos() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::error(Describe() + ": no main camera for page " + std::to_string(m_PageNo + 1));
        return;
    }
    // The kissa:: prefix is needed because inside this method the plain name SetCameraPos means
    // the method itself, not the class.
    kissa::SetCameraPos::PlaceCamera(cam->gameObject(),
                                     kissa::SetCameraPos().ScreenPos(m_ScreenNo[size_t(m_PageNo)]));
}

void PageWalker::SetButtons() {
    // With three pages, start page 0 and an answer button, page 0 shows right, page 1 shows right
    // and left, and page 2 shows left and answer.
    setActive(m_RightButtonObj, m_PageNo < m_PageCount - 1);
    setActive(m_LeftButtonObj, m_PageNo > m_StartPageNo);
    setActive(m_AnswerButtonObj, ShowsAnswerButton() && m_PageNo == m_PageCount - 1);
}

void PageWalker::StepPage(int by) {
    const int to = m_PageNo + by;
    if (to < m_StartPageNo || to >= m_PageCount) {
        engine::Log::warning(Describe() + ": no page " + std::to_string(to + 1) + " to turn to");
        return;
    }
    // The old page is hidden before m_PageNo changes, because UnDispPage finds it through
    // m_PageNo.
    UnDispPage();
    m_PageNo = to;
    DispPage();
}

void PageWalker::SetDispItemBG(bool on) {
    setActive(m_HintItemBGObj, on);
}

// ---------------------------------------------------------------- buttons

void PageWalker::PressButton(const engine::ObjectHandle& button, const char* picture, ButtonAction action) {
    // One press at a time: a second tap during the animation is dropped, so a quick double tap
    // turns a single page.
    if (m_OnButton || m_OnClosed) return;
    m_OnButton = true;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    // The callback holds a handle and no plain pointer, because the walkthrough may be destroyed
    // before the tween ends.
    engine::Handle<PageWalker> self(this);
    auto done = [self, action] {
        PageWalker* w = self.get();
        if (!w || w->m_OnClosed) return;  // the board went meanwhile
        action(*w);
        w->m_OnButton = false;
    };
    engine::SceneObject* b = button.get();
    engine::SceneObject* image = b ? b->findChild(picture) : nullptr;
    // Without a picture there is nothing to animate, so the action runs at once; otherwise
    // m_OnButton would stay set and block the buttons for good.
    if (!image) {
        done();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.1, 1, 0.f).onComplete(done);
}

void PageWalker::OnRightButton() {
    PressButton(m_RightButtonObj, "RightImageObj", [](PageWalker& w) { w.StepPage(+1); });
}

void PageWalker::OnLeftButton() {
    PressButton(m_LeftButtonObj, "LeftImageObj", [](PageWalker& w) { w.StepPage(-1); });
}

void PageWalker::OnCloseButton() {
    // m_OnButton is not asked, so closing works even while a page turn is animating; that turn
    // then finds m_OnClosed set and does nothing. Two quick taps may both end in CloseNow, which
    // acts only the first time.
    if (m_OnClosed) return;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    engine::Handle<PageWalker> self(this);
    auto done = [self] {
        if (PageWalker* w = self.get()) w->CloseNow();
    };
    engine::SceneObject* image = m_CloseImageObj.get();
    if (!image) {
        done();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.1, 1, 0.f).onComplete(done);
}

void PageWalker::CloseNow() {
    if (m_OnClosed) return;
    // Set before the room is touched and the board is called, so a call that comes back here
    // during either returns at once.
    m_OnClosed = true;
    if (Rules().restoresBeforeHandBack) PutRoomBack();
    HandBack();
}

void PageWalker::PutRoomBack() {
    engine::World& w = engine::world();
    // A page opens only the first object with the tag, while the restore goes to all that carry
    // it. The end message follows the drawers and doors, and the subclass hook runs last.
    for (int i = 1; i <= PROP_COUNT; ++i)
        if (ChangeHikidashi(i)) w.sendToAllWithTag("Hikidashi" + std::to_string(i), "RestoreStateHikidashi");
    for (int i = 1; i <= PROP_COUNT; ++i)
        if (ChangeHiraki(i)) w.sendToAllWithTag("Hiraki" + std::to_string(i), "RestoreStateHiraki");
    if (m_OnEndSendMsg) w.sendToTag(m_EndSendTag, m_EndSendMsg);
    RestoreObject();
}

void PageWalker::HandBack() {
    engine::SceneObject* board = gameObject()->parent();
    // Require::Yes makes an unanswered message count as a failure, so a walkthrough whose parent
    // cannot close it removes itself instead of staying on screen.
    if (!board || !engine::world().sendMessage(board, "CloseProc", {}, engine::Require::Yes))
        engine::world().destroy(gameObject());  // no board to close: at least the walkthrough goes
}

// ---------------------------------------------------------------- content

std::vector<std::string> PageWalker::ContentFaults() const {
    std::vector<std::string> faults;
    const engine::SceneObject* root = gameObject();
    if (!root) return faults;
    // Gathers all faults instead of stopping at the first, so one validation run lists them
    // together. The button pictures are named too, though start does not look for them, because
    // PressButton animates them.
    std::vector<std::string> children{"HintRightButton/RightImageObj", "HintLeftButton/LeftImageObj",
                                      "HintCloseButton/CloseImage", "HintItemBG"};
    if (Rules().hasAnswerButton) children.push_back("HintAnswerButton/AnswerImageObj");
    for (const std::string& c : children)
        if (!root->find(c)) faults.push_back("no child \"" + c + "\"");
    if (m_ScreenNo.empty()) faults.push_back("m_ScreenNo is empty: the walkthrough has no page");
    for (size_t i = 0; i < m_ScreenNo.size(); ++i)
        if (!root->findChild("Page" + std::to_string(i + 1)))
            faults.push_back("m_ScreenNo has " + std::to_string(m_ScreenNo.size()) +
                             " entries but there is no Page" + std::to_string(i + 1));
    // Only the next number is looked for: with three screens, a Page4 is reported, but a Page5
    // without a Page4 is not.
    if (root->findChild("Page" + std::to_string(m_ScreenNo.size() + 1)))
        faults.push_back("Page" + std::to_string(m_ScreenNo.size() + 1) + " is never shown: m_ScreenNo has " +
                         std::to_string(m_ScreenNo.size()) + " entries");
    if (m_OnEvent) {
        if (m_EventNo < 0 || m_EventNo >= AC::EVENT_COUNT)
            faults.push_back("m_EventNo " + std::to_string(m_EventNo) + " is out of range 0-149");
        // 0 is accepted as the value for never saving. The upper limit is the number of screens,
        // which equals the number of pages when none is missing.
        if (m_SaveEventPageNo < 0 || m_SaveEventPageNo > int(m_ScreenNo.size()))
            faults.push_back("m_SaveEventPageNo " + std::to_string(m_SaveEventPageNo) +
                             " is not one of its " + std::to_string(m_ScreenNo.size()) + " pages");
    }
    if (m_OnStartSendMsg && (m_StartSendTag.empty() || m_StartSendMsg.empty()))
        faults.push_back("m_OnStartSendMsg without a tag and a message");
    if (m_OnEndSendMsg && (m_EndSendTag.empty() || m_EndSendMsg.empty()))
        faults.push_back("m_OnEndSendMsg without a tag and a message");
    return faults;
}

}  // namespace kissa
