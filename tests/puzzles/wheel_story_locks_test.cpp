// The story's shape, height and number locks in the built-in content: the konpeito windows
// on 130, the playing cards on 721, the oven knobs on 765 and the tablet PIN on 811, on the
// built-in room, woken by their screen's arrival and tapped through hit-testing with the
// answers their clues give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "tests/puzzles/wheels_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

using WheelStoryLocksTest = StoryRoomTest;

TEST_F(WheelStoryLocksTest, TheLocksOpenWithTheirCluesAnswers) {
    struct Case {
        int screen;
        int hintEvent;  // -1: no gate
        int event;
        int next;
        std::string lock;
        std::vector<int> taps;  // per button, in button order
    };
    const Case cases[] = {
        {130, 4, 5, 131, "UnitShikakeZukei4", {1, 3, 0, 2}},           // pink, green, white, yellow
        {721, -1, 32, 722, "UnitShikakeZukei2x2", {0, 2, 1, 3}},       // spade, diamond, heart, club
        {765, 41, 42, 766, "UnitShikakeTakasaObj5", {0, 2, 4, 3, 1}},  // the cups' skyline
        {811, 52, 53, 810, "UnitShikakeSuji4", {3, 8, 1, 5}},          // the spiral ball
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        notes().clear();
        const std::string grp = c.lock + "/GrpButtonObj/";
        SceneObject* screen = ArriveAtLock(c.screen, grp + "Button1");
        ASSERT_NE(screen, nullptr);

        auto enter = [&] {
            for (size_t b = 0; b < c.taps.size(); ++b)
                for (int t = 0; t < c.taps[b]; ++t)
                    EXPECT_TRUE(Tap(screen, grp + "Button" + std::to_string(b + 1)));
            w.advance(0.3);
        };
        if (c.hintEvent >= 0) {
            enter();  // the clue not seen yet: the right answer gives the lock sound
            EXPECT_TRUE(Tap(screen, grp + "OKButton"));
            EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
            EXPECT_FALSE(AC::eventInfo[size_t(c.event)]);
            AC::eventInfo[size_t(c.hintEvent)] = true;
        } else {
            enter();
        }
        EXPECT_TRUE(Tap(screen, grp + "OKButton"));
        ExpectOpensAndLeave(screen, c.event, c.next);
    }
    // What the solved locks show.
    EXPECT_EQ(kissa_test::InputOf("shikakeZukei4Pass"), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(kissa_test::InputOf("shikakeSuji4Pass"), (std::vector<int>{3, 8, 1, 5}));
    std::string knobs;
    for (int i = 1; i <= 5; ++i)
        knobs += " " + Fixed3(room->find("Cafe2F/cafe2f_oven_switch/cafe2f_oven_switch" + std::to_string(i))
                                  ->transform()
                                  .localPosition()
                                  .y);
    EXPECT_EQ(knobs, " 0.000 0.024 0.048 0.036 0.012");
}

TEST_F(WheelStoryLocksTest, TheWindowsAndThePinShowWhatWasLeftOnTheNextVisit) {
    kissa_test::SetIn("shikakeZukei4Pass", {1, 3, 0, 2});
    kissa_test::SetIn("shikakeSuji4Pass", {3, 8, 0, 0});
    SceneObject* lid = Visit(130);
    EXPECT_EQ(SpriteAt(lid, "UnitShikakeZukei4/GrpZukei/Image1"), "Shikake/Zukei/konpeito_pink");
    EXPECT_EQ(SpriteAt(lid, "UnitShikakeZukei4/GrpZukei/Image2"), "Shikake/Zukei/konpeito_green");
    EXPECT_EQ(SpriteAt(lid, "UnitShikakeZukei4/GrpZukei/Image3"), "Shikake/Zukei/konpeito_white");
    EXPECT_EQ(SpriteAt(lid, "UnitShikakeZukei4/GrpZukei/Image4"), "Shikake/Zukei/konpeito_yellow");
    w.destroy(lid);
    w.frames(1);
    SceneObject* pad = Visit(811);
    std::string pin;
    for (int i = 1; i <= 4; ++i) pin += TextAt(pad, "UnitShikakeSuji4/GrpTextObj/Text" + std::to_string(i));
    EXPECT_EQ(pin, "3800");
}

}  // namespace
}  // namespace kissa::test
