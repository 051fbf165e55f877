#include "engine/backends/headless/app_options.h"

#include <cstdio>

#include "engine/platform/files/data_folder.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"

namespace engine {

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
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char x = 0;
            if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
                w > 16384 || h > 16384) {
                error = "--screen wants WxH, got " + v;
                return std::nullopt;
            }
            o.screen = {w, h};
        } else if (a == "--debug-build") {
            o.debugBuild = true;
        } else if (a == "--log") {
            o.echoLog = true;
        } else if (OptionParse p = parseAdvertOption(argc, argv, i, o.adverts, error);
                   p != OptionParse::NotMine) {
            if (p == OptionParse::Bad) return std::nullopt;
        } else if (rest && a.rfind("--", 0) == 0) {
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
    setStore(s.get());
    return s;
}

}  // namespace engine
