// The stand-ins and the stage of the widget tests (no tests of its own).
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/transform.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/stand_ins.h"

namespace kissa::test {

KISSA_REGISTER(PuzzleRecorder)

std::vector<Note>& notes() {
    // One list for the whole test program, created on first use. It carries over from test to
    // test, so both SetUps clear it.
    static std::vector<Note> n;
    return n;
}

std::vector<std::string> noteTexts() {
    std::vector<std::string> out;
    for (const Note& n : notes()) out.push_back(n.text);
    return out;
}

int countNotes(const std::string& prefix) {
    int n = 0;
    // Searching backwards from position 0 can only match at the very start. A prefix without its
    // bracket counts calls with any argument: "PanelWall.OnScreenButton" matches both (810) and
    // (416).
    for (const Note& note : notes()) n += note.text.rfind(prefix, 0) == 0;
    return n;
}

::testing::AssertionResult DialAt(engine::SceneObject* dial, DialAxis axis, float deg) {
    if (!dial) return ::testing::AssertionFailure() << "no dial";
    const glm::quat a = glm::normalize(dial->transform().localRotation());
    const glm::quat b = glm::normalize(engine::quatFromEuler(DialEuler(axis, deg)));
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.7071
    // gives 90 degrees. abs is needed because q and -q are the same rotation, and min because
    // rounding above 1 would make acos return NaN.
    const float off = glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
    if (off < 0.05f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << dial->name() << " is " << off << " degrees off " << deg;
}

void PuzzleRecorder::note(const char* msg, const engine::Arg& a) {
    // Uses the object's tag, not its name, as the manager's name. A message without an argument
    // ends in "()", one with an argument reads like "ItemController.DeleteItem(18)".
    std::string text = gameObject()->tag() + "." + msg + "(" + (a.isNone() ? "" : a.describe()) + ")";
    // The probe runs while the message is being delivered, so it sees the flags as the widget had
    // them at that step and can prove an order of steps.
    notes().push_back({std::move(text), probe ? probe() : std::string()});
}

// State, store, log and notes are reset before any object exists, so nothing created below sees
// leftovers of an earlier test.
void PuzzleTest::SetUp() {
    ApplicationController::resetState();
    engine::setStore(&store);
    engine::Log::clear();
    notes().clear();
    probe = nullptr;
    kissa_test::StandIn<PuzzleRecorder>(w, kLockManagers);
    room = w.createObject("Room");
    room->setTag("RoomController");
    screen = w.createObject("Screen");
    screen->addComponent<engine::Canvas>();
}

void PuzzleTest::TearDown() {
    // The probe is global and may refer to a test's local variables, so it must not outlive the
    // test.
    probe = nullptr;
    // The store is a member of the fixture and dies with it; the engine has to drop its pointer
    // first.
    engine::setStore(nullptr);
    ApplicationController::resetState();
}

engine::SceneObject* PuzzleTest::Prop(const std::string& path, glm::vec3 localPos, glm::vec3 euler) {
    engine::SceneObject* at = room;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // Existing parts are reused, so the fifteen bead paths of an abacus share one "Shop" and
        // one "abacus". Only the last part gets the position and angles, and a repeated path moves
        // the object already there.
        engine::SceneObject* next = at->findChild(part);
        at = next ? next : w.createObject(part, at);
    }
    at->transform().setLocalPosition(localPos);
    at->transform().setLocalEulerAngles(euler);
    return at;
}

engine::SceneObject* PuzzleTest::LockObject(int lamps, const std::string& name) {
    engine::SceneObject* lock = w.createObject(name, screen);
    lock->setTag("UnitShikake");
    w.createObject("GrpButtonObj", lock);
    // Made even for 0 lamps, in which case it has no children.
    engine::SceneObject* guide = w.createObject("GuideObj", lock);
    for (int i = 1; i <= lamps; ++i)
        w.createObject("checkImage" + std::to_string(i), guide)->addComponent<engine::Image>();
    return lock;
}

std::string PuzzleTest::Lamps(engine::SceneObject* lock, int count) const {
    std::string s;
    for (int i = 1; i <= count; ++i) {
        engine::SceneObject* lamp = lock->find("GuideObj/checkImage" + std::to_string(i));
        const bool lit = lamp->transform().localScale() == glm::vec3(1.f) &&
                         lamp->getComponent<engine::Image>()->color() == kOn.toFloat();
        const bool unlit = lamp->transform().localScale() == glm::vec3(0.6f) &&
                           lamp->getComponent<engine::Image>()->color() == kOff.toFloat();
        // Scale and colour must agree. A lamp with the lit size but the unlit colour gives "?",
        // which matches neither expected digit.
        s += lit ? "1" : unlit ? "0" : "?";
    }
    return s;
}

bool PuzzleTest::GroupShown(engine::SceneObject* lock) const {
    return lock->find("GrpButtonObj")->activeSelf();
}

void StoryRoomTest::SetUp() {
    ApplicationController::resetState();
    engine::setStore(&store);
    notes().clear();
    kissa_test::StandIn<PuzzleRecorder>(
        w, {"UIController", "AudioMixerController", "PanelWall", "ItemController"});
    engine::SceneObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    room = engine::resources().instantiate("Room/Room");
    // A failed assertion here ends SetUp and keeps the test body from running, so tests needn't
    // check the room.
    ASSERT_NE(room, nullptr);
    wall = w.createObject("PanelWallCanvas");
    wall->addComponent<engine::Canvas>();
}

void StoryRoomTest::TearDown() {
    engine::setStore(nullptr);
    ApplicationController::resetState();
}

engine::SceneObject* StoryRoomTest::Visit(int screenNo) {
    // Set before the screen is made, so that components waking during its creation already find
    // the new number.
    ApplicationController::nowScreenNo = screenNo;
    engine::SceneObject* s =
        engine::resources().instantiate("Screen/Screen" + std::to_string(screenNo), wall);
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value;
    // callers must handle null.
    EXPECT_NE(s, nullptr);
    return s;
}

bool StoryRoomTest::Tap(engine::SceneObject* screen, const std::string& path) {
    engine::SceneObject* target = screen->find(path);
    EXPECT_NE(target, nullptr) << path;
    // Counts as reached only if the target itself took the tap; another object taking it gives
    // false.
    return target && w.service<engine::UiInput>().tapObject(target) == target;
}

engine::SceneObject* StoryRoomTest::ArriveAtLock(int screenNo, const std::string& button) {
    engine::SceneObject* s = Visit(screenNo);
    if (!s) return nullptr;
    EXPECT_FALSE(Tap(s, button)) << "tapped before the camera arrived";
    w.advance(1.0);
    // Counts over all notes so far, so a test visiting several locks must clear the notes before
    // each.
    EXPECT_EQ(countNotes("UIController.DispLockImage(true)"), 1);
    return s;
}

void StoryRoomTest::ExpectOpensAndLeave(engine::SceneObject* screen, int event, int next) {
    EXPECT_EQ(countNotes("UIController.UnlockLockImage"), 1);
    EXPECT_TRUE(ApplicationController::eventInfo[size_t(event)]);
    // Goes a little past the one second delay, after which the move to the next screen must be the
    // last note.
    w.advance(1.1);
    EXPECT_EQ(noteTexts().back(), "PanelWall.OnScreenButton(" + std::to_string(next) + ")");
    w.destroy(screen);
    w.frames(1);
}

}  // namespace kissa::test
