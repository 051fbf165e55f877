// Tweens and sequences against the virtual clock (60 fps fixed steps).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

// Length of one step in seconds, used to work out the time that belongs to frame f.
constexpr double kFrame = 1.0 / 60.0;

// Degrees between two angles, the short way round.
float angleGap(float a, float b) {
    // For 350 and 10 the difference is 340 and the other way round is 20, so the result is 20.
    // Angles are compared this way because a reading near 0 may just as well come back as nearly
    // 360.
    float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

// A quaternion and its negative stand for the same rotation, hence the absolute value. Both must
// have unit length. The margin lets through rotations up to about half a degree apart.
bool sameRotation(const glm::quat& a, const glm::quat& b) {
    return std::fabs(glm::dot(a, b)) > 1.f - 1e-5f;
}

// Gives each test a world whose clock moves only when the test steps it, and a list for recording
// callbacks. That list is separate from the engine's Log, which is cleared first. Tests that loop
// over cases make a local World, so that each case starts with fresh objects and a fresh clock.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    double now() const { return w.time().time; }
    // Records "name@seconds" for the timing tests.
    std::function<void()> mark(const std::string& name) {
        // The stamp is a frame count and not seconds: 0.5 s times 60 is written as 30. Rounding
        // absorbs the small error of summed steps. The callback holds a pointer to the fixture and
        // a copy of the name.
        return [this, name] { log.push_back(name + "@" + std::to_string(int(std::lround(now() * 60)))); };
    }
    // Records the name alone, for tests that care about order and not about time.
    std::function<void()> note(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }

    World w;
    std::vector<std::string> log;
};

TEST_F(TweenTest, EndsExactlyInTheFrameItsDurationIsReached) {
    // Made between frames (as a test does) or inside a frame (as game code does): either way the
    // tween counts from its creation and lands on its end value in the first frame at or after T + 0.8.
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "made inside a frame" : "made between frames");
        World world;
        SceneObject* obj = world.createObject("box");
        obj->transform().setLocalPosition({0.1f, 0.2f, 0.3f});
        const glm::vec3 to(1.3f, -0.7f, 2.9f);
        double madeAt = -1, doneAt = -1;
        int completions = 0;
        // The callback writes to locals of this loop pass by reference, so the tween has to be
        // over before the pass ends. The activeCount check further down confirms that.
        auto start = [&] {
            madeAt = world.time().time;
            tweens().moveLocal(obj, to, 0.8).onComplete([&] {
                doneAt = world.time().time;
                ++completions;
            });
        };
        int hook = 0;
        if (inFrame) {
            world.frames(3);
            hook = world.addPhaseHook(Phase::Update, [&] {
                // The hook runs in every Update phase; madeAt starts at -1 so that the tween is
                // made just once.
                if (madeAt < 0) start();
            });
        } else {
            start();
        }
        // 0.8 s are 48 frames. Made between frames, the tween is one frame short after 47. Made
        // inside a frame, the first of the 48 steps is the one that creates it, so it too has had
        // 47 frames by the end.
        world.frames(inFrame ? 48 : 47);
        EXPECT_EQ(completions, 0);
        EXPECT_NE(obj->transform().localPosition(), to);
        world.frames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(obj->transform().localPosition(), to);  // exactly, not nearly
        EXPECT_NEAR(doneAt - madeAt, 0.8, 1e-9);
        // Extra frames after the end show that onComplete does not fire again and that the manager
        // has let go of the tween.
        world.frames(5);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens().activeCount(), 0u);
        if (hook) world.removePhaseHook(hook);
    }
}

// append starts a child at the current end of the sequence, join at the start of the child
// appended last, and insert at a time counted from the start of the sequence. A child's own delay
// takes up room in the timeline, so C is placed at 0.75 and begins to move at 1.0.
TEST_F(TweenTest, SequenceLaysOutAppendJoinIntervalInsertAndCallbacks) {
    SceneObject* a = w.createObject("a");
    SceneObject* b = w.createObject("b");
    Sequence s = tweens().sequence();
    // Expected in the log at frame 1: a sequence starts in its first frame, not when it is made.
    s.onStart(mark("seq start"));
    s.append(tweens().moveLocalX(a, 1, 0.5).setEase(Ease::Linear).onComplete(mark("A")))  // 0 .. 0.5
        .join(tweens().moveLocalY(b, 1, 0.25).onComplete(mark("B")))                      // 0 .. 0.25
        .appendInterval(0.25)                                                             // 0.5 .. 0.75
        .append(tweens()
                    .moveLocalX(a, 3, 0.5)
                    .setEase(Ease::Linear)
                    .setDelay(0.25)
                    .onStart(mark("C start"))
                    .onComplete(mark("C")))                                 // 1.0 .. 1.5
        .insert(0.1, tweens().scaleLocal(b, 2, 0.2).onComplete(mark("D")))  // 0.1 .. 0.3
        .appendCallback(mark("callback"))                                   // 1.5
        .onComplete(mark("seq"));
    // 0.5 + 0.25 + 0.25 + 0.5. The joined B and the inserted D end at 0.25 and 0.3, before the
    // end, and so add nothing.
    EXPECT_DOUBLE_EQ(s.duration(), 1.5);

    // 1.25 s is halfway through C's move, which takes x from 1 to 3 between 1.0 and 1.5, hence the
    // 2 below.
    w.advance(1.25);
    // C reads its start value when its delay is over: it goes on from where A left the object.
    EXPECT_NEAR(a->transform().localPosition().x, 2.f, 1e-4f);
    w.advance(0.5);
    // Frame numbers at 60 fps: 0.25 s = 15, 0.5 s = 30 ...
    EXPECT_EQ(log, (std::vector<std::string>{"seq start@1", "B@15", "D@18", "A@30", "C start@60", "C@90",
                                             "callback@90", "seq@90"}));
    EXPECT_EQ(a->transform().localPosition().x, 3.f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, NestedSequencePlaysInItsPlace) {
    SceneObject* obj = w.createObject("o");
    // A sequence appended to another stops being a top-level one and runs on its parent's clock:
    // its callback comes at frame 30, a quarter second after the first child, and not at frame 15.
    Sequence inner = tweens().sequence();
    inner.append(tweens().moveLocalY(obj, 1, 0.25))
        .appendCallback(mark("inner callback"))
        .onComplete(mark("inner"));
    tweens()
        .sequence()
        .append(tweens().moveLocalX(obj, 1, 0.25).onComplete(mark("first")))
        .append(inner)
        .append(tweens().moveLocalZ(obj, 1, 0.25).onComplete(mark("last")))
        .onComplete(mark("outer"));
    w.advance(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first@15", "inner callback@30", "inner@30", "last@45", "outer@45"}));
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(1, 1, 1));
}

// All four entries end at 0.5 s, the sequence by 0.2 + 0.3. A child reports within its sequence's
// turn and just before it, so "last child" comes ahead of "third".
TEST_F(TweenTest, CallbacksOfOneFrameRunInCreationOrder) {
    SceneObject* obj = w.createObject("o");
    tweens().moveLocalX(obj, 1, 0.5).onComplete(note("first"));
    tweens()
        .sequence()
        .append(tweens().moveLocalY(obj, 1, 0.2))
        .append(tweens().moveLocalZ(obj, 1, 0.3).onComplete(note("last child")))
        .onComplete(note("sequence"));
    tweens().scaleLocal(obj, 2, 0.5).onComplete(note("third"));
    // A value tween may go without a setter; it then serves as a timer and still completes in its
    // turn.
    tweens().value(0, 1, 0.5, nullptr).onComplete(note("fourth"));
    w.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last child", "sequence", "third", "fourth"}));
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "plain kill");
        World world;
        SceneObject* obj = world.createObject("o");
        std::vector<std::string> calls;
        TweenRef t =
            tweens().moveLocalX(obj, 10, 1).setEase(Ease::Linear).onComplete([&] { calls.push_back("t"); });
        Sequence s = tweens().sequence();
        s.append(tweens().moveLocalY(obj, 4, 0.5).setEase(Ease::Linear).onComplete([&] {
             calls.push_back("s1");
         }))
            .append(tweens().moveLocalZ(obj, 6, 0.5).onComplete([&] { calls.push_back("s2"); }))
            .onComplete([&] { calls.push_back("seq"); });
        world.advance(0.25);
        t.kill(complete);
        // Completing a sequence runs it to its end: s2 had not begun at 0.25 s, yet z reaches 6
        // and its callback fires before the sequence's own. A plain kill leaves x at 10 * 0.25 =
        // 2.5 and y at 4 * 0.5 = 2, and calls nothing.
        s.kill(complete);
        glm::vec3 p = obj->transform().localPosition();
        if (complete) {
            EXPECT_EQ(p, glm::vec3(10, 4, 6));
            EXPECT_EQ(calls, (std::vector<std::string>{"t", "s1", "s2", "seq"}));
        } else {
            EXPECT_NEAR(p.x, 2.5f, 1e-4f);
            EXPECT_NEAR(p.y, 2.f, 1e-4f);
            EXPECT_EQ(p.z, 0.f);
            EXPECT_TRUE(calls.empty());
        }
        EXPECT_FALSE(t.isActive());
        EXPECT_FALSE(s.isActive());
        // Longer than what was left of either, so a tween that was still alive would move the
        // object or add a call.
        world.advance(1.5);
        t.kill(true);  // a dead tween: no-op
        EXPECT_EQ(obj->transform().localPosition(), p);
        EXPECT_EQ(calls.size(), complete ? 4u : 0u);
    }
}

TEST_F(TweenTest, FastRotationTakesTheShorterWayOnEachAxis) {
    struct Case {
        float from, to, mid;
    };
    // 350 to 10 passes through 0 and not back through 180. At exactly 180 degrees both ways are
    // equally long, and the middles 90 and 180 show that the positive direction is taken. 30 to
    // 750 is the same angle two turns later, so nothing moves.
    const Case cases[] = {
        {350, 10, 0},  {10, 350, 0},  {0, 180, 90},       {90, 270, 180},
        {0, -90, 315}, {270, 0, 315}, {30, 30 + 720, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        World world;
        SceneObject* obj = world.createObject("door");
        obj->transform().setLocalEulerAngles({0, c.from, 0});
        tweens().rotateLocal(obj, {0, c.to, 0}, 1).setEase(Ease::Linear);
        world.advance(0.5);
        EXPECT_LT(angleGap(obj->transform().localEulerAngles().y, c.mid), 1e-2f);
        world.advance(0.5);
        EXPECT_TRUE(sameRotation(obj->transform().localRotation(), quatFromEuler({0, c.to, 0})));
    }
    // The same for a roll, and in world space below a turned parent.
    SceneObject* parent = w.createObject("frame");
    parent->transform().setLocalEulerAngles({0, 90, 0});
    SceneObject* leaf = w.createObject("leaf", parent);
    leaf->transform().setEulerAngles({0, 0, 350});
    // World angles: the parent's turn of 90 must not show in the result. From 350 to 20 the short
    // way is 30 degrees, so halfway the roll is at 5.
    tweens().rotate(leaf, {0, 0, 20}, 1).setEase(Ease::Linear);
    w.advance(0.5);
    EXPECT_LT(angleGap(leaf->transform().eulerAngles().z, 5), 1e-2f);
    w.advance(0.5);
    EXPECT_TRUE(sameRotation(leaf->transform().rotation(), quatFromEuler({0, 0, 20})));
}

TEST_F(TweenTest, Beyond360InterpolatesEulerValuesLiterally) {
    SceneObject* obj = w.createObject("wheel");
    // In the default mode 0 to 720 would be no turn at all. Here the Euler numbers themselves are
    // interpolated, and an eighth of 720 is 90 degrees per step of the loop.
    tweens().rotateLocal(obj, {0, 720, 0}, 1, RotateMode::Beyond360).setEase(Ease::Linear);
    for (float expected : {90.f, 180.f, 270.f, 0.f, 90.f}) {  // every 1/8 s: two full turns
        w.advance(0.125);
        EXPECT_LT(angleGap(obj->transform().localEulerAngles().y, expected), 1e-2f) << "at " << now();
    }
    w.advance(0.5);
    // 720 degrees is the identity rotation; glm's constructor takes w first.
    EXPECT_TRUE(sameRotation(obj->transform().localRotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(TweenTest, RotateByAddsDegreesAboutOwnAxes) {
    SceneObject* key = w.createObject("key");
    key->transform().setLocalEulerAngles({0, 90, 0});
    // Start and end are the same rotation, so the end check alone would also pass for a key that
    // never moved. The look at half time, with the roll at 180, proves the turn.
    tweens().rotateBy(key, {0, 0, 360}, 1).setEase(Ease::Linear);  // a full roll about its own z
    w.advance(0.5);
    EXPECT_TRUE(sameRotation(key->transform().localRotation(), quatFromEuler({0, 90, 180})));
    w.advance(0.5);
    EXPECT_TRUE(sameRotation(key->transform().localRotation(), quatFromEuler({0, 90, 0})));
}

TEST_F(TweenTest, PunchSwingsOutAndEndsAtTheStartScale) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (Case c : {Case{1, 0.f}, Case{3, 1.f}, Case{10, 0.5f}}) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato));
        World world;
        SceneObject* button = world.createObject("button");
        const glm::vec3 start(1, 2, 1);
        button->transform().setLocalScale(start);
        bool done = false;
        tweens()
            .punchScale(button, {0.5f, 0.5f, 0.5f}, 0.2, c.vibrato, c.elasticity)
            .setEase(Ease::Linear)
            .onComplete([&] { done = true; });
        // Both starting values lie outside what the scale is expected to reach, so the first frame
        // replaces them.
        float highest = 0, lowest = 10;
        // 0.2 s are 12 frames, and the callback ends the loop early if the tween finishes sooner.
        for (int i = 0; i < 12 && !done; ++i) {
            world.frames(1);
            highest = std::max(highest, button->transform().localScale().x);
            lowest = std::min(lowest, button->transform().localScale().x);
        }
        EXPECT_TRUE(done);
        // Exact equality: the last frame has to write the start scale itself and not a value a
        // rounding error away from it.
        EXPECT_EQ(button->transform().localScale(), start);
        // Frames sample the swing and need not hit its peak, so the bound for all cases stays
        // below the full 1.5. With vibrato 1 the peak falls on frame 6, which is sampled, and so
        // the exact height is asked for there.
        EXPECT_GT(highest, 1.4f);
        if (c.elasticity == 0.f) {
            EXPECT_GE(lowest, 1.f);  // no back swing below the start
        }
        if (c.vibrato == 1) {
            EXPECT_NEAR(highest, 1.5f, 1e-4f);  // the full offset, at half time
        }
    }
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    enum Kind { Move, ImageColor, InSequence, Value };
    for (Kind kind : {Move, ImageColor, InSequence, Value}) {
        SCOPED_TRACE(int(kind));
        World world;
        SceneObject* obj = world.createObject("doomed");
        Image* img = obj->addComponent<Image>();
        int updates = 0, completes = 0;
        TweenRef t;
        Sequence s;
        // Every kind has to leave a tween in t, because the update and completion callbacks are
        // set through it afterwards.
        switch (kind) {
            case Move:
                t = tweens().moveLocal(obj, {1, 1, 1}, 1);
                break;
            case ImageColor:
                t = tweens().color(img, {0, 0, 0, 1}, 1);
                break;
            case Value:
                // A value tween has no object of its own to watch. setLink ties its life to obj,
                // and without it the tween would run on to completion.
                t = tweens().value(0, 1, 1, [&](float) {}).setLink(obj);
                break;
            case InSequence:
                s = tweens().sequence();
                t = tweens().moveLocal(obj, {1, 1, 1}, 1);
                s.append(t).appendCallback([&] { ++completes; }).onComplete([&] { ++completes; });
                break;
        }
        t.onUpdate([&] { ++updates; }).onComplete([&] { ++completes; });
        world.advance(0.5);
        if (kind == ImageColor)
            world.destroy(img);  // the component alone
        else
            world.destroy(obj);
        world.frames(1);  // destruction happens at the end of this frame
        // The tween may still update in the frame in which the destruction is carried out, so the
        // count is taken after that frame.
        int updatesAtDeath = updates;
        world.advance(1.0);
        EXPECT_EQ(updates, updatesAtDeath);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(t.isActive());
        // In the three kinds without a sequence s is still default-constructed; asking such a
        // handle is allowed and gives false.
        EXPECT_FALSE(s.isActive());
        t.kill(true);  // harmless on a dead target
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
}

// Starts a tween on another object from its own start(), so that the test can destroy this
// component while the tween is still running.
class Starter : public Component {
    KISSA_COMPONENT(Starter, Component)
public:
    static void bind(Binder<Starter>&) {}
    ObjectHandle target;
    bool* done = nullptr;

protected:
    void start() override {
        // Copies the pointer out of the component. The callback runs after the component is
        // destroyed, so it must not capture this; the bool belongs to the test and lives longer.
        bool* flag = done;
        tweens().moveLocalX(target.get(), 5, 0.5).onComplete([flag] { *flag = true; });
    }
};
KISSA_REGISTER(Starter)

TEST_F(TweenTest, TweensRunOnWhenTheirStarterIsGone) {
    SceneObject* box = w.createObject("box");
    SceneObject* screen = w.createObject("screen");
    bool done = false;
    Starter* st = screen->addComponent<Starter>();
    st->target = box->handle();
    st->done = &done;
    w.frames(1);  // start() runs and makes the tween
    // Takes the Starter component along with its object; the box, which is the tween's target,
    // stays.
    w.destroy(screen);
    w.advance(0.6);
    EXPECT_TRUE(done);
    EXPECT_EQ(box->transform().localPosition().x, 5.f);
}

// The second tween starts from what the first wrote in frame one, 8/60 = 0.133, so halfway it
// stands at (0.133 - 8) / 2 = -3.933. A start from 0 would give -4, which the tolerance of 1e-4
// tells apart.
TEST_F(TweenTest, LaterTweenOnTheSamePropertyWins) {
    SceneObject* obj = w.createObject("o");
    tweens().moveLocal(obj, {8, 0, 0}, 1).setEase(Ease::Linear);
    tweens().moveLocal(obj, {-8, 0, 0}, 1).setEase(Ease::Linear);
    w.advance(0.5);
    // Halfway from where the first tween had put it in frame one (8/60) to -8; the first alone would be at
    // +4.
    EXPECT_NEAR(obj->transform().localPosition().x, (8.f / 60.f - 8.f) / 2.f, 1e-4f);
    w.advance(0.5);
    EXPECT_EQ(obj->transform().localPosition().x, -8.f);
}

TEST_F(TweenTest, SingleAxisMoveWritesOnlyThatAxis) {
    SceneObject* obj = w.createObject("plate");
    obj->transform().setLocalPosition({1, 2, 3});
    tweens().moveLocalY(obj, 5, 1);
    tweens().moveLocalX(obj, -6.433f, 1);  // another axis at the same time
    w.advance(0.5);
    glm::vec3 p = obj->transform().localPosition();
    // A tween that wrote the whole vector would put z back to 3 in the next frame.
    obj->transform().setLocalPosition({p.x, p.y, 9});  // other code moves z meanwhile
    w.advance(0.5);
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(-6.433f, 5, 9));
}

TEST_F(TweenTest, DelayPostponesStartAndTheReadingOfStartValues) {
    SceneObject* obj = w.createObject("o");
    tweens()
        .moveLocalX(obj, 10, 0.5)
        .setEase(Ease::Linear)
        .setDelay(0.5)
        .onStart(mark("start"))
        .onComplete(mark("end"));
    w.advance(0.25);
    EXPECT_EQ(obj->transform().localPosition().x, 0.f);
    obj->transform().setLocalPosition({6, 0, 0});  // the tween goes from here
    // Takes the time to 0.75, which is halfway through the move after its delay of 0.5. From 6 to
    // 10 the middle is 8; a start value read at creation would give 5.
    w.advance(0.5);
    EXPECT_NEAR(obj->transform().localPosition().x, 8.f, 1e-3f);
    w.advance(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start@30", "end@60"}));
}

// A delay of 0.3f is a hair more than 18 frames of 1/60 s: in that frame the tween starts, at its
// start value, never at its end.
TEST_F(TweenTest, ADelayEndingJustAfterAFrameStartsAtTheStart) {
    const char* ways[] = {"plain", "in a sequence", "a delayed sequence"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        SceneObject* obj = w.createObject("o");
        const std::string how = way;
        if (how == "plain") {
            // As a double 0.3f is about 0.300000012, while frame 18 falls on 0.3, so the delay
            // runs out between frames 18 and 19.
            tweens().moveLocalX(obj, 10, 1.0).setEase(Ease::Linear).setDelay(0.3f);
        } else if (how == "in a sequence") {
            tweens().sequence().append(tweens().moveLocalX(obj, 10, 1.0).setEase(Ease::Linear).setDelay(0.3f));
        } else {
            // The delay is set on the sequence here, outside the parentheses of append; in the
            // branch above it belongs to the child.
            tweens().sequence().append(tweens().moveLocalX(obj, 10, 1.0).setEase(Ease::Linear)).setDelay(0.3f);
        }
        for (int f = 1; f <= 30; ++f) {
            w.frames(1);
            const float x = obj->transform().localPosition().x;
            // An upper bound at 10 units per second after the delay: at most about 0 up to frame
            // 18 and about 1 at frame 24. A tween that jumped to its end value of 10 in the frame
            // where the delay ends would break it.
            EXPECT_LE(x, std::max(0.0, (f * kFrame - 0.3) * 10) + 1e-3) << "frame " << f;
        }
        // After 30 frames the tween is still under way; destroying its target ends it before the
        // next way is tried.
        w.destroy(obj);
        w.frames(1);
    }
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    SceneObject* arrow = w.createObject("arrow");
    arrow->transform().setLocalPosition({-10, 0, 0});
    // -1 loops without end, so this tween has to be killed by hand below.
    TweenRef bob = tweens().moveLocalX(arrow, 10, 0.5).setEase(Ease::Linear).setLoops(-1);
    SceneObject* yo = w.createObject("yo");
    int yoDone = 0;
    tweens().moveLocalX(yo, 4, 0.5).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo).onComplete([&] {
        ++yoDone;
    });
    // 0.75 s is halfway through the second loop for both: the restarting arrow goes again from -10
    // to 10 and is at 0, and the yoyo comes back from 4 and is at 2.
    w.advance(0.75);
    EXPECT_NEAR(arrow->transform().localPosition().x, 0.f, 1e-3f);  // second loop, again from -10
    EXPECT_NEAR(yo->transform().localPosition().x, 2.f, 1e-3f);     // on the way back
    w.advance(0.25);
    // An even number of yoyo loops ends where it began, and onComplete comes once, after the last
    // loop.
    EXPECT_EQ(yo->transform().localPosition().x, 0.f);
    EXPECT_EQ(yoDone, 1);
    w.advance(10);
    EXPECT_TRUE(bob.isActive());
    bob.kill();
    EXPECT_FALSE(bob.isActive());

    // A looping sequence rewinds its children at each loop and completes once.
    SceneObject* b = w.createObject("b");
    int childDone = 0, seqDone = 0;
    tweens()
        .sequence()
        .append(tweens().moveLocalX(b, 1, 0.25).setEase(Ease::Linear).onComplete([&] { ++childDone; }))
        .append(tweens().moveLocalY(b, 1, 0.25).setEase(Ease::Linear))
        .setLoops(2)
        .onComplete([&] { ++seqDone; });
    // One pass takes 0.5 s, so this is 0.125 s into the second. x is halfway again, and y, which
    // ended the first pass at 1, must have been rewound to 0.
    w.advance(0.5 + 0.125);
    EXPECT_NEAR(b->transform().localPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(b->transform().localPosition().y, 0.f);
    w.advance(0.375);
    // A child completes once in every pass, the sequence once after the last.
    EXPECT_EQ(childDone, 2);
    EXPECT_EQ(seqDone, 1);
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(1, 1, 0));

    // A yoyo sequence plays its timeline backwards on odd loops, ending at the start values.
    SceneObject* c = w.createObject("c");
    tweens()
        .sequence()
        .append(tweens().moveLocalX(c, 1, 0.25).setEase(Ease::Linear))
        .append(tweens().moveLocalY(c, 1, 0.25).setEase(Ease::Linear))
        .setLoops(2, LoopType::Yoyo);
    // The way back has run for 0.125 s, which puts the timeline at 0.5 - 0.125 = 0.375: x has
    // finished at 1 and y is halfway at 0.5.
    w.advance(0.5 + 0.125);
    EXPECT_LT(glm::length(c->transform().localPosition() - glm::vec3(1, 0.5f, 0)), 1e-3f);
    w.advance(0.375);
    EXPECT_EQ(c->transform().localPosition(), glm::vec3(0, 0, 0));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    SceneObject* obj = w.createObject("o");
    // A child's completion kills its own sequence: nothing after it runs.
    Sequence s = tweens().sequence();
    // The sequence is killed while it is busy playing this very child. Neither the callback placed
    // after it nor the sequence's own completion may follow.
    s.append(tweens().moveLocalX(obj, 1, 0.25).onComplete([&] {
         log.push_back("child");
         s.kill();
     }))
        .appendCallback(note("after"))
        .onComplete(note("sequence"));
    // A tween that kills itself from its update, and a chain started from a completion.
    TweenRef self;
    // The lambda refers to self by reference and reads it at the first update, by which time the
    // assignment has been made. A copy would have caught the empty handle.
    self = tweens().moveLocalY(obj, 1, 1).onUpdate([&] { self.kill(); }).onComplete(note("self"));
    // Captures a handle and looks the object up again when the callback runs, so no raw pointer is
    // kept for the quarter second in between.
    tweens().scaleLocal(obj, 2, 0.25).onComplete([&, h = obj->handle()] {
        log.push_back("chain");
        tweens().scaleLocal(h.get(), 1, 0.25).onComplete(note("chained"));
    });
    w.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "chain", "chained"}));
    EXPECT_EQ(obj->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, PauseHoldsAndRestartPlaysAgainFromTheStart) {
    SceneObject* obj = w.createObject("o");
    int starts = 0;
    TweenRef t = tweens().moveLocalX(obj, 4, 1).setEase(Ease::Linear).onStart([&] { ++starts; });
    w.advance(0.25);
    t.pause();
    // Time spent paused does not count: x stays at 4 * 0.25 = 1. A paused tween is still active,
    // just not playing.
    w.advance(1);
    EXPECT_NEAR(obj->transform().localPosition().x, 1.f, 1e-4f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    t.play();
    w.advance(0.25);
    EXPECT_NEAR(obj->transform().localPosition().x, 2.f, 1e-4f);
    // Puts the start value back at once, without waiting for a frame, as the next line checks.
    t.restart();
    EXPECT_EQ(obj->transform().localPosition().x, 0.f);
    // Halfway from 0 to 4 is 2. Had restart read its start value anew from the 2 reached before, x
    // would now be 3. onStart fires a second time as well.
    w.advance(0.5);
    EXPECT_NEAR(obj->transform().localPosition().x, 2.f, 1e-4f);  // from the original start value
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, KillByTargetObjectOrComponent) {
    SceneObject* obj = w.createObject("o");
    SceneObject* other = w.createObject("other");
    Image* img = obj->addComponent<Image>();
    Camera* cam = obj->addComponent<Camera>();
    TweenRef move = tweens().moveLocalX(obj, 1, 1);
    TweenRef tint = tweens().color(img, {1, 0, 0, 1}, 1);
    TweenRef fov = tweens().fieldOfView(cam, 30, 1);
    TweenRef away = tweens().moveLocalX(other, 1, 1);
    int seqDone = 0;
    Sequence s = tweens().sequence();
    s.append(tweens().scaleLocal(obj, 3, 0.5)).append(tweens().scaleLocal(other, 3, 0.5)).onComplete([&] {
        ++seqDone;
    });

    // The cast selects the overload for a component, which leaves the tweens on the object itself
    // and on its other components alone.
    EXPECT_EQ(tweens().killTweensOf(static_cast<const Component*>(img)), 1);
    EXPECT_FALSE(tint.isActive());
    EXPECT_TRUE(move.isActive());
    // Killing by object also covers tweens on its components, so the camera's is counted; the tint
    // is already gone. With completion asked for, the values jump to their ends at once.
    EXPECT_EQ(tweens().killTweensOf(obj, true), 3);  // move, fov and the scale inside the sequence
    EXPECT_EQ(obj->transform().localPosition().x, 1.f);
    EXPECT_EQ(cam->fieldOfView(), 30.f);
    EXPECT_TRUE(away.isActive());
    w.advance(1);
    EXPECT_EQ(seqDone, 1);  // the rest of the sequence played on
    EXPECT_EQ(other->transform().localScale(), glm::vec3(3));
}

TEST_F(TweenTest, ComponentAndValueTargetsReachTheirEnds) {
    SceneObject* obj = w.createObject("o");
    Image* img = obj->addComponent<Image>();
    img->setColor({0.2f, 0.4f, 0.6f, 1});
    Renderer* r = obj->addComponent<Renderer>();
    Camera* cam = obj->addComponent<Camera>();
    std::vector<float> seen;
    tweens().fade(img, 0, 0.5);
    tweens().materialColor(r, "_Color", {0.1f, 0.2f, 0.3f, 1}, 0.5);
    tweens().fieldOfView(cam, 36, 0.5);
    // The setter runs once per frame: 0.5 s give 30 calls, and the one at index 14 is frame 15,
    // halfway from 1 to 0.25, which is 0.625.
    tweens().value(1, 0.25f, 0.5, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
    w.advance(0.5);
    EXPECT_EQ(img->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0));  // alpha only
    EXPECT_EQ(r->material().getColor("_Color"), glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(cam->fieldOfView(), 36.f);
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 0.25f);
    EXPECT_NEAR(seen[14], 0.625f, 1e-4f);
}

// The object's own position is the first point of the path, so the length is 1 + 3 = 4. Time is
// shared out by length and not per segment; with equal time per segment the corner would be
// reached only at half time.
TEST_F(TweenTest, PathMovesAtConstantSpeedThroughThePoints) {
    SceneObject* bird = w.createObject("bird");
    // From the origin: 1 unit along x, then 3 up: a quarter of the time reaches the corner.
    tweens().pathLocal(bird, {{1, 0, 0}, {1, 3, 0}}, 1).setEase(Ease::Linear);
    w.advance(0.25);
    EXPECT_LT(glm::length(bird->transform().localPosition() - glm::vec3(1, 0, 0)), 1e-4f);
    // Half of the 4 units: 1 along x and then 1 up.
    w.advance(0.25);
    EXPECT_LT(glm::length(bird->transform().localPosition() - glm::vec3(1, 1, 0)), 1e-4f);
    w.advance(0.5);
    EXPECT_EQ(bird->transform().localPosition(), glm::vec3(1, 3, 0));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    SceneObject* obj = w.createObject("o");
    // With a scale of 0 the scaled clock stands still while advance still passes real time, so the
    // unscaled tween finishes and the other stays at its start.
    w.setTimeScale(0);
    TweenRef frozen = tweens().moveLocalX(obj, 1, 0.5);
    TweenRef real = tweens().moveLocalY(obj, 1, 0.5).setUnscaled();
    w.advance(0.5);
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(frozen.isActive());
    EXPECT_FALSE(real.isActive());
}

TEST_F(TweenTest, EveryEaseStartsAtZeroEndsAtOneAndDefaultIsOutQuad) {
    // Relies on the enumerators being consecutive from Linear to InOutBounce. An ease added after
    // InOutBounce would not be covered until the bound is moved.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        // Exact comparisons, as tweens are expected to land on their end values and not merely
        // near them.
        EXPECT_EQ(easeValue(Ease(e), 0.f), 0.f) << e;
        EXPECT_EQ(easeValue(Ease(e), 1.f), 1.f) << e;
        // A sample inside the range needs to be finite and no more, since an ease may overshoot 0
        // and 1 on its way.
        EXPECT_TRUE(std::isfinite(easeValue(Ease(e), 0.37f))) << e;
    }
    SceneObject* obj = w.createObject("o");
    tweens().moveLocalX(obj, 1, 1);  // no ease set
    w.advance(0.5);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(obj->transform().localPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, StartedSequenceTakesNoChildrenAndLogsWhy) {
    SceneObject* obj = w.createObject("o");
    Sequence s = tweens().sequence().append(tweens().moveLocalX(obj, 1, 1));
    // One frame is enough to start the sequence, and from then on its timeline is fixed.
    w.frames(1);
    TweenRef late = tweens().moveLocalY(obj, 1, 0.5);
    // The sequence refuses the tween and logs the reason. Its duration stays 1.0 and late keeps
    // its own place in the manager, so it reaches its end after 0.5 s on its own.
    s.append(late);
    EXPECT_TRUE(Log::contains("already started"));
    EXPECT_DOUBLE_EQ(s.duration(), 1.0);
    w.advance(0.5);
    EXPECT_EQ(obj->transform().localPosition().y, 1.f);  // it ran on its own
}

}  // namespace
