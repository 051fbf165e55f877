#pragma once
// Shared by the room-lock tests: the small room of tests/fixtures/room_locks/play (the snowman's
// dice below the object tagged "ShopController", the desk dials below "Cafe2FController"), the
// managers the locks talk to standing in as recorders, and the shop's candle flames kept as the
// shop's room script keeps them: a set of lit cups that the lock's messages change.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/stand_ins.h"

namespace kissa::test {

// The shop's candle flames: "DispEffCandleCupFlame1..5" light a cup, "DeleteAllEffCandleCupFlame"
// puts every one out. Each message is also a note ("ShopController.DispEffCandleCupFlame4()").
class TestCupFlames : public engine::Component {
    KISSA_COMPONENT(TestCupFlames, engine::Component)
public:
    std::set<int> lit;

    static void bind(engine::Binder<TestCupFlames>& b) {
        b.messages("DispEffCandleCupFlame", 1, 5, &TestCupFlames::Light);
        b.message("DeleteAllEffCandleCupFlame", &TestCupFlames::PutOut);
    }
    void Light(int index) {
        lit.insert(index + 1);
        notes().push_back({"ShopController.DispEffCandleCupFlame" + std::to_string(index + 1) + "()", ""});
    }
    void PutOut() {
        lit.clear();
        notes().push_back({"ShopController.DeleteAllEffCandleCupFlame()", ""});
    }
};

class RoomLockStage : public ::testing::Test {
protected:
    static constexpr int kTurnFrames = 8;  // a step of 1/8 s at 60 frames: it ends in the 8th frame

    void SetUp() override {
        ApplicationController::resetState();
        ApplicationController::NoSaveGameDataInit();
        engine::setStore(&store);
        engine::Log::clear();
        notes().clear();
        probe = nullptr;
        kissa_test::StandIn<PuzzleRecorder>(w, kLockManagers);
        engine::resources().setRoot(KISSA_SOURCE_DIR "/tests/fixtures/room_locks/play");
        room = engine::resources().instantiate("Room/Room");
        ASSERT_NE(room, nullptr);
        flames = room->find("Shop")->addComponent<TestCupFlames>();
        screen = w.createObject("Screen");
        screen->addComponent<engine::Canvas>();
    }
    void TearDown() override {
        probe = nullptr;
        engine::setStore(nullptr);
        ApplicationController::resetState();
        ApplicationController::NoSaveGameDataInit();
    }

    // A lock of the fixture ("Locks/<name>") on the screen, created as its screen creates it.
    engine::SceneObject* Lock(const std::string& name) {
        engine::SceneObject* lock = engine::resources().instantiate("Locks/" + name, screen);
        EXPECT_NE(lock, nullptr) << name;
        if (lock) w.sendMessage(lock, "MoveEnd");
        return lock;
    }
    // The screen goes: the lock with it.
    void Leave(engine::SceneObject* lock) {
        w.destroy(lock);
        w.frames(1);
    }
    void Tap(engine::SceneObject* lock, int button) {
        w.sendMessage(lock, ("OnButton" + std::to_string(button)).c_str());
    }
    // Taps and lets the turn end.
    void TapAndTurn(engine::SceneObject* lock, int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(lock, button);
            w.frames(kTurnFrames);
        }
    }
    engine::SceneObject* Die(int i) {
        static const char* const names[] = {"red1", "red2", "green1", "green2", "orange", "blue1", "blue2"};
        return room->find(std::string("Shop/shop_saikoro_yukidaruma/shop_saikoro_") + names[i]);
    }
    engine::SceneObject* DeskDial(int i) {
        return room->find("Cafe2F/cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial" + std::to_string(i + 1));
    }

    engine::World w;
    engine::MemoryStore store;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* screen = nullptr;
    TestCupFlames* flames = nullptr;
};

}  // namespace kissa::test
