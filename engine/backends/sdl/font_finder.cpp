#include "engine/backends/sdl/font_finder.h"

#include <cstdlib>
#include <initializer_list>
#include <system_error>

namespace engine::sdl {

namespace fs = std::filesystem;

std::vector<fs::path> fontSearchDirs(const std::vector<fs::path>& extra) {
    std::vector<fs::path> dirs = extra;
    if (const char* d = std::getenv("KISSA_FONT_DIR"); d && *d) dirs.emplace_back(d);
    dirs.emplace_back("/usr/share/fonts/truetype/noto");
    dirs.emplace_back("/usr/share/fonts/opentype/noto");
    return dirs;
}

namespace {

fs::path find(const std::vector<fs::path>& dirs, std::initializer_list<const char*> names) {
    std::error_code ec;
    // An earlier folder wins with any of the names, even from one of its subfolders.
    for (const fs::path& d : dirs) {
        if (!fs::is_directory(d, ec)) continue;
        for (const char* name : names)
            if (fs::is_regular_file(d / name, ec)) return d / name;
        auto it = fs::recursive_directory_iterator(d, fs::directory_options::skip_permission_denied, ec);
        fs::path best;
        size_t bestRank = names.size();
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it.depth() >= 3) it.disable_recursion_pending();
            size_t rank = 0;
            for (const char* name : names) {
                if (rank >= bestRank) break;
                if (it->path().filename() == name && it->is_regular_file(ec)) {
                    best = it->path();
                    bestRank = rank;
                }
                ++rank;
            }
        }
        ec.clear();
        if (!best.empty()) return best;
    }
    return {};
}

}  // namespace

FontFiles findFonts(const std::vector<fs::path>& dirs) {
    FontFiles f;
    f.latin = find(dirs, {"NotoSans-Regular.ttf", "NotoSans-Regular.otf", "NotoSansDisplay-Regular.ttf"});
    f.arabic = find(dirs, {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf",
                           "NotoSansArabicUI-Regular.ttf", "NotoKufiArabic-Regular.ttf"});
    f.cjk = find(dirs, {"NotoSansCJK-Regular.ttc", "NotoSansCJKjp-Regular.otf", "NotoSansJP-Regular.otf",
                        "NotoSansCJKsc-Regular.otf", "NotoSerifCJK-Regular.ttc"});
    f.symbols = find(dirs, {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf"});
    return f;
}

}  // namespace engine::sdl
