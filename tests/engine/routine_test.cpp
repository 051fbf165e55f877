// Routines: waits, stop on hide and destroy, start by name.
#include <gtest/gtest.h>

#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {
// Log shared by the Runner bodies and the tests. It outlives each fixture, so SetUp has to empty
// it.
std::vector<std::string> steps;

class Runner : public Component {
    KISSA_COMPONENT(Runner, Component)
public:
    static void bind(Binder<Runner>& b) { b.routine("CoNamed", &Runner::CoNamed); }
    Routine CoWaitZero() {
        steps.push_back("before@" + std::to_string(world().time().frameCount));
        co_await waitSeconds(0);
        steps.push_back("after@" + std::to_string(world().time().frameCount));
    }
    Routine CoSeconds(float s) {
        co_await waitSeconds(s);
        steps.push_back("woke@" + std::to_string(world().time().frameCount));
    }
    Routine CoEndOfFrame() {
        co_await endOfFrame();
        steps.push_back("eof@" + std::to_string(world().time().frameCount));
        co_await endOfFrame();
        steps.push_back("eof@" + std::to_string(world().time().frameCount));
    }
    Routine CoNamed() {
        for (;;) {
            steps.push_back("tick");
            co_await nextFrame();
        }
    }
    Routine CoHideSelf() {
        // The hide comes from inside the running body, so the next line still runs; the routine
        // ends at the co_await.
        gameObject()->setActive(false);
        steps.push_back("still running until the wait");
        co_await nextFrame();
        steps.push_back("never");
    }
};
KISSA_REGISTER(Runner)

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        steps.clear();
        obj = w.createObject("runner");
        r = obj->addComponent<Runner>();
        // Brings frameCount to 1 and the clock to 1/60 s; the frame numbers the tests expect count
        // on from here.
        w.frames(1);
    }
    World w;
    SceneObject* obj;
    Runner* r;
};
}  // namespace

TEST_F(RoutineTest, WaitZeroResumesNextFrame) {
    r->startRoutine(r->CoWaitZero());
    // startRoutine runs the body at once up to its first wait, so this entry needs no frame. A
    // zero wait still gives up the rest of frame 1.
    EXPECT_EQ(steps, (std::vector<std::string>{"before@1"}));
    w.frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before@1", "after@2"}));
}

TEST_F(RoutineTest, WaitSecondsOnTheVirtualClock) {
    r->startRoutine(r->CoSeconds(1.0f));  // at t = 1/60
    // The wait is due at 1/60 + 1 = 61/60 s. This stops at 60/60, one frame short, and frame 61
    // wakes it.
    w.advance(59.0 / 60.0);
    EXPECT_TRUE(steps.empty());
    w.frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"woke@61"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
    r->startRoutine(r->CoEndOfFrame());
    // The second wait is requested while frame 2 is ending and must not be met by that same end,
    // hence eof@3.
    w.frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"eof@2", "eof@3"}));
}

TEST_F(RoutineTest, StoppedWhenHiddenAndNeverResumed) {
    r->startRoutine(r->CoSeconds(0.1f));
    obj->setActive(false);
    w.advance(0.5);
    obj->setActive(true);
    w.advance(0.5);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedWhenParentHidden) {
    SceneObject* parent = w.createObject("parent");
    obj->setParent(parent);
    r->startRoutine(r->CoSeconds(0.1f));
    // No frame passes between hide and show, so the stop must happen during setActive, not in a
    // later per-frame check.
    parent->setActive(false);
    parent->setActive(true);
    w.advance(0.5);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, StoppedWhenDestroyed) {
    r->startRoutine(r->CoSeconds(0.1f));
    w.destroy(obj);
    w.advance(0.5);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, HidingItsOwnObjectEndsTheRoutineAtItsNextWait) {
    r->startRoutine(r->CoHideSelf());
    w.frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"still running until the wait"}));
}

TEST_F(RoutineTest, StartAndStopByName) {
    EXPECT_TRUE(r->startRoutine(std::string_view("CoNamed")));
    // One tick comes from the start itself and two from these frames; the two frames after the
    // stop add none.
    w.frames(2);
    r->stopRoutine("CoNamed");
    w.frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_FALSE(r->startRoutine(std::string_view("CoMissing")));
}

TEST_F(RoutineTest, NotStartedOnInactiveObject) {
    obj->setActive(false);
    // Calling CoWaitZero() only creates the routine. Its first statement logs, so an empty log
    // proves the body never began.
    r->startRoutine(r->CoWaitZero());
    EXPECT_TRUE(steps.empty());
}
