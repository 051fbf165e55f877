#pragma once
// Where the faces are, found by fontconfig: the Noto families the window draws with (Noto
// Sans for Latin, Cyrillic and Greek, Noto Sans Arabic, the JP, KR, SC and TC faces of Noto
// Sans CJK, Noto Sans Symbols 2), each of regular weight. The folders given (--font-dir, then
// $KISSA_FONT_DIR) are searched first, each on its own and with its subfolders, then the
// system's fonts. A family the system does not have is stood in for by the face fontconfig
// finds for its language (so Arabic or Japanese still show, in another face); the face is
// then marked as a stand-in.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

struct FontFace {
    std::filesystem::path file;  // empty: none found
    int index = 0;               // the face's number in a collection
    std::string family;
    bool standIn = false;  // not the family asked for, only one that covers its language
    bool found() const { return !file.empty(); }
};

struct FontFiles {
    FontFace latin;  // Latin, Cyrillic, Greek
    FontFace arabic;
    FontFace cjkJP, cjkKR, cjkSC, cjkTC;
    FontFace symbols;  // arrows, stars and the like (optional)
    // Every face of the Noto families found, none stood in for (the symbols are optional).
    bool complete() const;
    // "Noto Sans Arabic, Noto Sans CJK KR": the families not found or stood in for.
    std::string missing() const;
};

std::vector<std::filesystem::path> fontSearchDirs(const std::vector<std::filesystem::path>& extra);
FontFiles findFonts(const std::vector<std::filesystem::path>& dirs);

}  // namespace engine::sdl
