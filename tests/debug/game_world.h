#pragma once
// The built-in game in this process, on a store in memory: the main scene "title" of content/,
// started as the boot screen would start it, for tests that drive the debug tools through the
// real templates. With `debugBuild` the game runs in the debug setting (the overlay exists).
// Adverts are off (a no-adverts run) unless `adverts` asks for them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/state/application_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/adverts/advert_network.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "tests/support/game_world_access.h"

namespace kissa::testing {

class GameWorld : public ::testing::Test, public GameWorldAccess {
protected:
    explicit GameWorld(bool debugBuild = false, bool adverts = false)
        : debugBuild_(debugBuild), adverts_(adverts) {}

    void SetUp() override {
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        savedScreen_ = engine::screenSize();
        engine::setScreenSize(screen_);
        engine::setDebugBuild(debugBuild_);
        engine::adverts().settings().off = !adverts_;
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        ASSERT_TRUE(engine::resources().loadScene("title")) << logText();
        setBannerAddress(kRefusingBannerAddress);
        world.frames(1);  // start-up: the saved state, the title
    }
    void TearDown() override {
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen_);
        engine::setDebugBuild(false);
        engine::setClipRoot(KISSA_SOURCE_DIR "/content");
        ApplicationController::resetState();
    }
    // The room and debug tests time their cut-scenes from 1 s after the tap.
    void play() { GameWorldAccess::play(1.0); }

    glm::ivec2 screen_{1080, 1920};  // the device's screen in pixels, set before SetUp

private:
    bool debugBuild_;
    bool adverts_;
    glm::ivec2 savedScreen_{0};
};

}  // namespace kissa::testing
