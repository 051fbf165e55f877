#pragma once
// Command-line options shared by the headless runner and the windowed game, and the
// set-up both do before the first frame (content, store, screen, language, first scene).
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/adverts/advert_options.h"

namespace engine {

class KeyValueStore;

struct AppOptions {
    std::string content;      // content folder ("" = the built-in one)
    std::string storePath;    // "" = <data folder>/save.db
    glm::ivec2 screen{1080, 1920};
    std::string language;     // "" = from the environment
    std::string scene = "boot";
    std::string script;       // "" = standard input (headless) / none (window)
    bool debugBuild = false;
    bool echoLog = false;
    AdvertOptions adverts;    // the simulated advert network and the device's network

    // Parses argv; on a bad option fills error and returns nullopt. `extra` lists options
    // a backend accepts on top ("--fullscreen" ...); they are returned in `rest`.
    static std::optional<AppOptions> parse(int argc, char** argv, std::string& error,
                                           std::vector<std::string>* rest = nullptr);
    static const char* usage();
};

// "WxH" (or "WXH"): two decimal sizes of 16 to 16384 pixels, nothing else.
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

// Applies the options to the current world and opens the store. The store lives as
// long as the returned object.
std::unique_ptr<KeyValueStore> setUpWorld(const AppOptions& opts);

}  // namespace engine
