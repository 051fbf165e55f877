#pragma once
// Texts as textures: laid out by text_layout, shaped and drawn by SDL_ttf (HarfBuzz
// inside) with the Noto faces: Noto Sans for Latin, Cyrillic and Greek, Noto Sans Arabic,
// and one face of Noto Sans CJK for Chinese, Japanese and Korean. Han characters take the
// face of the text's own kana (Japanese) or hangul (Korean), otherwise that of the Han
// language (the system language unless set: "ja", "ko", "zh-Hans"/"zh-CN", "zh-Hant"/"zh-TW").
// Pictures are white with alpha (premultiplied); the colour is applied when drawing.
// A text not drawn for a few seconds lets its texture go.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/backends/sdl/font_finder.h"
#include "engine/backends/sdl/gl_resources.h"
#include "engine/backends/sdl/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class TextRenderer : public FontMetrics {
public:
    explicit TextRenderer(FontFiles files, std::string hanLanguage = "");
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Whether any face could be opened (without one texts draw nothing).
    bool ready() const { return ready_; }
    const FontFiles& files() const { return files_; }
    void setHanLanguage(std::string code) { hanLanguage_ = std::move(code); }

    struct Picture {
        GlTexture texture;
        int lines = 0;
        int lineHeight = 0;
    };
    // The text at `pixelSize` broken into lines of at most `wrapWidth` pixels (<= 0: at newlines only),
    // lines aligned within the picture. nullptr for an empty text or when nothing can be drawn.
    const Picture* picture(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align);

    // Lays a text out without drawing it (for tests and measuring).
    std::vector<TextLine> layout(const std::string& utf8, int pixelSize, int wrapWidth);

    // How many font faces are open (each face of a file once, whatever the sizes drawn).
    int openFaceCount() const { return int(open_.size()); }

    // Drops pictures that were not asked for in the last `maxAge` frames.
    void endFrame(int maxAge = 300);

    // FontMetrics, at the size of the text being laid out.
    int fontFor(char32_t c) override;
    bool provides(int font, char32_t c) override;
    float measure(int font, std::u32string_view text, bool rtl) override;

    enum Slot { Latin, Arabic, CjkJP, CjkKR, CjkSC, CjkTC, Symbols, SlotCount };

private:
    // The slot's face at that pixel size (opened at its first use); nullptr when it cannot open.
    TTF_Font* font(int slot, int pixelSize);
    void begin(const std::u32string& text, int pixelSize);
    int hanSlot(const std::u32string& text) const;

    struct OpenFace {
        TTF_Font* font = nullptr;  // null: it cannot be opened
        int size = 0;
    };
    OpenFace& openFace(const std::string& file, long index, int pixelSize);
    struct Face {
        std::string file;
        long index = 0;
        OpenFace* open = nullptr;  // set at the first use
    };
    FontFiles files_;
    std::string hanLanguage_;
    Face faces_[SlotCount];
    std::map<std::pair<std::string, long>, OpenFace> open_;  // every face opened, once
    bool ready_ = false;
    int px_ = 16;
    int han_ = CjkJP;

    struct Entry {
        Picture picture;
        long long lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> cache_;
    long long frame_ = 0;
};

}  // namespace engine::sdl
