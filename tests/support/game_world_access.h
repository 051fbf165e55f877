#pragma once
// What a test of the built-in game reaches it through: its world and its store in memory, the
// objects by path, a player's taps, the clips heard and the keys written. The fixtures that start
// the game (on the main scene "title") own one each.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_input.h"
#include "services/ads/outbound_links.h"

namespace kissa::testing {

struct GameWorldAccess {
    static constexpr const char* kTitleButtons = "CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/";
    // The content's banner host is a placeholder: a test that let the title download from it would
    // wait on a name lookup. A local port that refuses at once stands in.
    static constexpr const char* kRefusingBannerAddress = "http://127.0.0.1:1/escape/tamsel_banner.png";

    // Where the title's banner download goes; after the scene loads, before its first frame.
    void setBannerAddress(const std::string& address) const {
        if (engine::SceneObject* o = world.findWithTag("OutboundLinks"))
            if (auto* links = o->getComponent<OutboundLinks>()) links->m_BannerPicture = address;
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
    // Every store key with its type and value, for comparing whole stores.
    std::map<std::string, std::string> storeContents() const {
        std::map<std::string, std::string> out;
        for (const auto& [key, e] : store.entries()) out[key] = std::to_string(int(e.type)) + ":" + e.text;
        return out;
    }
    // From the title into play at screen 100, the camera arrived: continue the saved game, or
    // start one when there is none (the title then shows only the start button). The button
    // punches for 0.2 s before it acts, then the camera flies.
    void play(double settle = 1.2) {
        const std::string b = kTitleButtons;
        tap(b + (shown(b + "LoadButton") ? "LoadButton" : "StartButton"));
        world.advance(settle);
    }

    engine::World world;
    engine::MemoryStore store;
};

}  // namespace kissa::testing
