/*
 * Draws whole texts into textures and caches them by content and settings. It serves as the font
 * source for layoutText, which calls back into fontFor, provides and measure while breaking lines.
 * Those callbacks read the pixel size and Han face that begin() stores, so begin() must run before
 * any layout. picture() then draws the resulting runs with the same faces and uploads the canvas,
 * and endFrame() drops pictures that have gone unused.
 */
#include "engine/backends/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/platform/language.h"
#include "engine/platform/log.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 400;

// True for an empty string as well.
bool allSpaces(const std::u32string& s) {
    return std::all_of(s.begin(), s.end(), [](char32_t c) { return c == U' ' || c == U'\u3000'; });
}

}  // namespace

TextRenderer::TextRenderer(FontFiles files, std::string hanLanguage)
    : files_(std::move(files)), hanLanguage_(std::move(hanLanguage)) {
    // The order here must match the slot constants, since slots index faces_ directly.
    const FontFace* bySlot[SlotCount] = {&files_.latin, &files_.arabic, &files_.cjkJP,  &files_.cjkKR,
                                         &files_.cjkSC, &files_.cjkTC,  &files_.symbols};
    for (int s = 0; s < SlotCount; ++s) faces_[s] = {bySlot[s]->file.string(), bySlot[s]->index, nullptr};
    // Stops at the first face that opens; the others wait until a text needs them.
    for (int s = 0; s < SlotCount && !ready_; ++s) ready_ = font(s, 16) != nullptr;
    if (!files_.complete())
        Log::warning("text: Noto fonts missing (" + files_.missing() +
                     "); install fonts-noto-core and fonts-noto-cjk or pass --font-dir");
    if (!ready_) Log::error("text: no font could be opened; texts will not be drawn");
}

// Fonts are closed here, so the renderer has to be destroyed before TTF_Quit.
TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) deleteTexture(e.picture.texture);
    for (auto& [key, f] : open_)
        if (f.font) TTF_CloseFont(f.font);
}

// A failed open stays in the map with a null font, so it is tried and logged once per file and
// index. Faces keep pointers to these entries, which must therefore not move or be erased while
// the renderer lives.
TextRenderer::OpenFace& TextRenderer::openFace(const std::string& file, long index, int px) {
    auto [it, added] = open_.try_emplace({file, index});
    if (added) {
        it->second.font = TTF_OpenFontIndex(file.c_str(), px, index);
        it->second.size = px;
        if (it->second.font)
            TTF_SetFontHinting(it->second.font, TTF_HINTING_LIGHT);
        else
            Log::warning("text: cannot open " + file + " (face " + std::to_string(index) +
                         "): " + TTF_GetError());
    }
    return it->second;
}

// The returned font is shared and resized in place, so it has the requested size only until the
// next call for that face with another px. Null for a bad slot, an empty file name or a face that
// will not open.
TTF_Font* TextRenderer::font(int slot, int px) {
    if (slot < 0 || slot >= SlotCount || faces_[slot].file.empty()) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    Face& face = faces_[slot];
    if (!face.open) {
        // Each face is opened once, at its first use, and sized for each text (a collection's
        // JP, KR, SC and TC faces are four faces of one file).
        face.open = &openFace(face.file, face.index, px);
        // The script code for Arabic, which the shaper uses to join letters.
        if (slot == Arabic && face.open->font) TTF_SetFontScriptName(face.open->font, "Arab");
    }
    OpenFace& f = *face.open;
    if (!f.font) return nullptr;
    if (f.size != px) {
        // f.size changes only after success, so a later call tries again.
        if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
        f.size = px;
    }
    return f.font;
}

// Han characters look different by region, so one face is picked for the whole text. The first
// kana or Hangul found decides, whatever the language; otherwise the language code does: "zh-TW"
// gives the TC face, plain "zh" the SC one, and "en" falls through to JP.
int TextRenderer::hanSlot(const std::u32string& text) const {
    for (char32_t c : text) {
        Script s = scriptOf(c);
        if (s == Script::Kana) return CjkJP;
        if (s == Script::Hangul) return CjkKR;
    }
    std::string lang = hanLanguage_.empty() ? systemLanguage() : hanLanguage_;
    if (lang.rfind("ko", 0) == 0) return CjkKR;
    if (lang.rfind("zh", 0) == 0) {
        bool traditional = lang.find("Hant") != std::string::npos || lang.find("TW") != std::string::npos ||
                           lang.find("HK") != std::string::npos || lang.find("MO") != std::string::npos;
        return traditional ? CjkTC : CjkSC;
    }
    return CjkJP;
}

// Sets the state that provides, fontFor and measure work from.
void TextRenderer::begin(const std::u32string& text, int px) {
    px_ = std::clamp(px, 1, kMaxPixelSize);
    han_ = hanSlot(text);
}

bool TextRenderer::provides(int slot, char32_t c) {
    TTF_Font* f = font(slot, px_);
    return f && TTF_GlyphIsProvided32(f, Uint32(c));
}

int TextRenderer::fontFor(char32_t c) {
    int first = Latin;
    switch (scriptOf(c)) {
        case Script::Arabic:
            first = Arabic;
            break;
        case Script::Han:
            first = han_;
            break;
        case Script::Kana:
            // Kana stay in the text's Han face to match its characters, except that a Korean text
            // takes them from the JP face.
            first = han_ == CjkKR ? CjkJP : han_;
            break;
        case Script::Hangul:
            first = CjkKR;
            break;
        default:
            break;
    }
    if (provides(first, c)) return first;
    // The preferred face lacks the character, so the others are asked in this order.
    for (int s : {int(Latin), han_, int(Arabic), int(Symbols), int(CjkJP)})
        if (provides(s, c)) return s;
    // No face asked has the character; settle for one that opens, so the run can still be
    // measured.
    if (font(first, px_)) return first;
    for (int s = 0; s < SlotCount; ++s)
        if (font(s, px_)) return s;
    return first;
}

float TextRenderer::measure(int slot, std::u32string_view text, bool rtl) {
    TTF_Font* f = font(slot, px_);
    if (!f || text.empty()) return 0.f;
    // Direction is a setting of the shared font, so it is set before every measurement and again
    // before drawing.
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, encodeUtf8(text).c_str(), &w, &h) != 0) return 0.f;
    return float(w);
}

std::vector<TextLine> TextRenderer::layout(const std::string& utf8, int px, int wrap) {
    std::u32string text = decodeUtf8(utf8);
    begin(text, px);
    return layoutText(text, float(wrap), *this, hanLanguage_.empty() ? systemLanguage() : hanLanguage_);
}

// The result points into cache_, so callers should fetch it anew each frame; that also refreshes
// lastUsed and keeps the entry alive.
const TextRenderer::Picture* TextRenderer::picture(const std::string& utf8, int px, int wrap,
                                                   TextAlign align) {
    if (utf8.empty() || !ready_) return nullptr;
    px = std::clamp(px, 1, kMaxPixelSize);
    // The text comes last, so a '|' inside it cannot be mistaken for a separator.
    std::string key = std::to_string(px) + '|' + std::to_string(wrap) + '|' + std::to_string(int(align)) +
                      '|' + hanLanguage_ + '|' + utf8;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture.texture.id ? &it->second.picture : nullptr;
    }
    // Entered before the work starts: if a step below gives up, the entry keeps id 0 and repeated
    // calls return nullptr cheaply until it ages out.
    Entry& entry = cache_[key];
    entry.lastUsed = frame_;

    std::vector<TextLine> lines = layout(utf8, px, wrap);
    std::set<int> used;
    for (const TextLine& l : lines)
        for (const TextRun& r : l.runs) used.insert(r.font);
    if (used.empty()) used.insert(Latin);
    // Noto Sans Arabic reserves room for stacked marks (over 2 em a line); lines are kept to
    // about 1.6 em, the marks of ordinary text still fit.
    const int maxAscent = int(std::ceil(px * 1.16)), maxDescent = int(std::ceil(px * 0.45));
    int ascent = 0, descent = 0;
    for (int s : used)
        if (TTF_Font* f = font(s, px)) {
            ascent = std::max(ascent, std::min(TTF_FontAscent(f), maxAscent));
            // SDL_ttf gives the descent as a negative number below the baseline.
            descent = std::max(descent, std::min(-TTF_FontDescent(f), maxDescent));
        }
    const int lineHeight = std::max(1, ascent + descent);
    float widest = 0.f;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    GLint maxSize = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The extra pixel leaves room for run positions being rounded: 80.2 becomes 82.
    const int w = std::min(int(std::ceil(widest)) + 1, int(maxSize));
    const int h = std::min(int(lines.size()) * lineHeight, int(maxSize));
    // Text made only of spaces ends here, since layout trims them and leaves no width.
    if (widest <= 0.f || h <= 0) return nullptr;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int top = int(i) * lineHeight;
        const int baseline = top + ascent;
        // On a canvas 82 wide, a line of 40 starts at 0, 21 or 42.
        float x0 = align == TextAlign::Left     ? 0.f
                   : align == TextAlign::Center ? (float(w) - line.width) * 0.5f
                                                : float(w) - line.width;
        for (const TextRun& r : line.runs) {
            // Nothing to draw, and the following runs already have the gap in their x.
            if (allSpaces(r.text)) continue;
            TTF_Font* f = font(r.font, px);
            if (!f) continue;
            TTF_SetFontDirection(f, r.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, encodeUtf8(r.text).c_str(), white);
            if (!s) continue;
            // Onto transparent black with blending, white glyphs come out premultiplied.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            // Uses the face's full ascent, not the limited one, so that all runs share a baseline.
            // With a line ascent of 12 and a face ascent of 15 the first line starts at -3, and
            // SDL clips what falls outside.
            SDL_Rect dst{int(std::lround(x0 + r.x)), baseline - TTF_FontAscent(f), s->w, s->h};
            SDL_BlitSurface(s, nullptr, canvas, &dst);
            SDL_FreeSurface(s);
        }
    }
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(canvas);
    // Copied row by row because a surface's pitch may be wider than w * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::copy_n(static_cast<const uint8_t*>(canvas->pixels) + size_t(y) * size_t(canvas->pitch),
                    size_t(w) * 4, pixels.data() + size_t(y) * size_t(w) * 4);
    SDL_UnlockSurface(canvas);
    SDL_FreeSurface(canvas);
    entry.picture.texture = uploadTexture(pixels.data(), w, h, false, true);
    entry.picture.lines = int(lines.size());
    entry.picture.lineHeight = lineHeight;
    return entry.picture.texture.id ? &entry.picture : nullptr;
}

// Call once a frame, as ages are counted in these calls. With maxAge 60, a picture last used at
// frame 10 survives frame 70 and goes at 71.
void TextRenderer::endFrame(int maxAge) {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > maxAge) {
            deleteTexture(it->second.picture.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
