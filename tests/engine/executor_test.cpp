// The main-thread executor: results of workers reach the main thread in the Executor phase,
// held results wait for settle(), and a stopping world joins its workers.
#include "engine/threads/executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Shared by the probe and the result handlers. No worker lambda touches it, which is why it needs
// no lock.
std::vector<std::string> g_steps;

// Marks where in the frame things happen: its update, and a routine of its own each frame.
class ExecutorProbe : public Component {
    KISSA_COMPONENT(ExecutorProbe, Component)
public:
    static void bind(Binder<ExecutorProbe>&) {}
    // Never returns: each pass records one step and suspends until the next frame, so a frame adds
    // exactly one "routine".
    Routine CoEachFrame() {
        for (;;) {
            g_steps.push_back("routine");
            co_await nextFrame();
        }
    }

protected:
    void start() override { startRoutine(CoEachFrame()); }
    void update() override { g_steps.push_back("update"); }
};
KISSA_REGISTER(ExecutorProbe)

class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_steps.clear();
        Log::clear();
        probe = w.createObject("probe")->addComponent<ExecutorProbe>();
        // Lets the probe start and its routine settle into one step a frame; these first steps are
        // then dropped so that tests see only steady frames.
        w.frames(2);
        g_steps.clear();
    }
    World w;
    ExecutorProbe* probe = nullptr;
};

TEST_F(ExecutorTest, AWorkersResultIsHandledOnTheMainThreadBetweenUpdatesAndRoutines) {
    Executor& ex = executor();
    ex.setHoldResults(true);
    const auto mainId = std::this_thread::get_id();
    std::thread::id handledOn;
    // The first lambda runs on a worker and the second gets its return value on the main thread.
    // The handler captures locals by reference, which holds because it runs within this test, in a
    // frame after settle().
    ex.run<std::thread::id>(
        "where", [](std::stop_token) { return std::this_thread::get_id(); },
        [&](std::thread::id workerId) {
            EXPECT_NE(workerId, mainId);
            handledOn = std::this_thread::get_id();
            g_steps.push_back("result");
        });

    // Held: however long the worker has been done, nothing arrives before settle().
    std::this_thread::sleep_for(20ms);
    w.frames(3);
    EXPECT_EQ(ex.pending(), 1u);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "result"), 0);

    // settle() waits for the worker and releases the held result but does not handle it: the steps
    // are cleared afterwards, and "result" still appears in the next frame.
    ASSERT_TRUE(ex.settle(5s));
    g_steps.clear();
    w.frames(1);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"update", "result", "routine"}));
    EXPECT_EQ(handledOn, mainId);
    EXPECT_EQ(ex.running(), 0u);
    EXPECT_EQ(ex.pending(), 0u);
}

TEST_F(ExecutorTest, HeldResultsArriveInTheOrderTheWorkStarted) {
    Executor& ex = executor();
    ex.setHoldResults(true);
    std::vector<std::string> order;
    // Started first but finished last, so the expected order below can only come from the order of
    // starting, not of finishing.
    ex.run<std::string>(
        "slow",
        [](std::stop_token) {
            std::this_thread::sleep_for(60ms);
            return std::string("slow");
        },
        [&](std::string s) { order.push_back(s); });
    ex.run<std::string>(
        "fast", [](std::stop_token) { return std::string("fast"); },
        [&](std::string s) { order.push_back(s); });
    std::thread other(
        [&ex, &order] { ex.post([&order] { order.push_back("posted from another thread"); }); });
    // Joining before the next post fixes the order of the posts. The one from the other thread is
    // held like a worker's result and takes its place after the two pieces of work.
    other.join();
    ex.post([&order] { order.push_back("posted on the main thread"); });

    w.frames(1);  // a post from the main thread is never held
    EXPECT_EQ(order, (std::vector<std::string>{"posted on the main thread"}));
    ASSERT_TRUE(ex.settle(5s));
    w.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"posted on the main thread", "slow", "fast",
                                               "posted from another thread"}));
}

TEST_F(ExecutorTest, GoneOwnersAndFailedWorkGetNoResult) {
    struct Case {
        const char* name;
        bool ownerGone;
        bool throws;
        bool handled;
        const char* logged;
    };
    const Case cases[] = {
        {"owner alive", false, false, true, nullptr},
        {"owner destroyed first", true, false, false, nullptr},
        {"work throws", false, true, false, "executor: work \"work throws\" failed: no network"},
    };
    executor().setHoldResults(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        SceneObject* holder = w.createObject("holder");
        auto* owner = holder->addComponent<ExecutorProbe>();
        bool handled = false;
        // Captured by value below, so the worker reads its own copy.
        const bool throws = c.throws;
        // The last argument ties the result to a component: once that component is gone the
        // handler is not called. The name given here is also the one in the failure message.
        executor().run<int>(
            c.name,
            [throws](std::stop_token) {
                if (throws) throw std::runtime_error("no network");
                return 7;
            },
            [&handled](int v) { handled = v == 7; }, owner);
        if (c.ownerGone) w.destroy(holder);
        // Results are held, so even a worker that finishes at once cannot deliver in this frame,
        // and the owner is surely gone before settle() releases anything.
        w.frames(1);  // destruction ends the frame
        ASSERT_TRUE(executor().settle(5s));
        w.frames(1);
        EXPECT_EQ(handled, c.handled);
        if (c.logged) {
            EXPECT_TRUE(Log::contains(c.logged));
        }
        if (!c.ownerGone) w.destroy(holder);
        w.frames(1);
    }
}

TEST(ExecutorStop, AWorldStoppedWithWorkInFlightJoinsItsWorkers) {
    // Both are written by the worker and read here, so they are atomic, and they live outside the
    // block so that they outlast the worker. handled is plain because only handlers on the main
    // thread would set it.
    std::atomic<bool> sawStop{false}, exited{false};
    bool handled = false;
    {
        World w;
        // The work leaves its loop only when a stop is requested, so this test can end only if the
        // world's destructor asks for one.
        executor().run<int>(
            "endless",
            [&](std::stop_token stop) {
                while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
                sawStop = true;
                exited = true;
                return 1;
            },
            [&](int) { handled = true; });
        w.frames(1);
        // A second one has finished, but its result is still queued when the world goes.
        executor().run<int>(
            "done already", [](std::stop_token) { return 2; }, [&](int) { handled = true; });
        while (executor().running() > 1) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(exited);  // joined: the worker was over before the world's destructor returned
    // Both handlers set the same flag, so this covers the work that was stopped as well as the one
    // that had finished but was never delivered.
    EXPECT_FALSE(handled);
}

TEST(ExecutorStop, WorkAfterStopIsRefused) {
    World w;
    Log::clear();
    // Stops the executor while the world lives on, so the frame below still runs and would deliver
    // anything that had been accepted.
    executor().stop();
    bool ran = false;
    executor().run<int>(
        "late",
        [&](std::stop_token) {
            ran = true;
            return 1;
        },
        [](int) {});
    // A post after the stop is dropped too. It sets the same flag as the work, so one check covers
    // both.
    executor().post([&] { ran = true; });
    w.frames(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(executor().running(), 0u);
    EXPECT_TRUE(Log::contains("executor: stopped; work \"late\" not started"));
}

}  // namespace
}  // namespace engine
