// Press-order locks: entry and lit buttons per member, the repeat and overflow rules, the
// wrong answer's clear, the busy push, the gate, and what each member leaves on the room.
#include "puzzles/junban_oshi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/render/shape_renderer.h"
#include "puzzles/frame/content_checks.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

constexpr int kPushFrames = 7;  // a push (0.1 s) is over after this many frames
// Lit compares these as exact floats after toFloat, so the two colours must differ from each
// other. A renderer left in neither colour shows up as "?".
constexpr engine::Color32 kLit{255, 215, 60, 255};
constexpr engine::Color32 kDark{190, 30, 30, 255};

class JunbanOshiTest : public PuzzleTest {
protected:
    // Ten buttons exist whatever the member under test needs. Number i sits at paths[i - 1] with x
    // = 0.1 * i, so button 2 rests at 0.2. The renderer is there for Lit to read a colour from.
    void SetUp() override {
        PuzzleTest::SetUp();
        for (int i = 1; i <= 10; ++i) {
            paths.push_back("drawer/ladybug" + std::to_string(i));
            Prop(paths.back(), glm::vec3(0.1f * float(i), 0.f, 0.f))->addComponent<engine::ShapeRenderer>();
        }
    }

    // Builds a lock of the given member over the shared buttons. All ten paths are handed over
    // even to a member with fewer buttons, and opening the lock sets event 87.
    ShikakeJunbanOshi* Make(int member, const std::vector<int>& answer, SceneObject* lock = nullptr,
                            const std::function<void(ShikakeJunbanOshi&)>& more = {}) {
        if (!lock) lock = LockObject(0);
        // Holds references to the arguments of Make, so it is valid only until Make returns. The
        // caller's own settings run last and can override the common ones.
        auto set = [&](ShikakeJunbanOshi& c) {
            c.m_ButtonPass = paths;
            c.m_Answer = answer;
            c.m_OnColor = kLit;
            c.m_OffColor = kDark;
            c.m_EventNo = 87;
            if (more) more(c);
        };
        switch (member) {
            case 5:
                return Attach<UnitShikakeJunbanOshi5>(lock, set);
            case 6:
                return Attach<UnitShikakeJunbanOshi6>(lock, set);
            case 8:
                return Attach<UnitShikakeJunbanOshi8>(lock, set);
            case 9:
                return Attach<UnitShikakeJunbanOshi9>(lock, set);
            // Any number not listed above also builds the ten-button member, so a mistyped member
            // does not fail here.
            default:
                return Attach<UnitShikakeJunbanOshi10>(lock, set);
        }
    }
    // Numbers count from 1, as in the message name "OnButton2". With wait false no frame runs, so
    // a following press meets a push that is still under way.
    void Press(ShikakeJunbanOshi* lock, int number, bool wait = true) {
        w.sendMessage(lock->gameObject(), "OnButton" + std::to_string(number));
        if (wait) w.frames(kPushFrames);
    }
    // "1" per lit button, "0" per dark one, "?" otherwise, for the first n buttons.
    std::string Lit(size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            // Index i is button i + 1. The colour is read from the room's object, not from the
            // lock, so this still works after the lock is destroyed.
            const glm::vec4 c =
                room->find(paths[i])->getComponent<engine::Renderer>()->sharedMaterial().color();
            s += c == kLit.toFloat() ? "1" : c == kDark.toFloat() ? "0" : "?";
        }
        return s;
    }

    std::vector<std::string> paths;
};

// Each row checks three things that can drift apart: the entry, the lit buttons and the number of
// accepted taps. In the overwrite row the two slots go [1,0], [1,2], [1,3], [1,2]: button 2 is lit
// at the fourth press, yet it counts because it is no longer in the entry.
TEST_F(JunbanOshiTest, PressesFillTheEntryAndLightTheButtons) {
    struct Case {
        const char* what;
        int member;
        std::vector<int> answer;
        std::vector<int> presses;
        std::vector<int> entry;
        const char* lit;
        int sounds;
    };
    const Case cases[] = {
        {"in order", 5, {2, 4, 1, 5, 3}, {2, 4, 1}, {2, 4, 1, 0, 0}, "11010", 3},
        {"a lit button is ignored", 5, {2, 4, 1, 5, 3}, {2, 2, 4, 2}, {2, 4, 0, 0, 0}, "01010", 2},
        {"all lit: taps do nothing", 5, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 3}, {5, 4, 3, 2, 1}, "11111", 5},
        // A short answer: the last slot is overwritten, the overwritten button stays lit and
        // may be pressed again.
        {"full short entry overwrites its last slot", 6, {1, 2}, {1, 2, 3, 2}, {1, 2}, "111000", 4},
        {"fixed entry of eight", 8, {3, 1}, {3, 1, 5}, {3, 1, 5, 0, 0, 0, 0, 0}, "10101000", 3},
        {"9 of 10", 9, {1}, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, "111111111", 9},
        {"no motion: all count", 10, {1}, {10, 1, 2}, {10, 1, 2, 0, 0, 0, 0, 0, 0, 0}, "1100000001", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound count below is per row, so notes of the row before must go first.
        notes().clear();
        ShikakeJunbanOshi* lock = Make(c.member, c.answer);
        // The previous row may have left buttons lit, so this also proves that creation repaints
        // them.
        EXPECT_EQ(Lit(size_t(c.member)), std::string(size_t(c.member), '0'));  // dark when created
        // Member 10 gets its presses with no frame between them. Had it a push to wait for, the
        // second and third would be dropped and the entry would stay at 10.
        for (int p : c.presses) Press(lock, p, c.member != 10);
        // Vector equality covers the length too: member 6 has as many slots as its answer, while
        // member 8 keeps eight for an answer of two.
        EXPECT_EQ(lock->InputAngo(), c.entry);
        EXPECT_EQ(Lit(std::string(c.lit).size()), c.lit);
        // A sound stands for an accepted press. Presses 2, 2, 4, 2 give two sounds, since both
        // repeats of 2 are silent.
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), c.sounds);
        // The lock goes and a frame runs before the next row builds another lock over the same ten
        // buttons.
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

// Both presses arrive before any frame runs, so the second meets a busy lock. Button 4 is a valid
// next press, which leaves the push as the reason for its loss.
TEST_F(JunbanOshiTest, ATapDuringThePushIsDropped) {
    ShikakeJunbanOshi* lock = Make(5, {2, 4, 1, 5, 3});
    Press(lock, 2, false);
    Press(lock, 4, false);
    EXPECT_TRUE(lock->Busy());
    EXPECT_EQ(lock->InputAngo(), (std::vector<int>{2, 0, 0, 0, 0}));  // recorded at once, before the motion
    EXPECT_EQ(Lit(5), "01000");
    w.frames(kPushFrames);
    EXPECT_FALSE(lock->Busy());
    // Still one sound after the push has ended: the second tap was dropped, not queued for later.
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    // The comparison has no tolerance, so the end of the push must put back the exact resting
    // position. A small leftover per push would add up over many presses.
    EXPECT_EQ(room->find(paths[1])->transform().localPosition(), glm::vec3(0.2f, 0.f, 0.f));  // back at rest
}

// OK arrives in the middle of a push here. Unlike a tap, it is not dropped, and the clear has to
// hold against the motion that is still running.
TEST_F(JunbanOshiTest, AWrongAnswerUnlightsEverythingAndStartsOver) {
    ShikakeJunbanOshi* lock = Make(5, {2, 4, 1, 5, 3});
    Press(lock, 2);
    Press(lock, 4, false);  // still moving when OK comes
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(Lit(5), "00000");
    EXPECT_EQ(lock->InputAngo(), (std::vector<int>(5, 0)));
    // The index must go back together with the slots. Otherwise the next press would land in the
    // third slot instead of the first.
    EXPECT_EQ(lock->InputAngoIndex(), 0);
    w.frames(kPushFrames);
    EXPECT_EQ(Lit(5), "00000");  // the motion's end relights nothing
    // Button 4 was in the entry before the clear. Its acceptance now shows that the repeat rule
    // starts afresh as well.
    Press(lock, 4);
    EXPECT_EQ(lock->InputAngo(), (std::vector<int>{4, 0, 0, 0, 0}));

    // Nothing pressed never matches an answer of button numbers.
    notes().clear();
    lock->ClearColor();
    Send(lock->gameObject(), "OnOKButton");
    // The notes were emptied above, so this 1 is the second refusal alone.
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 0);
}

TEST_F(JunbanOshiTest, TheRightOrderOpensAndLeavesTheButtonsLit) {
    ShikakeJunbanOshi* lock = Make(5, {2, 4, 1, 5, 3}, nullptr, [](ShikakeJunbanOshi& c) {
        // The cast holds because Make is called with member 5. The item settings are reached
        // through that type, the screen settings through the base.
        auto& m = static_cast<UnitShikakeJunbanOshi5&>(c);
        m.m_OnDeleteItem = true;
        m.m_DeleteItemNo = 7;
        c.m_OnMoveScreenAfterUnlock = true;
        c.m_MoveScreenNo = 628;
    });
    Send(lock->gameObject(), "MoveEnd");
    for (int p : {2, 4, 1, 5, 3}) Press(lock, p);
    // Dropping the tap sounds leaves just what opening itself causes, so the list below can be
    // compared whole and in order.
    notes().clear();
    Send(lock->gameObject(), "OnOKButton");
    // The unlock image comes first, then the item, then the wall's button. The move to screen 628
    // is absent because it comes later.
    EXPECT_EQ(noteTexts(),
              (std::vector<std::string>{"UIController.UnlockLockImage()", "ItemController.DeleteItem(7)",
                                        "PanelWall.UnDispMoveButton()"}));
    EXPECT_TRUE(AC::eventInfo[87]);
    EXPECT_FALSE(GroupShown(lock->gameObject()));
    // Opening keeps colours and entry, where a wrong answer would reset both.
    EXPECT_EQ(Lit(5), "11111");
    EXPECT_EQ(lock->InputAngo(), (std::vector<int>{2, 4, 1, 5, 3}));
    // The screen move is delayed. Advancing 1.05 s is enough for it to have been sent, and sent
    // once.
    w.advance(1.05);
    EXPECT_EQ(countNotes("PanelWall.OnScreenButton(628)"), 1);
}

// Slots past the end of the answer are not compared: answer 3, 1 opens with 3, 1, 5, 7 entered.
// The reverse does not hold, as an answer longer than the slots is refused outright.
TEST_F(JunbanOshiTest, LongerMembersCompareOnlyTheAnswersLength) {
    struct Case {
        int member;
        std::vector<int> answer;
        std::vector<int> presses;
        bool opens;
    };
    const Case cases[] = {
        {8, {3, 1}, {3, 1, 5, 7}, true},
        {8, {3, 1}, {1, 3}, false},
        {10, {10, 9, 8}, {10, 9, 8, 1, 2}, true},
        // Nine buttons fill nine slots; a tenth answer entry matches only as 0.
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        // More entries than slots: never, and no read beyond the entry.
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c.member << " answer size " << c.answer.size());
        // The event flags are static and outlive a lock. Without this reset, event 87 from an
        // opened row would make a refused row look open.
        AC::eventInfo.fill(false);
        ShikakeJunbanOshi* lock = Make(c.member, c.answer);
        for (int p : c.presses) Press(lock, p, c.member != 10);
        Send(lock->gameObject(), "OnOKButton");
        EXPECT_EQ(AC::eventInfo[87], c.opens);
        w.destroy(lock->gameObject());
        w.frames(1);
    }
}

// m_OnHint makes the lock depend on event 81. The right order is entered both times, so the event
// is the one thing that differs.
TEST_F(JunbanOshiTest, TheGateNeedsItsEvent) {
    ShikakeJunbanOshi* lock = Make(5, {3, 1}, nullptr, [](ShikakeJunbanOshi& c) {
        c.m_OnHint = true;
        c.m_HintNo = {81};
    });
    Press(lock, 3);
    Press(lock, 1);
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_FALSE(AC::eventInfo[87]);
    EXPECT_EQ(Lit(5), "00000");  // a closed gate clears as a wrong answer does
    AC::eventInfo[81] = true;
    // The refusal emptied the entry, so setting the event is not enough and the order has to be
    // pressed again.
    Press(lock, 3);
    Press(lock, 1);
    Send(lock->gameObject(), "OnOKButton");
    EXPECT_TRUE(AC::eventInfo[87]);
}

// The buttons belong to the room and outlast the lock, so their colours after the lock is gone
// depend on which member it was.
TEST_F(JunbanOshiTest, WhatTheButtonsShowAfterTheScreen) {
    // Member 5 leaves them lit; the next creation paints them dark.
    ShikakeJunbanOshi* five = Make(5, {1, 2, 3, 4, 5});
    Press(five, 1);
    Press(five, 2);
    // Destroyed with two of five presses made. The new lock below must not inherit them.
    w.destroy(five->gameObject());
    w.frames(1);
    EXPECT_EQ(Lit(5), "11000");
    five = Make(5, {1, 2, 3, 4, 5});
    EXPECT_EQ(Lit(5), "00000");
    EXPECT_EQ(five->InputAngo(), (std::vector<int>(5, 0)));
    w.destroy(five->gameObject());
    w.frames(1);

    // Member 6 paints them dark when it goes, solved or not.
    ShikakeJunbanOshi* six = Make(6, {1, 2});
    Press(six, 1);
    Press(six, 2);
    Send(six->gameObject(), "OnOKButton");
    // This has to stop the test on failure: a refused answer would darken the buttons by itself,
    // and the last check would then say nothing about destruction.
    ASSERT_TRUE(AC::eventInfo[87]);
    EXPECT_EQ(Lit(6), "110000");
    w.destroy(six->gameObject());
    w.frames(1);
    EXPECT_EQ(Lit(6), "000000");
}

// These checks read the JSON settings without building a lock. The m_Kaito key holds the answer
// that Make sets as m_Answer.
TEST_F(JunbanOshiTest, ContentFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Several rows mirror the running rules. Member 9's tenth entry of 1 is reported because nine
    // buttons cannot fill that slot, the same answer that fails to open in the length test.
    const Case cases[] = {
        {R"({"type": "UnitShikakeJunbanOshi5", "m_ButtonPass": ["a", "b", "c", "d"], "m_Kaito": [1]})",
         "m_ButtonPass has 4 paths, 5 needed"},
        {R"({"type": "UnitShikakeJunbanOshi5", "m_ButtonPass": ["a", "b", "c", "d", "e"], "m_Kaito": []})",
         "m_Kaito is empty"},
        {R"({"type": "UnitShikakeJunbanOshi8", "m_Kaito": [1, 2, 3, 4, 5, 6, 7, 8, 0]})",
         "more than the 8 slots"},
        {R"({"type": "UnitShikakeJunbanOshi5", "m_Kaito": [1, 1, 2, 3, 4]})",
         "a button already in the answer"},
        {R"({"type": "UnitShikakeJunbanOshi6", "m_Kaito": [0, 2]})", "after an empty slot"},
        {R"({"type": "UnitShikakeJunbanOshi6", "m_Kaito": [7]})", "outside the buttons 1 to 6"},
        {R"({"type": "UnitShikakeJunbanOshi9", "m_Kaito": [1, 2, 3, 4, 5, 6, 7, 8, 9, 1]})",
         "that slot stays 0"},
        {R"({"type": "UnitShikakeJunbanOshi5", "m_Kaito": [1], "OsuHoko": 4})",
         "not a push direction (0 to 3)"},
        {R"({"type": "UnitShikakeJunbanOshi5", "m_Kaito": [1], "m_DeleteItemNo": 40})", "m_DeleteItemNo 40"},
        {R"({"type": "UnitShikakeJunbanOshi10", "m_Kaito": [1], "m_HintNo": 150, "m_OnHint": true})",
         "m_HintNo 150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string all;
        // Rows may leave out other settings and so cause further faults. All are joined and
        // searched for the expected text, so extra ones do not fail the row.
        for (const std::string& f : ShikakeComponentFaults(engine::Json::parse(c.json), {})) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
    // The story's lock is clean.
    EXPECT_TRUE(ShikakeComponentFaults(engine::Json::parse(R"({"type": "UnitShikakeJunbanOshi5",
        "m_ButtonPass": ["a", "b", "c", "d", "e"], "m_Kaito": [2, 4, 1, 5, 3], "m_EventNo": 87,
        "m_OnHint": true, "m_HintNo": 81})"),
                                       {})
                    .empty());
}

}  // namespace
}  // namespace kissa::test
