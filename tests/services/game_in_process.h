#pragma once
// The built-in game (content/, main scene "title") in this process, one world per instance, as
// the boot screen starts it, on a store in memory. A case chooses the screen, the device's
// language, whether adverts run (off unless asked, as a no-adverts run: the banners hide), what an
// earlier run left in the store, and what to change before the first frame (an address, a flag).
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "core/state/application_controller.h"
#include "engine/adverts/advert_network.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/url.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/store.h"
#include "engine/ui/ui_input.h"
#include "services/ads/outbound_links.h"
#include "tests/support/game_world_access.h"

namespace kissa::testing {

struct GameSetup {
    glm::ivec2 screen{1080, 1920};
    std::string systemLanguage = "en";
    bool adverts = false;
    // Where the maker's banner comes from when adverts run.
    std::string bannerPicture = GameWorldAccess::kRefusingBannerAddress;
    std::function<void(engine::KeyValueStore&)> saved;  // written before the game starts
    std::function<void()> beforeStart;                  // after the scene loads, before its first frame

    // A screen, a device language and adverts on or off, the rest as above.
    static GameSetup On(glm::ivec2 screen, std::string device, bool adverts) {
        GameSetup s;
        s.screen = screen;
        s.systemLanguage = std::move(device);
        s.adverts = adverts;
        return s;
    }
};

class GameInProcess : public GameWorldAccess {
public:
    static constexpr const char* kTapSound = "Sound/Se/TapSound";
    static constexpr const char* kSystemTapSound = "Sound/Se/TapSystemButtonSound";
    static constexpr const char* kBoards = "CanvasUI/PanelCanvas/";

    explicit GameInProcess(const GameSetup& setup = {}) {
        ApplicationController::resetState();
        engine::setStore(&store);
        engine::Log::clear();
        engine::clearOpenedUrls();
        engine::setClipboardText("");
        savedScreen_ = engine::screenSize();
        engine::setScreenSize(setup.screen);
        engine::setSystemLanguage(setup.systemLanguage);
        engine::resources().setRoot(KISSA_SOURCE_DIR "/content");
        if (setup.saved) {
            setup.saved(store);
            store.flush();
            store.clearJournal();
        }
        engine::adverts().settings().off = !setup.adverts;
        loaded = engine::resources().loadScene("title");
        EXPECT_TRUE(loaded) << logText();
        if (setup.adverts) ApplicationController::noAds = false;
        setBannerAddress(setup.bannerPicture);
        if (setup.beforeStart) setup.beforeStart();
        world.frames(1);  // start-up: the saved state, the title
    }
    ~GameInProcess() {
        engine::setStore(nullptr);
        engine::setScreenSize(savedScreen_);
        engine::setSystemLanguage("");
        engine::setClipRoot(KISSA_SOURCE_DIR "/content");
        ApplicationController::resetState();
    }
    GameInProcess(const GameInProcess&) = delete;
    GameInProcess& operator=(const GameInProcess&) = delete;

    bool loaded = false;

private:
    glm::ivec2 savedScreen_{0};
};

}  // namespace kissa::testing
