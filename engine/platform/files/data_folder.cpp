/*
 * Works out the folder for the game's files from an override or the environment, and creates it on
 * request. dataFolder resolves the path afresh on each call, so a changed override or variable
 * counts from the next call on.
 */
#include "engine/platform/files/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path& overrideSlot() {
    static fs::path p;
    return p;
}

}  // namespace

fs::path resolveDataFolder(const std::function<const char*(const char*)>& getenv) {
    auto var = [&](const char* n) -> const char* {
        // A variable set to an empty string counts as unset, and an empty `getenv` function makes
        // them all unset.
        const char* v = getenv ? getenv(n) : nullptr;
        return v && *v ? v : nullptr;
    };
    if (const char* d = var("KISSA_DATA_DIR")) return fs::path(d);
    if (const char* x = var("XDG_DATA_HOME"); x && fs::path(x).is_absolute()) return fs::path(x) / "kissa";
    if (const char* h = var("HOME")) return fs::path(h) / ".local" / "share" / "kissa";
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : tmp) / "kissa";
}

fs::path dataFolder() {
    fs::path p = overrideSlot().empty()
                     ? resolveDataFolder([](const char* n) -> const char* { return std::getenv(n); })
                     : overrideSlot();
    std::error_code ec;
    // Checked on each call, so a folder deleted while the game runs is made again, missing parents
    // included.
    if (!fs::is_directory(p, ec)) {
        fs::create_directories(p, ec);
        if (ec) Log::error("data folder \"" + p.string() + "\" could not be created: " + ec.message());
    }
    return p;
}

void setDataFolder(fs::path folder) {
    overrideSlot() = std::move(folder);
}

}  // namespace engine
