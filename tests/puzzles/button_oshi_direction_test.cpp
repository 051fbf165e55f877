// Direction-sequence locks: the codes each arrow enters, the overflow of a seven-code entry,
// one push direction for every arrow, and the busy time.
#include <gtest/gtest.h>

#include "puzzles/button_oshi.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using engine::SceneObject;

// Long enough for one push to end, so that presses sent through Press do not fall into the busy
// time of the one before.
constexpr int kPushFrames = 7;

class DirectionTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        for (const char* b : {"left", "right", "up", "down"}) Prop(std::string("gate/btn_") + b);
    }
    // The path order follows the codes: index 0 is left and enters 1, index 1 is right and enters
    // 2.
    UnitShikakeButtonOshiLR* MakeLR(SceneObject* lock, std::vector<int> answer) {
        return Attach<UnitShikakeButtonOshiLR>(lock, [&](UnitShikakeButtonOshiLR& c) {
            c.m_ButtonPass[0] = "gate/btn_left";
            c.m_ButtonPass[1] = "gate/btn_right";
            c.m_Answer = answer;
            c.m_GuideColorOn = kOn;
            c.m_GuideColorOff = kOff;
        });
    }
    // Codes are again the path index plus one: left 1, right 2, up 3, down 4. Swapping two paths
    // would move the wrong prop without changing the entry.
    UnitShikakeButtonOshiLRUD* MakeLRUD(SceneObject* lock, std::vector<int> answer) {
        return Attach<UnitShikakeButtonOshiLRUD>(lock, [&](UnitShikakeButtonOshiLRUD& c) {
            c.m_ButtonPass[0] = "gate/btn_left";
            c.m_ButtonPass[1] = "gate/btn_right";
            c.m_ButtonPass[2] = "gate/btn_up";
            c.m_ButtonPass[3] = "gate/btn_down";
            c.m_Answer = answer;
            c.m_GuideColorOn = kOn;
            c.m_GuideColorOff = kOff;
        });
    }
    void Press(SceneObject* lock, const std::string& op) {
        w.sendMessage(lock, op);
        w.frames(kPushFrames);
    }
};

TEST_F(DirectionTest, ArrowsEnterTheirCodes) {
    struct Case {
        bool lrud;
        std::vector<int> answer;
        std::vector<std::string> ops;
        std::vector<int> entry;
        std::string lamps;
        bool opens;
    };
    const std::string L = "OnLeftButton", R = "OnRightButton", U = "OnUpButton", D = "OnDownButton";
    // A press on a full entry clears it and becomes the first code of a new one: after seven codes
    // an eighth press, right, leaves {2, 0, 0, 0, 0, 0, 0} and one lamp. Unused places stay 0, and
    // the lamps count codes entered, right or wrong.
    const Case cases[] = {
        {false, {1, 2, 2, 1, 2, 1, 1}, {L, R, R, L, R, L, L}, {1, 2, 2, 1, 2, 1, 1}, "1111111", true},
        {false, {1, 2, 2, 1, 2, 1, 1}, {L, R, R, L, R, L, L, R}, {2, 0, 0, 0, 0, 0, 0}, "1000000", false},
        {false, {2, 1}, {L, R}, {1, 2}, "11", false},
        {true, {1, 3, 3, 2, 4}, {L, U, U, R, D}, {1, 3, 3, 2, 4}, "11111", true},
        {true, {1, 3, 3, 2, 4}, {D, U}, {4, 3, 0, 0, 0}, "11000", false},
        {true, {4, 3, 2, 1}, {L, R, U, D}, {1, 2, 3, 4}, "1111", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n));
        notes().clear();
        SceneObject* lock = LockObject(int(c.answer.size()), "Lock" + std::to_string(n++));
        // The casts give both branches the common base type, which the conditional operator needs
        // because the two widget classes are unrelated pointers to it.
        ShikakeEntryLock* widget = c.lrud ? static_cast<ShikakeEntryLock*>(MakeLRUD(lock, c.answer))
                                          : static_cast<ShikakeEntryLock*>(MakeLR(lock, c.answer));
        w.sendMessage(lock, "MoveEnd");
        for (const std::string& op : c.ops) Press(lock, op);
        EXPECT_EQ(widget->InputAngo(), c.entry);
        EXPECT_EQ(Lamps(lock, int(c.answer.size())), c.lamps);
        w.sendMessage(lock, "OnOKButton");
        EXPECT_EQ(countNotes("UIController.UnlockLockImage"), c.opens ? 1 : 0);
        w.destroy(lock);
        w.frames(1);
    }
}

TEST_F(DirectionTest, EveryArrowIsPushedAlongTheSameDirection) {
    SceneObject* lock = LockObject(4);
    UnitShikakeButtonOshiLRUD* widget = MakeLRUD(lock, {1, 2, 3, 4});
    // Direction and distance are changed after the widget was attached and still take effect, so
    // they are read when a press comes.
    widget->OsuHoko = Hoko::back;
    widget->m_MoveValue = 0.5f;
    w.sendMessage(lock, "MoveEnd");
    for (const char* b : {"left", "right", "up", "down"}) {
        SCOPED_TRACE(b);
        SceneObject* button = room->find(std::string("gate/btn_") + b);
        // Builds the message from the prop name: "left" gives "OnLeftButton".
        w.sendMessage(lock, std::string("On") + char(std::toupper(b[0])) + (b + 1) + "Button");
        // The props are not rotated, so back is -Z for all four. The offset is there as soon as
        // the message returns, before a frame has run.
        EXPECT_EQ(button->transform().localPosition(), glm::vec3(0.f, 0.f, -0.5f));
        w.frames(kPushFrames);
        EXPECT_EQ(button->transform().localPosition(), glm::vec3(0.f));
    }
    EXPECT_EQ(widget->InputAngo(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DirectionTest, OnlyTheFirstOfTwoQuickTapsCounts) {
    SceneObject* lock = LockObject(2);
    UnitShikakeButtonOshiLR* widget = MakeLR(lock, {1, 2});
    w.sendMessage(lock, "MoveEnd");
    w.sendMessage(lock, "OnLeftButton");
    // Two frames are fewer than the push needs, so the right tap comes while the left button is
    // still moving and is dropped with its sound and its motion.
    w.frames(2);
    w.sendMessage(lock, "OnRightButton");
    w.frames(kPushFrames);
    EXPECT_EQ(widget->InputAngo(), (std::vector<int>{1, 0}));
    EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 1);
    EXPECT_EQ(room->find("gate/btn_right")->transform().localPosition(), glm::vec3(0.f));
}

}  // namespace
}  // namespace kissa::test
