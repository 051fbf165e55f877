#pragma once
// Shared by the widget tests: a recording stand-in for the managers the widgets talk to
// (UI hub, sound manager, navigator, item bar) and a stage with a room, a screen and a
// widget object laid out as the templates lay them out.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "puzzles/frame/dial_turn.h"

namespace kissa::test {

// One message a stand-in received: "UIController.DispLockImage(true)", and what the probe
// said about the game at that moment.
struct Note {
    std::string text;
    std::string state;
};
std::vector<Note>& notes();
std::vector<std::string> noteTexts();
// The notes whose text starts with `prefix`.
int countNotes(const std::string& prefix);
// Asked at every note (tests set it to look at flags, groups...).
inline std::function<std::string()> probe;
// The managers a lock talks to, stood in by a PuzzleRecorder each (tests/support/stand_ins.h).
inline const std::vector<const char*> kLockManagers{"UIController", "AudioMixerController", "PanelWall",
                                                    "ItemController", "BoxController"};

// Sends a tap message ("OnButton2") to the widget's object, as its template's button would.
inline void Tap(engine::Component* widget, const char* message) {
    engine::world().sendMessage(widget->gameObject(), message);
}

// The dial stands at `deg` about `axis` and at 0 about the other two (within 0.05 degrees).
::testing::AssertionResult DialAt(engine::SceneObject* dial, DialAxis axis, float deg);

class PuzzleRecorder : public engine::Component {
    KISSA_COMPONENT(PuzzleRecorder, engine::Component)
public:
    static void bind(engine::Binder<PuzzleRecorder>& b) {
        using C = PuzzleRecorder;
        b.message("DispLockImage", &C::DispLockImage);
        b.message("UnlockLockImage", &C::UnlockLockImage);
        b.message("UnDispMoveButton", &C::UnDispMoveButton);
        b.message("OnScreenButton", &C::OnScreenButton);
        b.message("DeleteItem", &C::DeleteItem);
        b.message("PlayButtonTapSound", &C::PlayButtonTapSound);
        b.message("PlayLockKeySound", &C::PlayLockKeySound);
        b.message("OpenBox", &C::OpenBox);
    }
    void DispLockImage(const engine::Arg& a) { note("DispLockImage", a); }
    void UnlockLockImage() { note("UnlockLockImage", {}); }
    void UnDispMoveButton() { note("UnDispMoveButton", {}); }
    void OnScreenButton(const engine::Arg& a) { note("OnScreenButton", a); }
    void DeleteItem(const engine::Arg& a) { note("DeleteItem", a); }
    void PlayButtonTapSound() { note("PlayButtonTapSound", {}); }
    void PlayLockKeySound() { note("PlayLockKeySound", {}); }
    void OpenBox() { note("OpenBox", {}); }

private:
    void note(const char* msg, const engine::Arg& a);
};

class PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A room prop at `path` below the room root (parents made as needed, unrotated).
    engine::SceneObject* Prop(const std::string& path, glm::vec3 localPos = glm::vec3(0.f),
                              glm::vec3 euler = glm::vec3(0.f));
    // A widget object under the screen root: tag "UnitShikake", "GrpButtonObj" and the lamps
    // "GuideObj/checkImage1..lamps".
    engine::SceneObject* LockObject(int lamps, const std::string& name = "Lock");
    // Adds the widget with its settings given before its creation hook runs.
    template <class W>
    W* Attach(engine::SceneObject* obj, const std::function<void(W&)>& set = {}) {
        auto c = std::make_unique<W>();
        if (set) set(*c);
        W* raw = c.get();
        obj->attach(std::move(c));
        return raw;
    }
    // "1" for a lit lamp, "0" for an unlit one, by the lamp's scale and colour.
    std::string Lamps(engine::SceneObject* lock, int count) const;
    void Send(engine::SceneObject* obj, const char* msg) { w.sendMessage(obj, msg); }
    bool GroupShown(engine::SceneObject* lock) const;

    engine::World w;
    engine::MemoryStore store;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* screen = nullptr;
    // The lamp colours LockObject's widgets are given by the tests.
    static constexpr engine::Color32 kOn{255, 220, 80, 255};
    static constexpr engine::Color32 kOff{80, 80, 80, 255};
};

// The built-in room and screens of content/, with the managers standing in: for the story's
// locks, woken as their screens wake them and tapped through hit-testing.
class StoryRoomTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The screen as PanelWall makes it, up to its camera's arrival.
    engine::SceneObject* Visit(int screenNo);
    // Taps the object at `path` below the screen; whether the tap reached it.
    bool Tap(engine::SceneObject* screen, const std::string& path);
    // A lock's screen visited to try its lock: `button` (below the screen) takes no tap before
    // the camera arrives, then the lock image shows. Null when the screen did not load.
    engine::SceneObject* ArriveAtLock(int screenNo, const std::string& button);
    // After the right entry's OK: the lock opened (unlock image, `event` set) and moves on to
    // `next` after its second; then the screen goes.
    void ExpectOpensAndLeave(engine::SceneObject* screen, int event, int next);

    engine::World w;
    engine::MemoryStore store;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* wall = nullptr;
};

}  // namespace kissa::test
