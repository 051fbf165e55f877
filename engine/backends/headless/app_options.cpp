/*
 * Turns command-line words into an AppOptions and applies one to the current world. parse works
 * from left to right and stops at the first bad word, so the caller gets a full set of options or
 * none. setUpWorld passes the values on to the log, resources, screen, language and adverts, and
 * opens the store last.
 */
#include "engine/backends/headless/app_options.h"

#include <charconv>
#include <filesystem>

#include "engine/platform/files/data_folder.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"

namespace engine {

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    int wh[2] = {0, 0};
    const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string_view p = parts[i];
        // Five digits at most keep the number well inside int, so the conversion below needs no
        // check. The digit test also refuses signs, spaces and a second x: 1080x1920x3 leaves
        // 1920x3 as its height.
        if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        std::from_chars(p.data(), p.data() + p.size(), wh[i]);
        if (wh[i] < 16 || wh[i] > 16384) return std::nullopt;
    }
    return glm::ivec2(wh[0], wh[1]);
}

const char* AppOptions::usage() {
    return "options: [--content DIR] [--store PATH] [--screen WxH] [--lang CODE] [--scene NAME]\n"
           "         [--script FILE] [--debug-build] [--log]\n"
           "         [--no-ads] [--network none|carrier|lan] [--ads-load-delay SECONDS]\n"
           "         [--ads-fail-rate R] [--ads-show-fail-rate R]";
}

std::optional<AppOptions> AppOptions::parse(int argc, char** argv, std::string& error, std::vector<std::string>* rest) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next word as the value and moves i past it, so the loop does not read it as an
        // option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--content") {
            if (!value(o.content)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(o.storePath)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.language)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
            // With an error code is_directory does not throw; a path that does not exist gives
            // false and passes here.
            std::error_code ec;
            if (std::filesystem::is_directory(o.script, ec)) {
                error = "--script wants a file, got the folder " + o.script;
                return std::nullopt;
            }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            auto size = parseScreenSize(v);
            if (!size) {
                error = "--screen wants WxH (16 to 16384 pixels each), got " + v;
                return std::nullopt;
            }
            o.screen = *size;
        } else if (a == "--debug-build") {
            o.debugBuild = true;
        } else if (a == "--log") {
            o.echoLog = true;
        } else if (OptionParse p = parseAdvertOption(argc, argv, i, o.adverts, error);
                   p != OptionParse::NotMine) {
            // NotMine lets the branches below try the word; Bad ends parsing, with error handed to
            // the advert parser to fill.
            if (p == OptionParse::Bad) return std::nullopt;
        } else if (rest && a.rfind("--", 0) == 0) {
            // Without rest these words are errors. A word with no leading dashes is refused either
            // way, so an extra option cannot be followed by a plain value.
            rest->push_back(a);
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::unique_ptr<KeyValueStore> setUpWorld(const AppOptions& o) {
    Log::setEcho(o.echoLog);
    if (!o.content.empty()) resources().setRoot(o.content);
    setScreenSize(o.screen);
    if (!o.language.empty()) setSystemLanguage(o.language);
    setDebugBuild(o.debugBuild);
    applyAdvertOptions(o.adverts);
    std::string path = o.storePath.empty() ? (dataFolder() / "save.db").string() : o.storePath;
    std::unique_ptr<KeyValueStore> s = SqliteStore::open(path);
    // The engine gets a plain pointer; the caller owns the store and must keep it while the store
    // is in use.
    setStore(s.get());
    return s;
}

}  // namespace engine
