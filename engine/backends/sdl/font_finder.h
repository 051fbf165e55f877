#pragma once
// Where the Noto fonts are. Folders are searched in order: those given with --font-dir,
// then $KISSA_FONT_DIR, then where Debian's fonts-noto-core and fonts-noto-cjk install
// them (/usr/share/fonts/truetype/noto, /usr/share/fonts/opentype/noto). The first folder
// that holds a face under any of its file names (directly or a few subfolders down) gives it.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

struct FontFiles {
    std::filesystem::path latin;  // Latin, Cyrillic, Greek
    std::filesystem::path arabic;
    std::filesystem::path cjk;      // a collection with the JP/KR/SC/TC faces, or one face
    std::filesystem::path symbols;  // arrows, stars and the like (optional)
    bool complete() const { return !latin.empty() && !arabic.empty() && !cjk.empty(); }
};

std::vector<std::filesystem::path> fontSearchDirs(const std::vector<std::filesystem::path>& extra);
FontFiles findFonts(const std::vector<std::filesystem::path>& dirs);

}  // namespace engine::sdl
