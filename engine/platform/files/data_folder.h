#pragma once
// The per-user folder where the game keeps its files (save database, photos):
// the override if set, else $KISSA_DATA_DIR, else $XDG_DATA_HOME/kissa, else
// ~/.local/share/kissa. It is created when missing.
#include <filesystem>
#include <functional>

namespace engine {

// The folder from the environment alone (nothing created). Relative values of XDG_DATA_HOME
// are ignored, as the XDG rules say. Without any usable variable: the system temp folder's "kissa".
std::filesystem::path resolveDataFolder(const std::function<const char*(const char*)>& getenv);

// Creates the folder if needed (a failure is logged; the path is returned all the same).
std::filesystem::path dataFolder();
// An empty path removes the override.
void setDataFolder(std::filesystem::path folder);

}  // namespace engine
