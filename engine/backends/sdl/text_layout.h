#pragma once
// Text layout without a graphics library: runs of one face and one direction, line
// breaking and the on-screen order of runs. Directions are the Unicode bidirectional
// algorithm's (FriBidi): Arabic reads right to left (the shaper joins its letters),
// numbers and Latin words inside it stay left to right. Lines break where the Unicode
// line breaking rules allow (libunibreak): Chinese and Japanese between characters
// (not before closing punctuation nor after opening one), everything else at spaces;
// two ways of setting Asian text that readers expect are added: Korean breaks between
// words only, and small kana and the prolonged sound mark never start a line. A word
// wider than the line is broken between characters, never cutting a mark from its
// letter. Scripts are HarfBuzz's Unicode data.
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The script of a character as far as choosing its face goes: Latin covers Greek and
// Cyrillic; Digit is a decimal digit of no script; Neutral the spaces, punctuation and
// marks that take the face of the text around them.
enum class Script { Neutral, Digit, Latin, Arabic, Han, Kana, Hangul, Other };
Script scriptOf(char32_t c);

// Malformed bytes become U+FFFD each.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

// What the layout needs of the fonts. Font ids are the implementation's own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The face for c when its neighbours do not decide: its script's face, or a fallback that has it.
    virtual int fontFor(char32_t c) = 0;
    virtual bool provides(int font, char32_t c) = 0;
    // Pixel width of a piece of text shaped in one face.
    virtual float measure(int font, std::u32string_view text, bool rtl) = 0;
};

struct TextRun {
    int font = 0;
    bool rtl = false;
    std::u32string text;  // logical order; an RTL run is shaped right to left
    float x = 0;          // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // left to right as shown
    float width = 0;
    bool rtl = false;  // the paragraph reads right to left
};

// Lines no wider than wrapWidth (<= 0: breaks only at newlines), each with its runs in display order.
// An empty paragraph gives an empty line, so blank lines keep their height. `language` (a code
// such as "ja", "zh" or "ko"; "" for none) settles how characters of ambiguous width break.
std::vector<TextLine> layoutText(std::u32string_view text, float wrapWidth, FontMetrics& fonts,
                                 const std::string& language = "");

}  // namespace engine::sdl
