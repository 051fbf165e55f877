#include "engine/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace engine::sdl {

namespace fs = std::filesystem;

std::vector<fs::path> fontSearchDirs(const std::vector<fs::path>& extra) {
    std::vector<fs::path> dirs = extra;
    // The environment folder goes after the given ones, so on a family both hold the given folder
    // wins. A variable set to nothing adds no folder.
    if (const char* d = std::getenv("KISSA_FONT_DIR"); d && *d) dirs.emplace_back(d);
    return dirs;
}

namespace {

struct Wanted {
    // A pointer to member, so one loop can fill or check the slots of any FontFiles.
    FontFace FontFiles::*slot;
    const char* family;
    const char* language;  // what a stand-in must cover; nullptr: no stand-in
};

// The families to look for, and the language each one is for.
const Wanted kWanted[] = {
    {&FontFiles::latin, "Noto Sans", "en"},
    {&FontFiles::arabic, "Noto Sans Arabic", "ar"},
    {&FontFiles::cjkJP, "Noto Sans CJK JP", "ja"},
    {&FontFiles::cjkKR, "Noto Sans CJK KR", "ko"},
    {&FontFiles::cjkSC, "Noto Sans CJK SC", "zh-cn"},
    {&FontFiles::cjkTC, "Noto Sans CJK TC", "zh-tw"},
    {&FontFiles::symbols, "Noto Sans Symbols2", nullptr},
};

// A font may list several family names, for instance one per language, so each is compared,
// ignoring case. The loop ends at the first index fontconfig has no name for.
bool hasFamily(FcPattern* font, const char* family) {
    FcChar8* f = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &f) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(f), family) == 0) return true;
    return false;
}

// A face that lists the same language for another territory counts as covering it; only
// FcLangDifferentLang is refused.
bool covers(FcPattern* font, const char* language) {
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language)) != FcLangDifferentLang;
}

// The regular face of `family` in `config`; with `language`, a face covering it stands in
// when the family is not there.
FontFace match(FcConfig* config, const char* family, const char* language) {
    FontFace face;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (language) FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddInteger(want, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig wants both substitutions done on the pattern before FcFontMatch compares it with
    // the fonts.
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, want, &result);
    FcPatternDestroy(want);
    if (!font) return face;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    int index = 0;
    // FcFontMatch gives the nearest font even when the family is absent, so its answer has to be
    // checked. Without a language only the exact family passes.
    const bool exact = hasFamily(font, family);
    if ((exact || (language && covers(font, language))) &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        face.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        face.family = exact ? family
                      : FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch
                          ? reinterpret_cast<const char*>(name)
                          : "";
        face.standIn = !exact;
    }
    // file and name point into the font pattern, so they are copied into face before it is
    // destroyed.
    FcPatternDestroy(font);
    return face;
}

}  // namespace

bool FontFiles::complete() const {
    // A null language marks a family as optional, so missing symbols do not make the set
    // incomplete, though missing() still names them.
    for (const Wanted& w : kWanted)
        if (w.language && (!(this->*w.slot).found() || (this->*w.slot).standIn)) return false;
    return true;
}

std::string FontFiles::missing() const {
    std::string out;
    for (const Wanted& w : kWanted) {
        const FontFace& f = this->*w.slot;
        if (f.found() && !f.standIn) continue;
        if (!out.empty()) out += ", ";
        out += w.family;
        if (f.found()) out += " (" + f.family + " instead)";
    }
    return out;
}

FontFiles findFonts(const std::vector<fs::path>& dirs) {
    FontFiles out;
    // Each given folder on its own, so the first that holds a family gives it.
    for (const fs::path& dir : dirs) {
        // With the error code, a folder that cannot be read is skipped instead of throwing.
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        // A new config holds no fonts, so a match can come only from this folder.
        FcConfig* config = FcConfigCreate();
        if (FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str())))
            for (const Wanted& w : kWanted)
                if (!(out.*w.slot).found()) out.*w.slot = match(config, w.family, nullptr);
        FcConfigDestroy(config);
    }
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (system) {
        for (const Wanted& w : kWanted)
            if (!(out.*w.slot).found()) out.*w.slot = match(system, w.family, w.language);
        FcConfigDestroy(system);
    }
    return out;
}

}  // namespace engine::sdl
