// The game's locks of these kinds in the built-in content: the three-button box on 415 and
// the gate's arrow panel on 705, on the built-in room, woken by their screen's arrival and
// tapped through hit-testing with the answers their clues give.
#include <gtest/gtest.h>

#include "core/state/application_controller.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "tests/puzzles/shikake_test_support.h"

namespace kissa::test {
namespace {

using AC = ApplicationController;
using engine::SceneObject;

using StoryLocksTest = StoryRoomTest;

TEST_F(StoryLocksTest, TheLocksOpenWithTheirCluesAnswers) {
    struct Case {
        int screen;
        int hintEvent;
        int event;
        int next;
        std::string lock;
        std::vector<std::string> taps;
        std::vector<std::string> wrong;
    };
    const Case cases[] = {
        {415,
         37,
         38,
         416,
         "UnitShikakeButtonOshi3",
         {"ButtonLarge", "ButtonSmall", "ButtonMedium", "ButtonSmall", "ButtonLarge"},  // the mugs L S M S L
         {"ButtonLarge", "ButtonMedium", "ButtonSmall", "ButtonSmall", "ButtonLarge"}},
        {705,
         22,
         23,
         706,
         "UnitShikakeButtonOshiLRUD",
         {"LeftButton", "UpButton", "UpButton", "RightButton", "DownButton"},  // the painted arrows
         {"LeftButton", "UpButton", "RightButton", "UpButton", "DownButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        notes().clear();
        AC::eventInfo[size_t(c.hintEvent)] = true;
        const std::string grp = c.lock + "/GrpButtonObj/";
        SceneObject* screen = ArriveAtLock(c.screen, grp + c.taps[0]);
        ASSERT_NE(screen, nullptr);

        auto enter = [&](const std::vector<std::string>& taps) {
            for (const std::string& t : taps) {
                EXPECT_TRUE(Tap(screen, grp + t)) << t;
                w.advance(0.12);
            }
            EXPECT_TRUE(Tap(screen, grp + "OKButton"));
        };
        enter(c.wrong);
        EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
        EXPECT_FALSE(AC::eventInfo[size_t(c.event)]);
        enter(c.taps);
        EXPECT_EQ(countNotes("AudioMixerController.PlayButtonTapSound"), 10);
        ExpectOpensAndLeave(screen, c.event, c.next);
    }
}

TEST_F(StoryLocksTest, TheGateWaitsForTheClue) {
    SceneObject* screen = Visit(705);
    ASSERT_NE(screen, nullptr);
    w.advance(1.0);
    const std::string grp = "UnitShikakeButtonOshiLRUD/GrpButtonObj/";
    for (const char* t : {"LeftButton", "UpButton", "UpButton", "RightButton", "DownButton"}) {
        EXPECT_TRUE(Tap(screen, grp + t));
        w.advance(0.12);
    }
    EXPECT_TRUE(Tap(screen, grp + "OKButton"));  // event 22 (the niche seen) is not set
    EXPECT_EQ(countNotes("AudioMixerController.PlayLockKeySound"), 1);
    EXPECT_FALSE(AC::eventInfo[23]);
}

}  // namespace
}  // namespace kissa::test
