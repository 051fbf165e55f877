#pragma once
// The built-in game in this process, on a store in memory: the main scene "title" of content/,
// started as the boot screen would start it, for tests that drive the debug tools through the
// real templates. With `debugBuild` the game runs in the debug setting (the overlay exists).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/state/application_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"

namespace kissa::testing {

class GameWorld : public ::testing::Test {
protected:
    explicit GameWorld(bool debugBuild = false) : debugBuild_(debugBuild) {}

    void SetUp() override {
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        savedScreen_ = engine::screenSize();
        engine::setScreenSize(screen_);
        engine::setDebugBuild(debugBuild_);
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        ASSERT_TRUE(engine::resources().loadScene("title")) << logText();
        world.frames(1);  // start-up: the saved state, the title
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen_);
        engine::setDebugBuild(false);
        engine::setClipRoot(KISSA_SOURCE_DIR "/content");
        ApplicationController::resetState();
    }

    static std::string logText() {
        std::string s;
        for (auto& l : engine::Log::lines()) s += l.text + "\n";
        return s;
    }
    engine::SceneObject* find(const std::string& path) const { return world.find(path); }
    template <class T>
    T* get(const std::string& path) const {
        engine::SceneObject* o = world.find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    bool shown(const std::string& path) const {
        engine::SceneObject* o = world.find(path);
        return o && o->activeInHierarchy() && !o->pendingDestroy();
    }
    // A player's tap on the object's middle, then one frame for it to land.
    void tap(const std::string& path) {
        world.service<engine::UiInput>().tapPath(path);
        world.frames(1);
    }
    void send(const char* tag, const char* msg) { world.sendToTag(tag, msg); }
    // From the title into play at screen 100, the camera arrived.
    void play() {
        tap("CanvasUI/TitleUIObj/ContinueButton");
        world.advance(1.0);
    }
    // Every store key with its type and value, for comparing whole stores.
    std::map<std::string, std::string> storeContents() const {
        std::map<std::string, std::string> out;
        for (const auto& [key, e] : store.entries()) out[key] = std::to_string(int(e.type)) + ":" + e.text;
        return out;
    }
    // Plays of a clip since the world started.
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : world.service<engine::AudioService>().entries("play")) n += e.clip == clip;
        return n;
    }

    engine::World world;
    engine::MemoryStore store;
    glm::ivec2 screen_{1080, 1920};  // the device's screen in pixels, set before SetUp

private:
    bool debugBuild_;
    glm::ivec2 savedScreen_{0};
};

}  // namespace kissa::testing
