// Drawers, hinged and sliding doors, rotating props, clocks and the last door on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/props/hikidashi_controller.h"
#include "core/props/hiraki_controller.h"
#include "core/props/kaiten_controller.h"
#include "core/props/last_door.h"
#include "core/props/shoji_controller.h"
#include "core/props/tokei_controller.h"
#include "core/state/application_controller.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {
namespace {

// What the stand-in managers heard, with the time in frames.
std::vector<std::string>& heard() {
    // Built at the first call and kept for the whole process, so entries outlive a test. SetUp
    // empties it, or one test's messages would turn up in the next test's comparisons.
    static std::vector<std::string> log;
    return log;
}
// Entries read like "DispGameClear@181". The frame comes from engine::world(), while the last-door
// test takes its start frame from the fixture's w, so both must be the same world for the
// difference to mean anything.
void hear(const std::string& what) {
    heard().push_back(what + "@" + std::to_string(engine::world().time().frameCount));
}
// Cuts each entry at its first '@', so "SetActiveItemSlot false@12" becomes "SetActiveItemSlot
// false". Recorded names must therefore not contain that sign.
std::vector<std::string> heardNames() {
    std::vector<std::string> out;
    for (const auto& h : heard()) out.push_back(h.substr(0, h.find('@')));
    return out;
}

class PropsTestSound : public engine::Component {
    KISSA_COMPONENT(PropsTestSound, engine::Component)
public:
    static void bind(engine::Binder<PropsTestSound>& b) {
        // Each handler records the same string it is bound to here, so the log reads as the
        // messages that were sent. A renamed message has to change in both places.
        b.message("PlayOpenHikidashiSound", &PropsTestSound::Drawer);
        b.message("PlayOpenHirakidoSound", &PropsTestSound::Hinged);
        b.message("PlayOpenShojiSound", &PropsTestSound::Sliding);
        b.message("PlayButtonTapSound", &PropsTestSound::Tap);
        b.message("PlayOpenDoorSound", &PropsTestSound::Door);
        b.message("PlayKnockDoorSound", &PropsTestSound::Knock);
    }
    void Drawer() { hear("PlayOpenHikidashiSound"); }
    void Hinged() { hear("PlayOpenHirakidoSound"); }
    void Sliding() { hear("PlayOpenShojiSound"); }
    void Tap() { hear("PlayButtonTapSound"); }
    void Door() { hear("PlayOpenDoorSound"); }
    void Knock() { hear("PlayKnockDoorSound"); }
};
KISSA_REGISTER(PropsTestSound)

class PropsTestManagers : public engine::Component {
    KISSA_COMPONENT(PropsTestManagers, engine::Component)
public:
    static void bind(engine::Binder<PropsTestManagers>& b) {
        b.message("UnDispMenuButton", &PropsTestManagers::UnDispMenuButton);
        b.message("DispGameClear", &PropsTestManagers::DispGameClear);
        b.message("UnDispMoveButton", &PropsTestManagers::UnDispMoveButton);
        b.message("SetActiveItemSlot", &PropsTestManagers::SetActiveItemSlot);
        b.message("ShojiOpened", &PropsTestManagers::ShojiOpened);
    }
    void UnDispMenuButton() { hear("UnDispMenuButton"); }
    void DispGameClear() { hear("DispGameClear"); }
    void UnDispMoveButton() { hear("UnDispMoveButton"); }
    // The argument becomes part of the recorded name, so a test can tell hiding from showing.
    // Searching the log for the bare message name finds nothing.
    void SetActiveItemSlot(bool on) { hear(std::string("SetActiveItemSlot ") + (on ? "true" : "false")); }
    void ShojiOpened() { hear("ShojiOpened"); }
};
KISSA_REGISTER(PropsTestManagers)

bool sameRotation(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so the limit lets about half a
    // degree pass. Whole turns vanish too: 472.5 degrees equals 112.5.
    return std::fabs(glm::dot(a, b)) > 1.f - 1e-5f;
}
bool near(const glm::vec3& a, const glm::vec3& b) {
    // For positions that come out of trigonometry. End positions that a prop must reach exactly
    // are compared with == instead.
    return glm::length(a - b) < 1e-4f;
}

class PropsTest : public ::testing::Test {
protected:
    // The application state, the heard list and the engine log are all shared by the process, so
    // each is cleared before the receivers are made.
    void SetUp() override {
        ApplicationController::resetState();
        heard().clear();
        engine::Log::clear();
        for (const char* tag : {"AudioMixerController"}) {
            engine::SceneObject* o = w.createObject(tag);
            o->setTag(tag);
            o->addComponent<PropsTestSound>();
        }
        // These four share one recorder type, so the log shows which message was heard and in what
        // order, but not which tag received it.
        for (const char* tag : {"UIController", "PanelWall", "ItemController", "ShojiReceiver"}) {
            engine::SceneObject* o = w.createObject(tag);
            o->setTag(tag);
            o->addComponent<PropsTestManagers>();
        }
    }
    void TearDown() override {
        // Replaces the clock function that the clock test installs. That function refers to the
        // test's loop variable, which no longer exists here.
        engine::setLocalClock({});
        ApplicationController::resetState();
    }

    // A prop whose settings are filled in before it is created, as content does.
    template <class T>
    T* make(const std::string& name, glm::vec3 pos,
            const std::function<void(T&, engine::SceneObject*)>& setup) {
        engine::SceneObject* o = w.createObject(name);
        // The object is off while its position and settings go in and is switched on last, so the
        // component does not become active with default values. The position belongs before
        // activation as well, since a drawer has to close back to it.
        o->setActive(false);
        o->transform().setLocalPosition(pos);
        T* c = o->addComponent<T>();
        // The setup also gets the object, so leaves can be created as its children and referenced
        // before the prop becomes active.
        setup(*c, o);
        o->setActive(true);
        return c;
    }
    engine::SceneObject* leaf(engine::SceneObject* parent, const std::string& name, glm::vec3 pos = {}) {
        engine::SceneObject* o = w.createObject(name, parent);
        o->transform().setLocalPosition(pos);
        return o;
    }
    static engine::ObjectRef ref(engine::SceneObject* o) { return engine::ObjectRef{o->name(), o->handle()}; }
    static glm::vec3 pos(engine::Component* c) { return c->transform().localPosition(); }
    // Compares whole names, including an argument that was recorded with the name.
    int count(const std::string& name) const {
        auto names = heardNames();
        return int(std::count(names.begin(), names.end(), name));
    }

    // Googletest builds a new fixture for each test, so objects do not carry over between tests.
    // Inside one test they pile up: loops that make a "Drawer" per case leave the earlier ones in
    // place and work through the returned pointer.
    engine::World w;
};

// --- drawers -----------------------------------------------------------------------

TEST_F(PropsTest, DrawerOpensToItsAxisCoordinateAndClosesBack) {
    using Dir = HikidashiController::m_OpenDirection;
    struct Case {
        Dir type;
        glm::vec3 wantOpen;
    };
    // m_MovePos is a coordinate to reach, not a distance. From (1, 2, 3) with 0.4, the x case ends
    // at (0.4, 2, 3), not at (1.4, 2, 3), and the other two axes keep their values.
    const Case cases[] = {
        {Dir::x, {0.4f, 2, 3}}, {Dir::y, {1, 0.4f, 3}}, {Dir::z, {1, 2, 0.4f}},
        {Dir::xyz, {7, 8, 9}},  {Dir(9), {7, 8, 9}},  // any other value moves to the full position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto* d =
            make<HikidashiController>("Drawer", {1, 2, 3}, [&](HikidashiController& h, engine::SceneObject*) {
                h.Type = c.type;
                // Both targets are filled in for every case, so a drawer that used the wrong one
                // for its type would end in the wrong place.
                h.m_MovePos = 0.4f;
                h.m_MoveXYZPos = {7, 8, 9};
            });
        d->OpenHikidashi();
        // The opening time is left at its default, which must be longer than 0.4 s and over by
        // 0.85 s for the two checks to hold.
        w.advance(0.4);
        EXPECT_FALSE(near(pos(d), c.wantOpen));  // still on its way
        w.advance(0.45);
        // Exact equality: the slide has to finish on the target value itself, not merely close to
        // it.
        EXPECT_EQ(pos(d), c.wantOpen);
        d->CloseHikidashi();
        w.advance(0.85);
        EXPECT_EQ(pos(d), glm::vec3(1, 2, 3));
        EXPECT_FALSE(d->isOpen());
    }
}

TEST_F(PropsTest, DrawerIgnoresRepeatsAndPlaysItsSoundBothWays) {
    auto* d = make<HikidashiController>(
        "Drawer", {0, 0, 0}, [](HikidashiController& h, engine::SceneObject*) { h.m_MovePos = 1.0f; });
    d->OpenHikidashi();
    d->OpenHikidashi();
    // The second call came while the first slide was running and must not have added a slide of
    // its own.
    EXPECT_EQ(engine::tweens().activeCount(), 1u);
    w.advance(1.0);
    d->CloseHikidashi();
    d->CloseHikidashi();
    // Four calls, two sounds: one for the opening and one for the closing, under the same name.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"PlayOpenHikidashiSound", "PlayOpenHikidashiSound"}));

    heard().clear();
    auto* custom = make<HikidashiController>("Custom", {}, [](HikidashiController& h, engine::SceneObject*) {
        h.m_OnSound = true;
        h.m_SoundName = "PlayKnockDoorSound";
    });
    custom->OpenHikidashi();
    // No time has passed since the call, so the sound belongs to the start of the slide. The
    // custom name replaces the standard sound rather than adding to it.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"PlayKnockDoorSound"}));
}

TEST_F(PropsTest, DrawerPosesLeaveTheRecordedStateForTheRestore) {
    auto* d =
        make<HikidashiController>("Drawer", {0, 0, 0}, [](HikidashiController& h, engine::SceneObject*) {
            h.Type = HikidashiController::m_OpenDirection::z;
            h.m_MovePos = 0.5f;
        });
    d->OpenHikidashi();
    w.advance(1.0);
    // Poses act at once, with no time advanced before the check. They move the drawer but leave
    // isOpen() alone, and that record tells the restore which position to return to.
    d->CloseStateHikidashi();
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0));
    EXPECT_TRUE(d->isOpen());
    d->RestoreStateHikidashi();
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0.5f));

    // The same in reverse: the record now says closed, so the restore after an open pose goes back
    // to the start.
    d->CloseHikidashi();
    w.advance(1.0);
    d->OpenStateHikidashi();
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0.5f));
    d->RestoreStateHikidashi();
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0));
    EXPECT_EQ(count("PlayOpenHikidashiSound"), 2);  // poses are silent
}

TEST_F(PropsTest, SetInitProcFollowsTheFlagOnlyWhenAskedTo) {
    struct Case {
        bool onOpenEvent, flag, wantOpen;
    };
    // Of the four combinations, just the last one opens the props. A set flag does nothing without
    // m_OnOpenEvent, and m_OnOpenEvent does nothing without the flag.
    for (const Case& c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                          Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.onOpenEvent << c.flag);
        ApplicationController::eventInfo[8] = c.flag;
        auto* d =
            make<HikidashiController>("Drawer", {0, 0, 0}, [&](HikidashiController& h, engine::SceneObject*) {
                h.m_MovePos = 1.0f;
                h.m_OnOpenEvent = c.onOpenEvent;
                h.m_EventNo = 8;
            });
        auto* door = make<HirakiController>("Door", {}, [&](HirakiController& h, engine::SceneObject* o) {
            h.m_Hiraki1Obj = ref(leaf(o, "Leaf"));
            h.m_OpenAngle1 = {0, 90, 0};
            h.m_OnOpenEvent = c.onOpenEvent;
            h.m_EventNo = 8;
        });
        door->OpenHiraki();  // the restore overrides whatever the player did
        // Lets the door finish opening, so that in the three closed cases it is SetInitProc that
        // has to bring it back.
        w.advance(1.0);
        // Drops the sound of the opening above. What is heard after this comes from the two
        // SetInitProc calls, which must be silent.
        heard().clear();
        d->SetInitProc();
        door->SetInitProc();
        // No time is advanced after SetInitProc, so the pose has to be in place when the call
        // returns.
        EXPECT_EQ(d->isOpen(), c.wantOpen);
        EXPECT_EQ(pos(d), c.wantOpen ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 0));
        EXPECT_EQ(door->isOpen(), c.wantOpen);
        EXPECT_TRUE(sameRotation(door->m_Hiraki1Obj.get()->transform().localRotation(),
                                 engine::quatFromEuler(c.wantOpen ? glm::vec3(0, 90, 0) : glm::vec3(0))));
        EXPECT_TRUE(heard().empty());
    }
}

TEST_F(PropsTest, OpenAndCloseWithinOneTweenEndInThePoseOfTheFlag) {
    auto* d =
        make<HikidashiController>("Drawer", {0, 0, 0}, [](HikidashiController& h, engine::SceneObject*) {
            h.m_MovePos = 1.0f;
            h.m_OpenTime = 0.8f;
            h.m_CloseTime = 0.2f;  // the close ends before the open would
        });
    // The opening would run until 0.8 s. The close starts at 0.1 s and is over at 0.3 s, so an
    // opening left running would pull the drawer out again afterwards. The checks come at 1.1 s,
    // past both ends.
    d->OpenHikidashi();
    w.advance(0.1);
    d->CloseHikidashi();
    w.advance(1.0);
    EXPECT_FALSE(d->isOpen());
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0));

    auto* door = make<HirakiController>("Door", {}, [&](HirakiController& h, engine::SceneObject* o) {
        h.m_Hiraki1Obj = ref(leaf(o, "Leaf1"));
        h.m_Hiraki2Obj = ref(leaf(o, "Leaf2"));
        h.m_OnDoubleHiraki = true;
        h.m_OpenAngle1 = {0, 90, 0};
        h.m_OpenAngle2 = {0, -90, 0};
    });
    door->CloseHiraki();  // closed already: nothing
    // Open, close and open again, each before the last movement need be over. The last call
    // decides, and two seconds leave time for any leftover movement to spoil the result.
    door->OpenHiraki();
    w.advance(0.3);
    door->CloseHiraki();
    w.advance(0.1);
    door->OpenHiraki();
    w.advance(2.0);
    EXPECT_TRUE(door->isOpen());
    EXPECT_TRUE(
        sameRotation(door->m_Hiraki1Obj.get()->transform().rotation(), engine::quatFromEuler({0, 90, 0})));
    EXPECT_TRUE(
        sameRotation(door->m_Hiraki2Obj.get()->transform().rotation(), engine::quatFromEuler({0, -90, 0})));

    // A pose during a slide is not undone by the slide.
    d->OpenHikidashi();
    w.advance(0.1);
    d->CloseStateHikidashi();
    // The opening had 0.7 s left, so if the pose had not stopped it, the drawer would stand at 1
    // by now.
    w.advance(1.0);
    EXPECT_EQ(pos(d), glm::vec3(0, 0, 0));
}

// --- hinged doors ----------------------------------------------------------------------

TEST_F(PropsTest, HingedDoorTurnsBothLeavesAndBackToTheirClosedAngles) {
    engine::SceneObject *l1 = nullptr, *l2 = nullptr;
    auto* door = make<HirakiController>("Door", {}, [&](HirakiController& h, engine::SceneObject* o) {
        l1 = leaf(o, "Leaf1");
        l2 = leaf(o, "Leaf2");
        // A closed angle other than zero shows two things: the leaf closes to the angle it started
        // with, and the open angle is absolute, so it ends at 120 and not at 130.
        l1->transform().setLocalEulerAngles({0, 10, 0});
        h.m_Hiraki1Obj = ref(l1);
        h.m_Hiraki2Obj = ref(l2);
        h.m_OnDoubleHiraki = true;
        h.m_OpenAngle1 = {0, 120, 0};
        // More than half a turn. The check sees the end pose, where 250 and -110 degrees are the
        // same, and says nothing about which way the leaf swung.
        h.m_OpenAngle2 = {0, 250, 0};
        h.m_OpenTime = 0.5f;
    });
    door->OpenHiraki();
    w.advance(0.55);
    EXPECT_TRUE(sameRotation(l1->transform().rotation(), engine::quatFromEuler({0, 120, 0})));
    EXPECT_TRUE(sameRotation(l2->transform().rotation(), engine::quatFromEuler({0, 250, 0})));
    door->CloseStateHiraki();
    EXPECT_TRUE(sameRotation(l1->transform().localRotation(), engine::quatFromEuler({0, 10, 0})));
    door->RestoreStateHiraki();
    EXPECT_TRUE(sameRotation(l1->transform().localRotation(), engine::quatFromEuler({0, 120, 0})));
    door->CloseHiraki();
    // The closing time is not set above, so its default has to fit into 0.55 s as well.
    w.advance(0.55);
    EXPECT_TRUE(sameRotation(l1->transform().rotation(), engine::quatFromEuler({0, 10, 0})));
    EXPECT_TRUE(sameRotation(l2->transform().rotation(), engine::quatFromEuler({0, 0, 0})));
    // One sound per movement, not one per leaf, and none from the pose and the restore in between.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"PlayOpenHirakidoSound", "PlayOpenHirakidoSound"}));
}

// --- sliding doors ----------------------------------------------------------------------

TEST_F(PropsTest, SlidingDoorSendsItsMessageOnceWhenTheFirstLeafArrives) {
    engine::SceneObject *l1 = nullptr, *l2 = nullptr;
    auto* shoji = make<ShojiController>("Shoji", {}, [&](ShojiController& s, engine::SceneObject* o) {
        l1 = leaf(o, "Leaf1", {0, 0, 0});
        // The second leaf starts away from zero, so closing must return each leaf to its own
        // starting place.
        l2 = leaf(o, "Leaf2", {1, 0, 0});
        s.m_Shoji1Obj = ref(l1);
        s.m_Shoji2Obj = ref(l2);
        s.m_OnDoubleShoji = true;
        s.m_OpenPos1 = {-1, 0, 0};
        s.m_OpenPos2 = {2, 0, 0};
        s.m_OpenTime = 0.5f;
        s.m_OnOpenSendMessage = true;
        s.m_OpenSendMessageTag = "ShojiReceiver";
        s.m_OpenSendMessage = "ShojiOpened";
    });
    shoji->OpenShoji();
    w.advance(0.4);
    // The opening lasts 0.5 s: nothing is sent at 0.4 s, and by 0.6 s exactly one message is out
    // although two leaves have arrived.
    EXPECT_EQ(count("ShojiOpened"), 0);
    w.advance(0.2);
    EXPECT_EQ(count("ShojiOpened"), 1);
    EXPECT_EQ(l1->transform().localPosition(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(l2->transform().localPosition(), glm::vec3(2, 0, 0));

    // Its close message is the drawer's name; closing sends nothing.
    w.sendMessage(shoji->gameObject(), "CloseHikidashi");
    w.advance(1.0);
    EXPECT_FALSE(shoji->isOpen());
    EXPECT_EQ(l1->transform().localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(l2->transform().localPosition(), glm::vec3(1, 0, 0));
    // The result tells whether anything took the message, so this pins down that the sliding door
    // does not answer to this name.
    EXPECT_FALSE(w.sendMessage(shoji->gameObject(), "CloseShoji"));

    // Closed before it got there: the opening never finished, so no message.
    shoji->OpenShoji();
    w.advance(0.2);
    shoji->CloseHikidashi();
    w.advance(1.0);
    // Still the one from the first opening. 1.2 s after the second opening began, a completion
    // that was not cancelled would have been counted too.
    EXPECT_EQ(count("ShojiOpened"), 1);
    EXPECT_EQ(l1->transform().localPosition(), glm::vec3(0, 0, 0));
    // Two openings and two closings; the close that interrupts an opening plays its sound as well.
    EXPECT_EQ(count("PlayOpenShojiSound"), 4);
}

// --- rotating props ---------------------------------------------------------------------

TEST_F(PropsTest, ATurnLastsOneOverItsSpeedAndEndsExactlyOnItsAngle) {
    int calls = 0;
    double doneAt = -1;
    auto* k = make<KaitenController>("Wheel", {1, 0, 0}, [&](KaitenController& c, engine::SceneObject*) {
        // The pivot is an object of its own rather than a child, so it stays at the origin while
        // the wheel goes round it.
        engine::SceneObject* grid = w.createObject("Grid");
        c.m_KaitenGridObj = ref(grid);
        c.Type = KaitenController::m_OpenDirection::up;
        c.m_KaitenKakudo = 90.0f;
        // The speed is divided into one, not into the angle: at 2 the turn takes 1 / 2 = 0.5 s,
        // whether it covers 90 degrees or 180.
        c.m_Sokudo = 2.0f;
    });
    const double startAt = w.time().time;
    k->Kaiten([&] {
        ++calls;
        doneAt = w.time().time;
    });
    // Checked before any time passes: the tap sound comes with the call, not with the end of the
    // turn.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"PlayButtonTapSound"}));
    w.advance(1.0);
    EXPECT_EQ(calls, 1);
    // The end can be noticed only on a frame, so the time may be off by up to one and a half
    // frames, 0.025 s.
    EXPECT_NEAR(doneAt - startAt, 0.5, 1.5 / 60);
    // 90 degrees about +Y around the origin: (1,0,0) goes to (0,0,-1).
    EXPECT_TRUE(near(k->transform().position(), {0, 0, -1}));
    EXPECT_TRUE(sameRotation(k->transform().rotation(), engine::quatFromEuler({0, 90, 0})));
    EXPECT_FALSE(k->isTurning());
}

TEST_F(PropsTest, SetInitProcStopsATurnWithoutItsCallback) {
    int calls = 0;
    auto* k = make<KaitenController>("Wheel", {0, 0, 2}, [&](KaitenController& c, engine::SceneObject* o) {
        // A start angle other than zero shows that the reset returns to the starting pose and not
        // to no rotation.
        o->transform().setLocalEulerAngles({0, 0, 30});
        c.m_KaitenGridObj = ref(w.createObject("Grid"));
        c.Type = KaitenController::m_OpenDirection::right;
        c.m_KaitenKakudo = 180.0f;
    });
    k->Kaiten([&] { ++calls; });
    w.advance(0.3);
    k->SetInitProc();
    // Long enough for a turn that was merely hidden, not stopped, to finish and call back.
    w.advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(k->transform().localPosition(), glm::vec3(0, 0, 2));
    EXPECT_TRUE(sameRotation(k->transform().localRotation(), engine::quatFromEuler({0, 0, 30})));

    // A turn that was reset does not block the next one. The callback count stays at zero, because
    // this turn is cut short as well.
    k->Kaiten([&] { ++calls; });
    w.advance(0.3);
    const glm::vec3 midway = k->transform().position();
    k->InitProc();  // stops where it is
    w.advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(k->transform().position(), midway);
}

TEST_F(PropsTest, TurnAxisFollowsTheType) {
    using Dir = KaitenController::m_OpenDirection;
    const std::pair<Dir, glm::vec3> cases[] = {
        {Dir::up, {0, 1, 0}},      {Dir::down, {0, -1, 0}}, {Dir::left, {-1, 0, 0}}, {Dir::right, {1, 0, 0}},
        {Dir::forward, {0, 0, 1}}, {Dir::back, {0, 0, -1}}, {Dir(7), {0, 0, -1}}};
    for (auto [type, axis] : cases) {
        // The type is copied into the capture under its own name because C++17 does not let a
        // lambda capture a structured binding directly.
        auto* k =
            make<KaitenController>("Wheel", {}, [&, type = type](KaitenController& c, engine::SceneObject*) {
                c.m_KaitenGridObj = ref(w.createObject("Grid"));
                c.Type = type;
            });
        EXPECT_EQ(k->direction(), axis) << int(type);
    }
}

// --- clocks -----------------------------------------------------------------------------

TEST_F(PropsTest, ClockHandsFollowTheLocalTime) {
    struct Case {
        int h, m;
        bool reverse;
        float hour, minute;
    };
    // The hour hand moves 30 degrees an hour plus half a degree a minute: 15:45 gives 450 + 22.5 =
    // 472.5. The minute hand moves 6 degrees a minute: 45 gives 270. Hours are not reduced to
    // twelve, so noon is 360 and 23:59 is 719.5. Reversed clocks negate both.
    const Case cases[] = {
        {15, 45, false, 472.5f, 270.0f}, {15, 45, true, -472.5f, -270.0f}, {0, 0, false, 0, 0},
        {12, 0, false, 360.0f, 0},       {23, 59, false, 719.5f, 354.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ":" << c.m << (c.reverse ? " reversed" : ""));
        // The 37 seconds must have no effect. A minute hand that crept with them would stand 3.7
        // degrees further on and fail the check.
        engine::setLocalClock([&] { return engine::LocalDateTime{2024, 5, 1, c.h, c.m, 37}; });
        engine::SceneObject *hour = nullptr, *minute = nullptr;
        auto* t = make<TokeiController>("Clock", {}, [&](TokeiController& k, engine::SceneObject* o) {
            hour = leaf(o, "Hour");
            minute = leaf(o, "Minute");
            k.Type = TokeiController::KaitenAngle::z;
            k.onGyakuKaiten = c.reverse;
            k.hourObj = ref(hour);
            k.minuteObj = ref(minute);
        });
        EXPECT_FLOAT_EQ(t->HourAngle(c.h, c.m), c.hour);
        EXPECT_FLOAT_EQ(t->MinuteAngle(c.m), c.minute);
        w.frames(1);
        EXPECT_TRUE(sameRotation(hour->transform().rotation(), engine::quatFromEuler({0, 0, c.hour})));
        EXPECT_TRUE(sameRotation(minute->transform().rotation(), engine::quatFromEuler({0, 0, c.minute})));
        w.destroy(t->gameObject());
        w.frames(1);
    }
    // The axis follows the type.
    engine::setLocalClock([] { return engine::LocalDateTime{2024, 5, 1, 3, 0, 0}; });
    // This clock has no minute hand, so it must work with that reference left empty. Three o'clock
    // is 3 * 30 = 90 degrees, now about x.
    engine::SceneObject* hour = nullptr;
    make<TokeiController>("ClockX", {}, [&](TokeiController& k, engine::SceneObject* o) {
        hour = leaf(o, "Hour");
        k.Type = TokeiController::KaitenAngle::x;
        k.hourObj = ref(hour);
    });
    w.frames(1);
    EXPECT_TRUE(sameRotation(hour->transform().rotation(), engine::quatFromEuler({90, 0, 0})));
}

// --- the last door -----------------------------------------------------------------------

TEST_F(PropsTest, LastDoorHidesTheGameSwingsAndStartsTheClearOnce) {
    auto* door = make<LastDoor>("LastDoor", {}, [](LastDoor& d, engine::SceneObject*) {
        d.m_OpenAngle = {0, 100, 0};
    });
    w.frames(1);
    // Taken right before the tap with no frame in between, so the wait is counted from the first
    // tap.
    const long long tapFrame = w.time().frameCount;
    door->OpenTobira();
    w.advance(1.0);
    door->OpenTobira();  // a second tap while it swings
    w.advance(2.5);
    // The whole list is compared: the game's controls go first, then the sound, then the clear.
    // The second tap must add nothing to it.
    EXPECT_EQ(heardNames(),
              (std::vector<std::string>{"UnDispMenuButton", "UnDispMoveButton", "SetActiveItemSlot false",
                                        "PlayOpenDoorSound", "DispGameClear"}));
    // Refers to an entry inside the log, so it must be used before more time is advanced, as a new
    // entry can move the others.
    const std::string& clear = heard().back();
    const long long clearFrame = std::stoll(clear.substr(clear.find('@') + 1));
    // Had the second tap restarted the wait, the clear would be due 240 frames after the first
    // tap, but just 210 have run by now.
    EXPECT_EQ(clearFrame - tapFrame, 180);  // 3 s at 60 frames a second
    EXPECT_TRUE(sameRotation(door->transform().rotation(), engine::quatFromEuler({0, 100, 0})));
    // Goes on to 6.5 s, well past the 4 s at which a wait begun by the second tap would end.
    w.advance(3.0);
    EXPECT_EQ(count("DispGameClear"), 1);
}

}  // namespace
}  // namespace kissa
