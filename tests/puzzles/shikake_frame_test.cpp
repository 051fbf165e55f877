// The frame every lock widget shares: arrival, the hint gate, the wrong answer, the success
// sequence with its move-on, the press look of template buttons, and bad settings.
#include <gtest/gtest.h>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/render/shape_renderer.h"
#include "puzzles/button_oshi.h"
#include "puzzles/crank_handle.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_button.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

// Joins a note's text with the state stored beside it as "text | state", or leaves the text alone
// when the state is empty. With probe set, one comparison checks both the order of the calls and
// what already held at the moment of each.
std::vector<std::string> noteLines() {
    std::vector<std::string> out;
    for (const Note& n : notes()) out.push_back(n.text + (n.state.empty() ? "" : " | " + n.state));
    return out;
}

// Builds on the shared puzzle setup with a lock whose optional success steps are all switched on,
// so a test turns off or alters just the part it is about. The widgets are driven by the messages
// their templates would send: MoveEnd for the arrival, OnButtonN for a press and OnOKButton to
// check the entry.
class FrameTest : public PuzzleTest {
protected:
    // Five room buttons "box/b1".."box/b5" and a five-button lock with every option on.
    UnitShikakeButtonOshi5* FullLock(SceneObject* lock, std::vector<int> kaito) {
        // The props must exist before the widget is attached, because a path that finds nothing is
        // reported and leaves that button without an object to push.
        for (int i = 1; i <= 5; ++i) Prop("box/b" + std::to_string(i));
        return Attach<UnitShikakeButtonOshi5>(lock, [&](UnitShikakeButtonOshi5& c) {
            c.m_ButtonPass[0] = "box/b1";
            c.m_ButtonPass[1] = "box/b2";
            c.m_ButtonPass[2] = "box/b3";
            c.m_ButtonPass[3] = "box/b4";
            c.m_ButtonPass[4] = "box/b5";
            // The answer's length is also the number of lamps the widget looks for, so the count
            // given to LockObject has to match it: {2, 1} goes with LockObject(2).
            c.m_Answer = kaito;
            c.m_HintNo = {};
            c.m_EventNo = 38;
            c.m_OnMoveScreenAfterUnlock = true;
            c.m_MoveScreenNo = 416;
            c.m_OnSendMessage = true;
            c.m_SendTag = "BoxController";
            c.m_SendMessage = "OpenBox";
            c.m_OnDeleteItem = true;
            c.m_DeleteItemNo = 14;
            c.m_GuideColorOn = kOn;
            c.m_GuideColorOff = kOff;
        });
    }
    // A press with a prop counts once its push has run. Waiting it out here keeps the next press
    // or the OK from arriving while the button is still moving.
    void Press(SceneObject* lock, const char* op) {
        Send(lock, op);
        w.frames(7);  // a push takes 0.1 s
    }
};

// MoveEnd is what brings the buttons up. Until then the group stays hidden, the lamps are dark and
// creating the widget has sent nothing to the other controllers.
TEST_F(FrameTest, ButtonsAppearOnlyOnArrival) {
    SceneObject* lock = LockObject(2);
    FullLock(lock, {1, 2});
    EXPECT_FALSE(GroupShown(lock));
    EXPECT_EQ(Lamps(lock, 2), "00");
    EXPECT_TRUE(notes().empty());
    Send(lock, "MoveEnd");
    EXPECT_TRUE(GroupShown(lock));
    EXPECT_EQ(noteTexts(), std::vector<std::string>{"UIController.DispLockImage(true)"});
}

// The success steps have a fixed order that other objects can observe. The unlock image is called
// first, while the event is still unset and the buttons still show; the send target, the item bar
// and the arrows are called after both have changed, so a receiver of OpenBox can already rely on
// the event.
TEST_F(FrameTest, SuccessRunsItsStepsInOrderThenMovesOnAfterOneSecond) {
    SceneObject* lock = LockObject(2);
    FullLock(lock, {2, 1});
    Send(lock, "MoveEnd");
    Press(lock, "OnButton2");
    Press(lock, "OnButton1");
    notes().clear();
    // Sampled as a note is recorded, not at the end of the test; a plain check after OnOKButton
    // would see just the final state and miss a step that came too early or too late.
    probe = [&] {
        return std::string(AC::eventInfo[38] ? "flag" : "no flag") +
               (GroupShown(lock) ? ", shown" : ", hidden");
    };

    Send(lock, "OnOKButton");
    EXPECT_EQ(noteLines(), (std::vector<std::string>{
                               "UIController.UnlockLockImage() | no flag, shown",
                               "BoxController.OpenBox() | flag, hidden",
                               "ItemController.DeleteItem(14) | flag, hidden",
                               "PanelWall.UnDispMoveButton() | flag, hidden",
                           }));
    // The saved string holds one character per event, indexed by event number. It is read before
    // any time passes, so the save has to be part of the OK itself and not of the delayed move-on.
    EXPECT_EQ(store.getString("EventInfo")[38], '1');

    // The two waits straddle the one-second mark: nothing at 0.95 s, the move at 1.05 s. The
    // further two seconds show that it is sent once and does not repeat.
    w.advance(0.95);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 0);
    w.advance(0.1);
    EXPECT_EQ(noteTexts().back(), "PanelWall.OnScreenButton(416)");
    w.advance(2.0);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 1);
}

TEST_F(FrameTest, WithoutMoveOnTheWidgetStaysAndTheArrowsKeepWorking) {
    SceneObject* lock = LockObject(1);
    // Changed after the widget was created, which works because this setting is read when the lock
    // opens.
    FullLock(lock, {3})->m_OnMoveScreenAfterUnlock = false;
    Send(lock, "MoveEnd");
    Press(lock, "OnButton3");
    notes().clear();
    Send(lock, "OnOKButton");
    w.advance(2.0);
    // The whole list is compared after two seconds, so it rules out both UnDispMoveButton and a
    // late OnScreenButton: without a move-on the player still needs the arrows to leave.
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "BoxController.OpenBox()",
                                        "ItemController.DeleteItem(14)"}));
    EXPECT_FALSE(GroupShown(lock));
    EXPECT_FALSE(lock->pendingDestroy());
}

// The move-on belongs to the widget's own wait, so it must end with the widget. Otherwise a player
// who had already left would be pulled to screen 416 a moment later.
TEST_F(FrameTest, NoMoveOnWhenTheWidgetGoesDuringTheWait) {
    struct Case {
        const char* name;
        std::function<void(engine::World&, SceneObject* lock, SceneObject* screen)> leave;
        // True where the lock still exists and can be shown again; the destroyed one must not be
        // touched after its case has run leave.
        bool showAgain;
    };
    const Case cases[] = {
        {"widget destroyed (screen change)",
         [](engine::World& w, SceneObject* lock, SceneObject*) { w.destroy(lock); }, false},
        {"widget hidden", [](engine::World&, SceneObject* lock, SceneObject*) { lock->setActive(false); },
         true},
        {"screen hidden by a board",
         [](engine::World&, SceneObject*, SceneObject* s) { s->setActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        SceneObject* lock = LockObject(1, std::string("Lock") + c.name);
        FullLock(lock, {1});
        Send(lock, "MoveEnd");
        Press(lock, "OnButton1");
        Send(lock, "OnOKButton");
        // Leaves halfway through the wait. The next second takes the clock to 1.5 s, past the
        // point where the move would have come.
        w.advance(0.5);
        c.leave(w, lock, screen);
        w.advance(1.0);
        if (c.showAgain) {
            lock->setActive(true);
            screen->setActive(true);
            w.advance(2.0);  // a stopped routine does not come back
        }
        // Shows that the success sequence did reach its move-on stage. Without this, the zero
        // below would also hold for a lock that had never opened.
        EXPECT_EQ(countNotes("PanelWall.UnDispMoveButton"), 1);
        EXPECT_EQ(countNotes("PanelWall.OnScreenButton"), 0);
        if (!c.showAgain) {
            w.frames(1);
        } else {
            // The hidden lock was shown again and still stands on the screen, so it is removed
            // before the next case adds its own.
            w.destroy(lock);
            w.frames(1);
        }
    }
}

// A wrong answer costs the player the entry and nothing else: the lamps go from 110 to 000, the
// buttons stay up for another try, and the event is neither set nor saved.
TEST_F(FrameTest, WrongAnswerPlaysTheLockSoundAndClearsTheEntryOnly) {
    SceneObject* lock = LockObject(3);
    FullLock(lock, {1, 2, 3});
    Send(lock, "MoveEnd");
    Press(lock, "OnButton1");
    Press(lock, "OnButton2");
    EXPECT_EQ(Lamps(lock, 3), "110");
    notes().clear();
    Send(lock, "OnOKButton");  // a part-filled entry never matches
    EXPECT_EQ(noteTexts(), std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"});
    EXPECT_EQ(Lamps(lock, 3), "000");
    EXPECT_TRUE(GroupShown(lock));
    EXPECT_FALSE(AC::eventInfo[38]);
    EXPECT_FALSE(store.hasKey("EventInfo"));
}

// The gate in each form: one event (Oshi3), a list (Oshi4), a list empty by default (the crank).
TEST_F(FrameTest, HintGateTable) {
    // The three forms are reached through different widgets but share the check under the frame's
    // base type, so one table can hold them to the same rules.
    enum Form { One, List, CrankList };
    struct Case {
        const char* name;
        Form form;
        bool onHint;
        std::vector<int> hints;  // One uses hints[0]
        std::vector<int> set;
        bool open;
    };
    // A list opens when all its events are set, so {22, 30} with just 30 stays closed and an empty
    // list is open. An entry outside 0 to 149 counts as never set and is not skipped: {-1, 22}
    // stays closed even with 22 set. With m_OnHint off, the events are not considered at all.
    const Case cases[] = {
        {"gate off", One, false, {22}, {}, true},
        {"one event, not set", One, true, {22}, {}, false},
        {"one event, set", One, true, {22}, {22}, true},
        {"one event, another set", One, true, {22}, {21, 23}, false},
        {"one event out of range closes the gate", One, true, {150}, {}, false},
        {"list, none set", List, true, {22, 30}, {}, false},
        {"list, one of two set", List, true, {22, 30}, {30}, false},
        {"list, all set", List, true, {22, 30}, {22, 30}, true},
        {"list empty", List, true, {}, {}, true},
        {"list with an out-of-range entry closes the gate", List, true, {-1, 22}, {22}, false},
        {"list with an out-of-range entry, rest unset", List, true, {-1, 22}, {}, false},
        {"crank default (empty)", CrankList, true, {}, {}, true},
        {"crank list, set", CrankList, true, {5, 6}, {5, 6}, true},
        {"crank list, unset", CrankList, true, {5, 6}, {5}, false},
        {"list gate off", List, false, {22}, {}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AC::eventInfo.fill(false);
        // These numbers index the event table directly, so the set column must stay within 0 to
        // 149; bad numbers belong in the hints column.
        for (int e : c.set) AC::eventInfo[size_t(e)] = true;
        SceneObject* lock = LockObject(1, "Lock" + std::to_string(n++));
        ShikakeCheckFrame* widget = nullptr;
        if (c.form == One)
            widget = Attach<UnitShikakeButtonOshi3>(lock, [&](UnitShikakeButtonOshi3& x) {
                x.m_OnHint = c.onHint;
                x.m_HintNo = {c.hints[0]};
            });
        else if (c.form == List)
            widget = Attach<UnitShikakeButtonOshi4>(lock, [&](UnitShikakeButtonOshi4& x) {
                x.m_OnHint = c.onHint;
                x.m_HintNo = {c.hints};
            });
        else
            widget = Attach<UnitShikakeCrankHandle>(lock, [&](UnitShikakeCrankHandle& x) {
                x.m_OnHint = c.onHint;
                // An empty hints column leaves the crank's setting untouched, so that case tests
                // the widget's own default. The List form above assigns the empty list explicitly.
                if (!c.hints.empty()) x.m_HintNo = {c.hints};
            });
        // Asked directly, without an arrival or any presses, so the result depends on the gate
        // alone and not on the entry.
        EXPECT_EQ(widget->CheckHint(), c.open);
        w.destroy(lock);
        w.frames(1);
    }
}

// To the player a closed gate looks the same as a wrong answer: the same sound, and the entry is
// cleared. That is why 4 and 5 have to be pressed again after event 37 is set before the OK can
// succeed.
TEST_F(FrameTest, ClosedGateTurnsTheRightSequenceIntoAWrongAnswer) {
    SceneObject* lock = LockObject(2);
    UnitShikakeButtonOshi5* widget = FullLock(lock, {4, 5});
    widget->m_OnHint = true;
    widget->m_HintNo = {37};
    Send(lock, "MoveEnd");
    Press(lock, "OnButton4");
    Press(lock, "OnButton5");
    notes().clear();
    Send(lock, "OnOKButton");
    EXPECT_EQ(noteTexts(), std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"});
    EXPECT_EQ(Lamps(lock, 2), "00");

    AC::eventInfo[37] = true;
    Press(lock, "OnButton4");
    Press(lock, "OnButton5");
    Send(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_TRUE(AC::eventInfo[38]);
}

// Out-of-range numbers in the settings: named once when the widget is created, then ignored.
TEST_F(FrameTest, BadNumbersAreLoggedAndIgnored) {
    SceneObject* lock = LockObject(1, "BadLock");
    for (int i = 1; i <= 5; ++i) Prop("box/b" + std::to_string(i));
    // The answer {1} is valid and gets entered correctly, so the refusal further down can come
    // from nothing but the hint number 200.
    Attach<UnitShikakeButtonOshi5>(lock, [&](UnitShikakeButtonOshi5& c) {
        c.m_ButtonPass[0] = "box/b1";
        c.m_Answer = {1};
        c.m_EventNo = 150;
        c.m_OnHint = true;
        c.m_HintNo = {200};
        c.m_OnDeleteItem = true;
        c.m_DeleteItemNo = 40;
        c.m_OnMoveScreenAfterUnlock = true;
        c.m_MoveScreenNo = 416;
    });
    EXPECT_TRUE(engine::Log::contains(
        "UnitShikakeButtonOshi5 on Screen/BadLock: m_EventNo 150 is outside the events 0 to 149"));
    EXPECT_TRUE(engine::Log::contains("UnitShikakeButtonOshi5 on Screen/BadLock: m_HintNo 200 is outside"));
    EXPECT_TRUE(
        engine::Log::contains("UnitShikakeButtonOshi5 on Screen/BadLock: m_DeleteItemNo 40 is outside"));

    Send(lock, "MoveEnd");
    Press(lock, "OnButton1");
    notes().clear();
    engine::Log::clear();
    Send(lock, "OnOKButton");  // no event can ever open a gate on a bad hint: the lock sound
    EXPECT_EQ(noteTexts(), std::vector<std::string>{"AudioMixerController.PlayLockKeySound()"});

    // Without the gate the bad numbers are skipped: no flag, no item.
    Attach<UnitShikakeButtonOshi5>(LockObject(1, "BadLockNoGate"), [&](UnitShikakeButtonOshi5& c) {
        c.m_ButtonPass[0] = "box/b1";
        c.m_Answer = {1};
        c.m_EventNo = 150;
        c.m_OnDeleteItem = true;
        c.m_DeleteItemNo = 40;
        c.m_OnMoveScreenAfterUnlock = true;
        c.m_MoveScreenNo = 416;
    });
    // The lock was created inside the Attach call, which hands back the widget, so the object is
    // fetched by its name. The name differs from the first lock's, which is still on the screen.
    SceneObject* open = screen->find("BadLockNoGate");
    Send(open, "MoveEnd");
    Press(open, "OnButton1");
    notes().clear();
    // Drops what creating the widget logged, so the check for SaveEventInfoProc covers the OK
    // alone: the bad event number must be filtered out before a save is attempted.
    engine::Log::clear();
    Send(open, "OnOKButton");
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "PanelWall.UnDispMoveButton()"}));
    EXPECT_FALSE(store.hasKey("EventInfo"));
    EXPECT_FALSE(engine::Log::contains("SaveEventInfoProc"));
}

// A template with parts left out gives a log line for each missing one, but the lock can still be
// solved. The second lamp is looked for because the answer has two entries.
TEST_F(FrameTest, MissingPartsAreNamedAndTheWidgetGoesOn) {
    SceneObject* lock = w.createObject("Bare", screen);  // no button group, no lamps
    lock->setTag("UnitShikake");
    Attach<UnitShikakeButtonOshi4>(lock, [](UnitShikakeButtonOshi4& c) {
        c.m_Answer = {1, 2};
        c.m_ButtonPass[0] = "nowhere/b1";
    });
    EXPECT_TRUE(engine::Log::contains("UnitShikakeButtonOshi4 on Screen/Bare: no child \"GrpButtonObj\""));
    EXPECT_TRUE(
        engine::Log::contains("UnitShikakeButtonOshi4 on Screen/Bare: no child \"GuideObj/checkImage2\""));
    // The log counts buttons from 1, so m_ButtonPass[0] is reported as m_Button1Pass.
    EXPECT_TRUE(engine::Log::contains("m_Button1Pass \"nowhere/b1\" names no object below Room"));
    Send(lock, "MoveEnd");
    Send(lock, "OnButton1");  // no prop to push: the press counts at once
    Send(lock, "OnButton2");
    Send(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
}

// The lookups the locks share: a path list shorter than its buttons leaves the rest null, each
// path named by its index; a prop without a renderer is named once, a missing prop not at all.
TEST_F(FrameTest, PathListPropsAndTheirRenderers) {
    // Stands in for the game's lookup and records the requests made through Room, so the test can
    // check which paths were asked for and under which setting name. The other two lookups find
    // nothing, as a plain path list has no use for them.
    struct Finder : PropFinder {
        std::vector<std::string> asked;
        SceneObject* Room(const std::string& path, const std::string& setting) override {
            asked.push_back(setting + " " + path);
            return path.empty() ? nullptr : root->find(path);
        }
        SceneObject* Tagged(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&) override {
            return nullptr;
        }
        SceneObject* Own(const std::string&) override { return nullptr; }
        SceneObject* root = nullptr;
    } find;
    find.root = room;
    SceneObject* painted = Prop("box/b1");
    painted->addComponent<engine::ShapeRenderer>();
    SceneObject* bare = Prop("box/b2");

    const std::vector<engine::ObjectHandle> props =
        FindRoomList(find, {"box/b1", "box/b2", ""}, 4, "m_ButtonPass");
    // Three requests for four buttons: an empty path is still asked for, under its index, while
    // the fourth button has no entry in the list and becomes null without a lookup.
    EXPECT_EQ(find.asked, (std::vector<std::string>{"m_ButtonPass[0] box/b1", "m_ButtonPass[1] box/b2",
                                                    "m_ButtonPass[2] "}));
    ASSERT_EQ(props.size(), 4u);
    EXPECT_EQ(props[0].get(), painted);
    EXPECT_EQ(props[1].get(), bare);
    EXPECT_EQ(props[2].get(), nullptr);
    EXPECT_EQ(props[3].get(), nullptr);

    engine::Log::clear();
    const auto renderers = PropRenderers(props, "Lock on Screen/Lock", "button");
    ASSERT_EQ(renderers.size(), 4u);
    EXPECT_EQ(renderers[0].get(), painted->getComponent<engine::Renderer>());
    EXPECT_EQ(renderers[1].get(), nullptr);
    EXPECT_EQ(renderers[3].get(), nullptr);
    // Comparing the full log proves the silence as well: the box without a renderer gives the
    // single line, and the two null props give none, since the lookup is the place where a missing
    // object is named.
    std::vector<std::string> lines;
    for (const engine::LogLine& l : engine::Log::lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, std::vector<std::string>{"Lock on Screen/Lock: button " + bare->path() +
                                              " has no renderer to colour"});
}

TEST_F(FrameTest, ShikakeButtonShiftsItsPartWhilePressed) {
    SceneObject* button = w.createObject("OKButton", screen);
    SceneObject* face = w.createObject("Face", button);
    // Starts away from the origin to show that the button sets fixed positions and does not add an
    // offset. Pressing takes (5, 7, 0) to (2, -2, 0), a second press without a release leaves it
    // there, and releasing goes to zero, not back to (5, 7, 0).
    face->transform().setLocalPosition({5.f, 7.f, 0.f});
    auto* look = button->addComponent<ShikakeButton>();
    look->m_Obj.target = face->handle();
    Send(button, "OnPointerDown");
    EXPECT_EQ(face->transform().localPosition(), glm::vec3(2.f, -2.f, 0.f));
    Send(button, "OnPointerDown");
    EXPECT_EQ(face->transform().localPosition(), glm::vec3(2.f, -2.f, 0.f));
    Send(button, "OnPointerUp");
    EXPECT_EQ(face->transform().localPosition(), glm::vec3(0.f));
}

}  // namespace
}  // namespace kissa::test
