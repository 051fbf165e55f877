#pragma once
// The built-in game (content/, main scene "title") in this process, one world per instance, as
// the boot screen starts it, on a store in memory. A case chooses the screen, the device's
// language, whether adverts run (the content ships without them, so the banners hide), what an
// earlier run left in the store, and what to change before the first frame (an address, a flag).
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "core/state/application_controller.h"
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

namespace kissa::testing {

struct GameSetup {
    glm::ivec2 screen{1080, 1920};
    std::string systemLanguage = "en";
    bool adverts = false;
    // Where the maker's banner comes from when adverts run: by default a local port that refuses
    // at once, so no test waits for a name lookup.
    std::string bannerPicture = "http://127.0.0.1:1/escape/tamsel_banner.png";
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

class GameInProcess {
public:
    static constexpr const char* kTapSound = "Sound/Se/TapSound";
    static constexpr const char* kSystemTapSound = "Sound/Se/TapSystemButtonSound";
    static constexpr const char* kTitleButtons = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/";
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
        loaded = engine::resources().loadScene("title");
        EXPECT_TRUE(loaded) << logText();
        if (setup.adverts) ApplicationController::noAds = false;
        if (engine::SceneObject* o = world.findWithTag("OutboundLinks"))
            if (auto* links = o->getComponent<OutboundLinks>()) links->m_BannerPicture = setup.bannerPicture;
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
    // Active in the hierarchy and not on its way out.
    bool shown(const std::string& path) const {
        engine::SceneObject* o = world.find(path);
        return o && o->activeInHierarchy() && !o->pendingDestroy();
    }
    glm::vec2 position(const std::string& path) const {
        engine::SceneObject* o = world.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? glm::vec2(o->transform().localPosition()) : glm::vec2(NAN);
    }
    // A player's tap on the object's middle, then one frame for it to land.
    void tap(const std::string& path) {
        world.service<engine::UiInput>().tapPath(path);
        world.frames(1);
    }
    void send(const char* tag, const char* msg, const engine::Arg& arg = {}) {
        world.sendToTag(tag, msg, arg);
    }
    // Plays of a clip since the world started.
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : world.service<engine::AudioService>().entries("play")) n += e.clip == clip;
        return n;
    }
    // Every store key with its type and value.
    std::map<std::string, std::string> storeContents() const {
        std::map<std::string, std::string> out;
        for (const auto& [key, e] : store.entries()) out[key] = std::to_string(int(e.type)) + ":" + e.text;
        return out;
    }
    // From the title into play at screen 100 with the camera arrived, as a player gets there.
    void play() {
        const std::string b = kTitleButtons;
        tap(b + (shown(b + "LoadButton") ? "LoadButton" : "StartButton"));
        world.advance(1.2);
    }

    engine::World world;
    engine::MemoryStore store;
    bool loaded = false;

private:
    glm::ivec2 savedScreen_{0};
};

}  // namespace kissa::testing
