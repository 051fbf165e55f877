// Button-sequence locks: entries and lamps per kind, the six-press window, the push motion
// and its busy time, and widgets that go while a button is still moving.
#include "puzzles/button_oshi.h"

#include <gtest/gtest.h>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "puzzles/frame/shikake_motion.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

constexpr int kPushFrames = 7;  // a push (0.1 s) is over after this many frames

class ButtonOshiTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        for (int i = 1; i <= 9; ++i) paths.push_back("panel/b" + std::to_string(i));
        for (const std::string& p : paths) Prop(p);
    }

    // A widget of the kind with this answer, lamps for every slot, buttons on "panel/b1"...
    ShikakeEntryLock* Make(const std::string& kind, SceneObject* lock, const std::vector<int>& answer) {
        // Takes the base class, so the one lambda can set the lamp colours on each kind of widget.
        auto colours = [](ShikakeEntryLock& c) {
            c.m_GuideColorOn = kOn;
            c.m_GuideColorOff = kOff;
        };
        // This kind gets no button paths. It moves no prop, has no busy time and accepts taps that
        // follow each other without a frame between them.
        if (kind == "Oshi2UI")
            return Attach<UnitShikakeButtonOshi2UI>(lock, [&](UnitShikakeButtonOshi2UI& c) {
                colours(c);
                c.m_Answer = answer;
            });
        if (kind == "Oshi3")
            return Attach<UnitShikakeButtonOshi3>(lock, [&](UnitShikakeButtonOshi3& c) {
                colours(c);
                c.m_ButtonPass[0] = paths[0];
                c.m_ButtonPass[1] = paths[1];
                c.m_ButtonPass[2] = paths[2];
                c.m_Answer = answer;
            });
        if (kind == "Oshi4")
            return Attach<UnitShikakeButtonOshi4>(lock, [&](UnitShikakeButtonOshi4& c) {
                colours(c);
                c.m_ButtonPass[0] = paths[0];
                c.m_ButtonPass[1] = paths[1];
                c.m_ButtonPass[2] = paths[2];
                c.m_ButtonPass[3] = paths[3];
                c.m_Answer = answer;
            });
        if (kind == "Oshi5")
            return Attach<UnitShikakeButtonOshi5>(lock, [&](UnitShikakeButtonOshi5& c) {
                colours(c);
                c.m_ButtonPass[0] = paths[0];
                c.m_ButtonPass[1] = paths[1];
                c.m_ButtonPass[2] = paths[2];
                c.m_ButtonPass[3] = paths[3];
                c.m_ButtonPass[4] = paths[4];
                c.m_Answer = answer;
            });
        // Any kind name not matched above ends here, so a misspelt name gives a nine-button widget
        // and not an error.
        return Attach<UnitShikakeButtonOshi9>(lock, [&](UnitShikakeButtonOshi9& c) {
            colours(c);
            c.m_ButtonPass = paths;
            c.m_Answer = answer;
        });
    }
    // The tap operation of button number `code` (Oshi9 counts its operations from 0).
    static std::string Op(const std::string& kind, int code) {
        return "OnButton" + std::to_string(kind == "Oshi9" ? code - 1 : code);
    }
    // Waits out the push, because these widgets record the code only when the button is back and
    // drop taps made until then.
    void Press(SceneObject* lock, const std::string& kind, int code) {
        w.sendMessage(lock, Op(kind, code));
        w.frames(kPushFrames);
    }

    std::vector<std::string> paths;
};

TEST_F(ButtonOshiTest, EntryAndLampsPerKind) {
    struct Case {
        const char* kind;
        std::vector<int> answer;
        std::vector<int> presses;
        std::vector<int> entry;
        std::string lamps;
        bool opens;
    };
    // The entry is as long as the answer, and a press on a full entry starts it again. With {5, 1,
    // 4}, the presses 1, 5, 1, 4 fill three places and then leave {4, 0, 0}, so a right sequence
    // after a stray press does not open the lock. Lamps count presses and not right ones: {9, 9}
    // lights two.
    const Case cases[] = {
        {"Oshi2UI", {1, 2, 2, 1}, {1, 2}, {1, 2, 0, 0}, "1100", false},
        {"Oshi2UI", {1, 2, 2, 1}, {1, 2, 2, 1}, {1, 2, 2, 1}, "1111", true},
        {"Oshi2UI", {1, 2, 2, 1}, {1, 2, 2, 1, 2}, {2, 0, 0, 0}, "1000", false},
        {"Oshi3", {1, 3, 2, 3, 1}, {1, 3, 2, 3, 1}, {1, 3, 2, 3, 1}, "11111", true},
        {"Oshi3", {1, 3, 2, 3, 1}, {3, 3, 3, 3, 3, 1}, {1, 0, 0, 0, 0}, "10000", false},
        {"Oshi4", {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, "1111", true},
        {"Oshi4", {1, 2, 3, 4}, {1, 2, 3, 4, 4}, {4, 0, 0, 0}, "1000", false},
        {"Oshi4", {1, 2, 3, 4}, {4, 3, 2, 1}, {4, 3, 2, 1}, "1111", false},
        {"Oshi5", {5, 1, 4}, {5, 1, 4}, {5, 1, 4}, "111", true},
        {"Oshi5", {5, 1, 4}, {1, 5, 1, 4}, {4, 0, 0}, "100", false},
        {"Oshi9", {1, 9, 5}, {1, 9, 5}, {1, 9, 5}, "111", true},  // OnButton0 enters 1
        {"Oshi9", {1, 9, 5}, {9, 9}, {9, 9, 0}, "110", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " case " + std::to_string(n));
        notes().clear();
        // One lamp is made for each answer entry, and each lock gets a name of its own through n.
        SceneObject* lock = LockObject(int(c.answer.size()), "Lock" + std::to_string(n++));
        ShikakeEntryLock* widget = Make(c.kind, lock, c.answer);
        w.sendMessage(lock, "MoveEnd");
        EXPECT_EQ(Lamps(lock, int(c.answer.size())), std::string(c.answer.size(), '0'));
        for (int p : c.presses) Press(lock, c.kind, p);
        EXPECT_EQ(widget->InputAngo(), c.entry);
        EXPECT_EQ(Lamps(lock, int(c.answer.size())), c.lamps);
        // The press that overflows the entry is accepted like the others, so it sounds too: five
        // presses on a four-code lock give five sounds.
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), int(c.presses.size()));
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), c.opens ? 0 : 1);
        // A wrong OK puts the lamps out. After a right one they are not checked here.
        if (!c.opens) {
            EXPECT_EQ(Lamps(lock, int(c.answer.size())), std::string(c.answer.size(), '0'));
        }
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(ButtonOshiTest, TwoPanelButtonsCountEveryQuickTap) {
    SceneObject* lock = LockObject(3);
    ShikakeEntryLock* widget = Make("Oshi2UI", lock, {2, 1, 2});
    w.sendMessage(lock, "MoveEnd");
    // No frame runs between the three taps. A widget with a busy time would keep only the first of
    // them.
    w.sendMessage(lock, "OnButton2");
    w.sendMessage(lock, "OnButton1");
    w.sendMessage(lock, "OnButton2");
    EXPECT_EQ(widget->InputAngo(), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 3);
    w.sendMessage(lock, "OnOKButton");
    EXPECT_FALSE(GroupShown(lock));
    EXPECT_FALSE(lock->find("GuideObj")->activeSelf());  // its lamps go with the buttons
}

TEST_F(ButtonOshiTest, ATapDuringAPushIsDroppedAndOkComparesWithoutIt) {
    SceneObject* lock = LockObject(2);
    // The cast holds only because "Oshi4" makes exactly this class; Busy is asked of the concrete
    // widget here, not of the base that Make returns.
    auto* widget = static_cast<UnitShikakeButtonOshi4*>(Make("Oshi4", lock, {1, 2}));
    w.sendMessage(lock, "MoveEnd");
    Press(lock, "Oshi4", 1);
    // Drops the sound of the first press, so that the list below holds only what happens during
    // the second push.
    notes().clear();

    w.sendMessage(lock, "OnButton2");
    w.frames(3);
    EXPECT_TRUE(widget->Busy());
    w.sendMessage(lock, "OnButton3");  // dropped: no sound, no entry
    EXPECT_EQ(noteTexts(), std::vector<std::string>{"AudioMixerController.PlayButtonTapSound()"});
    // OK compares {1, 0} with {1, 2}, finds it wrong and clears the entry. The push itself goes
    // on, so its 2 arrives afterwards and lands in the first place, giving {2, 0}.
    w.sendMessage(lock, "OnOKButton");  // the pending 2 is not in yet
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(widget->InputAngo(), (std::vector<int>{0, 0}));
    w.frames(kPushFrames);
    EXPECT_FALSE(widget->Busy());
    EXPECT_EQ(widget->InputAngo(), (std::vector<int>{2, 0}));  // recorded when the button is back
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);
}

TEST_F(ButtonOshiTest, PushJumpsInHoldsAndReturns) {
    SceneObject* button = room->find("panel/b1");
    // A rest position away from zero and a turned button show that the push is added to where the
    // button stands and follows its own axis, not the world's.
    button->transform().setLocalPosition({1.f, 2.f, 3.f});
    button->transform().setLocalEulerAngles({0.f, 90.f, 0.f});  // its forward axis is world +X
    SceneObject* lock = LockObject(1);
    auto* widget = static_cast<UnitShikakeButtonOshi4*>(Make("Oshi4", lock, {1}));
    widget->m_MoveValue = 0.5f;
    w.sendMessage(lock, "MoveEnd");
    w.sendMessage(lock, "OnButton1");
    // The rest x of 1 plus the move value 0.5 along the button's forward axis; y and z stay as
    // they were.
    const glm::vec3 in(1.5f, 2.f, 3.f);
    EXPECT_EQ(button->transform().localPosition(), in);
    // After three frames the button is still held in. Two more frames put it on its way back, over
    // 0.1 of the 0.5 from the pushed position.
    w.frames(3);
    EXPECT_NEAR(glm::distance(button->transform().localPosition(), in), 0.f, 1e-5f);
    w.frames(2);
    EXPECT_GT(glm::distance(button->transform().localPosition(), in), 0.1f);
    w.frames(kPushFrames);
    // The comparison is exact, so the button must end on its stored rest position; a small error
    // left by each push would add up over many presses.
    EXPECT_EQ(button->transform().localPosition(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(ButtonOshiTest, PushDirectionsAlongTheButtonsOwnAxes) {
    SceneObject* b = room->find("panel/b2");
    b->transform().setLocalEulerAngles({0.f, 90.f, 0.f});  // forward +X, right -Z, up +Y
    struct Case {
        Hoko dir;
        HokoSet set;
        glm::vec3 offset;
    };
    // With a distance of 2 and a quarter turn about Y, forward gives (2, 0, 0) and left (0, 0, 2).
    // In the four-way set up, down and the invalid 9 fall back to left, while the six-way set
    // gives no offset for 9.
    const Case cases[] = {
        {Hoko::forward, HokoSet::Six, {2, 0, 0}},  {Hoko::back, HokoSet::Six, {-2, 0, 0}},
        {Hoko::right, HokoSet::Six, {0, 0, -2}},   {Hoko::left, HokoSet::Six, {0, 0, 2}},
        {Hoko::up, HokoSet::Six, {0, 2, 0}},       {Hoko::down, HokoSet::Six, {0, -2, 0}},
        {Hoko::forward, HokoSet::Four, {2, 0, 0}}, {Hoko::right, HokoSet::Four, {0, 0, -2}},
        {Hoko::left, HokoSet::Four, {0, 0, 2}},    {Hoko::up, HokoSet::Four, {0, 0, 2}},  // four-way: left
        {Hoko::down, HokoSet::Four, {0, 0, 2}},    {Hoko(9), HokoSet::Four, {0, 0, 2}},
        {Hoko(9), HokoSet::Six, {0, 0, 0}},  // not a direction: no motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.dir)) + (c.set == HokoSet::Six ? " of six" : " of four"));
        // Only the returned offset is checked, with a small tolerance because turning the axis by
        // 90 degrees leaves rounding errors.
        glm::vec3 got = SetMoveValue(*b, c.dir, 2.f, c.set);
        EXPECT_NEAR(glm::distance(got, c.offset), 0.f, 1e-5f);
    }
}

TEST_F(ButtonOshiTest, AWidgetGoneMidPushRecordsNothingAndItsButtonComesBack) {
    SceneObject* button = room->find("panel/b1");
    button->transform().setLocalPosition({0.f, 1.f, 0.f});
    SceneObject* lock = LockObject(2);
    Make("Oshi4", lock, {1, 2});
    w.sendMessage(lock, "MoveEnd");
    w.sendMessage(lock, "OnButton1");
    w.frames(2);
    // The motion belongs to the PropMotions service of the world and not to the widget, so the
    // button still travels home after its lock is gone.
    w.destroy(lock);
    w.frames(kPushFrames);
    EXPECT_EQ(button->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_FALSE(w.service<PropMotions>().Moving(button));

    // Back straight away while the first push still runs: the new push starts from rest.
    SceneObject* lock2 = LockObject(2, "Lock2");
    Make("Oshi4", lock2, {1, 2});
    w.sendMessage(lock2, "MoveEnd");
    w.sendMessage(lock2, "OnButton1");
    w.frames(2);
    w.destroy(lock2);
    // Three frames into the push the button is still away from its rest position when the third
    // lock takes it over.
    w.frames(1);
    SceneObject* lock3 = LockObject(2, "Lock3");
    ShikakeEntryLock* third = Make("Oshi4", lock3, {1, 2});
    w.sendMessage(lock3, "MoveEnd");
    w.sendMessage(lock3, "OnButton1");
    w.frames(kPushFrames);
    // Had the new push taken the button's current place as its rest, the button would end up
    // displaced. It must return to the height of 1 set at the start.
    EXPECT_EQ(button->transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));
    // Only the third lock's own press counts; the code of the abandoned push does not reach it.
    EXPECT_EQ(third->InputAngo(), (std::vector<int>{1, 0}));
    EXPECT_EQ(third->InputAngo().size(), 2u);
}

TEST_F(ButtonOshiTest, SixPressWindow) {
    struct Case {
        const char* name;
        std::vector<int> answer;
        std::vector<int> presses;
        std::array<int, 6> window;
        bool opens;
    };
    // The window keeps the last six presses and lets older ones fall out, so 6, 6, 2, 1, 2, 3, 4,
    // 5, 6 ends as 1 to 6 and opens. New codes come in at the end: five presses leave a 0 in
    // front. An answer of five entries stays shut although the last five presses match it.
    const Case cases[] = {
        {"exactly the answer", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, true},
        {"earlier presses do not matter",
         {1, 2, 3, 4, 5, 6},
         {6, 6, 2, 1, 2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         true},
        {"five presses", {1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6}, false},
        {"wrong last press", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 5}, {1, 2, 3, 4, 5, 5}, false},
        {"answer of five entries never opens",
         {2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         false},
        {"answer of seven entries never opens",
         {1, 2, 3, 4, 5, 6, 1},
         {1, 2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes().clear();
        // No lamps are made for this lock; its progress is read through Window instead.
        SceneObject* lock = LockObject(0, "Six" + std::to_string(n++));
        auto* widget = Attach<UnitShikakeButtonOshi6>(lock, [&](UnitShikakeButtonOshi6& x) {
            x.m_ButtonPass[0] = paths[0];
            x.m_ButtonPass[1] = paths[1];
            x.m_ButtonPass[2] = paths[2];
            x.m_ButtonPass[3] = paths[3];
            x.m_ButtonPass[4] = paths[4];
            x.m_ButtonPass[5] = paths[5];
            x.m_Answer = c.answer;
        });
        w.sendMessage(lock, "MoveEnd");
        for (int p : c.presses) {
            w.sendMessage(lock, "OnButton" + std::to_string(p));
            w.frames(kPushFrames);
        }
        // The window has to be read before OK, because a wrong OK sets it back to zeros.
        EXPECT_EQ(widget->Window(), c.window);
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_EQ(widget->Window(), (std::array<int, 6>{}));  // six new presses needed
        }
        w.destroy(lock);
        w.frames(1);
    }
    // The log is not cleared between cases, so both messages can be checked after the loop. They
    // say m_Ango, while the code sets the field as m_Answer.
    EXPECT_TRUE(engine::Log::contains("m_Ango has 5 entries, 6 expected"));
    EXPECT_TRUE(engine::Log::contains("m_Ango has 7 entries, 6 expected"));
}

TEST_F(ButtonOshiTest, NineButtonsNeedNinePaths) {
    struct Case {
        size_t paths;
        bool opens;
    };
    for (const Case& c : {Case{9, true}, Case{8, false}, Case{10, false}}) {
        SCOPED_TRACE(std::to_string(c.paths) + " paths");
        notes().clear();
        // Log lines stay until they are cleared. Without this, a message from earlier work could
        // be taken for one of this case.
        engine::Log::clear();
        SceneObject* lock = LockObject(2, "Nine" + std::to_string(c.paths));
        std::vector<std::string> list = paths;
        // Cuts the nine paths down to eight, or fills a tenth place with the first button's path.
        list.resize(c.paths, "panel/b1");
        Attach<UnitShikakeButtonOshi9>(lock, [&](UnitShikakeButtonOshi9& x) {
            x.m_ButtonPass = list;
            // Operations count from 0, so OnButton8 followed by OnButton7 enters exactly {9, 8}.
            x.m_Answer = {9, 8};
        });
        EXPECT_EQ(engine::Log::contains("m_ButtonPass has " + std::to_string(c.paths) + " paths, 9 expected"),
                  !c.opens);
        w.sendMessage(lock, "MoveEnd");
        w.sendMessage(lock, "OnButton8");
        w.frames(kPushFrames);
        w.sendMessage(lock,
                      "OnButton7");  // with eight paths the eighth button has no prop and counts at once
        w.frames(kPushFrames);
        w.sendMessage(lock, "OnOKButton");
        // The number of paths decides, not only the entry: with ten paths the first nine are the
        // usual ones and the presses are right, yet the lock stays shut.
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(ButtonOshiTest, AnEmptyAnswerNeverOpens) {
    SceneObject* lock = LockObject(0);
    Make("Oshi4", lock, {});
    // The message is there once the widget is attached, before any press or OK, and names the
    // field m_Kaito.
    EXPECT_TRUE(engine::Log::contains("m_Kaito is empty"));
    w.sendMessage(lock, "MoveEnd");
    w.sendMessage(lock, "OnButton1");
    w.frames(kPushFrames);
    // An empty answer must not count as matched by whatever was entered. OK treats it as wrong and
    // plays the lock sound once.
    w.sendMessage(lock, "OnOKButton");
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
}

}  // namespace
}  // namespace kissa::test
