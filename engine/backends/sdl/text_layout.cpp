#include "engine/backends/sdl/text_layout.h"

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace engine::sdl {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u00A0';
}

// Left out at the end of a line: spaces, and the separators that ended it.
bool trailing(char32_t c) {
    return isSpace(c) || c == U'\u2028' || c == U'\u2029' || c == U'\u0085';
}

// Line breaking class CJ: small kana and the prolonged sound mark. They may not start a
// line, as Japanese is usually set (the strict rule, which the line breaking rules allow).
bool smallKana(char32_t c) {
    static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    return kSmall.find(c) != std::u32string_view::npos || in(c, 0x31F0, 0x31FF) || in(c, 0xFF67, 0xFF70);
}

bool isMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

struct Char {
    char32_t c;
    int font;
    FriBidiLevel level;  // odd: right to left
    bool rtl() const { return level & 1; }
};

struct Unit {
    size_t begin, end;  // chars [begin, end)
    float width;        // with trailing spaces
    float inkWidth;     // without them
    bool forced;        // a line must end after it
};

class Paragraph {
public:
    Paragraph(std::u32string_view text, FontMetrics& fonts, const std::string& language) : fonts_(fonts) {
        for (char32_t c : text) {
            if (c == U'\t') c = U' ';
            if (c < 0x20 || c == 0x7F) continue;
            chars_.push_back({c, 0, 0});
        }
        resolveDirections();
        resolveFonts();
        findBreaks(language);
    }

    std::vector<TextLine> lines(float wrap) {
        std::vector<TextLine> out;
        if (chars_.empty()) {
            out.push_back({{}, 0.f, rtl_});
            return out;
        }
        std::vector<Unit> units = splitUnits();
        size_t lineBegin = 0, lineEnd = 0;
        float lineWidth = 0.f;
        auto flush = [&] {
            out.push_back(makeLine(lineBegin, lineEnd));
            lineBegin = lineEnd;
            lineWidth = 0.f;
        };
        for (const Unit& u : units) {
            if (lineEnd > lineBegin && wrap > 0.f && lineWidth + u.inkWidth > wrap) flush();
            if (lineEnd == lineBegin && wrap > 0.f && u.inkWidth > wrap) {
                // A word longer than the line: as many characters as fit, at least one a line,
                // never cutting a mark from its letter.
                size_t b = u.begin;
                while (b < u.end) {
                    size_t e = b + 1;
                    while (e < u.end && (isMark(chars_[e].c) || width(b, e + 1) <= wrap)) ++e;
                    while (e < u.end && isMark(chars_[e].c)) ++e;
                    lineBegin = b;
                    lineEnd = e;
                    if (e < u.end) flush();
                    b = e;
                }
                lineWidth = width(lineBegin, lineEnd);
            } else {
                lineEnd = u.end;
                lineWidth += u.width;
            }
            if (u.forced && lineEnd > lineBegin) flush();
        }
        if (lineEnd > lineBegin) flush();
        return out;
    }

private:
    // The Unicode bidirectional algorithm (FriBidi): the paragraph's direction from its first
    // strong letter, and every character's embedding level.
    void resolveDirections() {
        const auto n = FriBidiStrIndex(chars_.size());
        rtl_ = false;
        if (n == 0) return;
        std::vector<FriBidiChar> text(chars_.size());
        for (size_t i = 0; i < chars_.size(); ++i) text[i] = FriBidiChar(chars_[i].c);
        std::vector<FriBidiCharType> types(chars_.size());
        std::vector<FriBidiBracketType> brackets(chars_.size());
        std::vector<FriBidiLevel> levels(chars_.size(), 0);
        fribidi_get_bidi_types(text.data(), n, types.data());
        fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
        FriBidiParType base = FRIBIDI_PAR_ON;
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
            std::fill(levels.begin(), levels.end(), FriBidiLevel(0));  // out of memory: left to right
        rtl_ = FRIBIDI_IS_RTL(base);
        for (size_t i = 0; i < chars_.size(); ++i) chars_[i].level = levels[i];
    }

    void resolveFonts() {
        const size_t n = chars_.size();
        std::vector<bool> neutral(n);
        for (size_t i = 0; i < n; ++i) {
            neutral[i] = scriptOf(chars_[i].c) == Script::Neutral;
            if (!neutral[i]) chars_[i].font = fonts_.fontFor(chars_[i].c);
        }
        // A space or a mark takes the face of the letters beside it, so a run is not cut.
        for (size_t i = 0; i < n; ++i) {
            if (!neutral[i]) continue;
            int chosen = -1;
            for (size_t j = i; j-- > 0;)
                if (!neutral[j]) {
                    if (chars_[j].level == chars_[i].level && fonts_.provides(chars_[j].font, chars_[i].c))
                        chosen = chars_[j].font;
                    break;
                }
            if (chosen < 0)
                for (size_t j = i + 1; j < n; ++j)
                    if (!neutral[j]) {
                        if (fonts_.provides(chars_[j].font, chars_[i].c)) chosen = chars_[j].font;
                        break;
                    }
            chars_[i].font = chosen >= 0 ? chosen : fonts_.fontFor(chars_[i].c);
        }
    }

    // The Unicode line breaking rules (libunibreak), with two ways of setting Asian text that
    // readers expect: Korean breaks between words, not between syllables, and small kana and
    // the prolonged sound mark never start a line.
    void findBreaks(const std::string& language) {
        static std::once_flag once;
        std::call_once(once, init_linebreak);
        const size_t n = chars_.size();
        breaks_.assign(n, LINEBREAK_NOBREAK);
        if (n == 0) return;
        std::vector<utf32_t> text(n);
        for (size_t i = 0; i < n; ++i) text[i] = utf32_t(chars_[i].c);
        set_linebreaks_utf32(text.data(), n, language.empty() ? nullptr : language.c_str(), breaks_.data());
        for (size_t i = 0; i + 1 < n; ++i) {
            if (breaks_[i] != LINEBREAK_ALLOWBREAK) continue;
            const char32_t a = chars_[i].c, b = chars_[i + 1].c;
            if (smallKana(b) || (scriptOf(a) == Script::Hangul && scriptOf(b) == Script::Hangul))
                breaks_[i] = LINEBREAK_NOBREAK;
        }
    }

    std::vector<Unit> splitUnits() {
        std::vector<Unit> units;
        size_t begin = 0;
        for (size_t i = 0; i < chars_.size(); ++i) {
            const bool last = i + 1 == chars_.size();
            if (!last && breaks_[i] != LINEBREAK_ALLOWBREAK && breaks_[i] != LINEBREAK_MUSTBREAK) continue;
            size_t ink = i + 1;
            while (ink > begin && trailing(chars_[ink - 1].c)) --ink;
            units.push_back({begin, i + 1, width(begin, i + 1), width(begin, ink),
                             !last && breaks_[i] == LINEBREAK_MUSTBREAK});
            begin = i + 1;
        }
        return units;
    }

    // Pixel width of chars [b, e), summed over pieces of one face and direction.
    float width(size_t b, size_t e) {
        float w = 0.f;
        size_t s = b;
        for (size_t i = b + 1; i <= e; ++i) {
            if (i < e && chars_[i].font == chars_[s].font && chars_[i].level == chars_[s].level) continue;
            w += fonts_.measure(chars_[s].font, piece(s, i), chars_[s].rtl());
            s = i;
        }
        return w;
    }

    std::u32string piece(size_t b, size_t e) const {
        std::u32string s;
        s.reserve(e - b);
        for (size_t i = b; i < e; ++i) s.push_back(chars_[i].c);
        return s;
    }

    TextLine makeLine(size_t b, size_t e) {
        while (e > b && trailing(chars_[e - 1].c)) --e;
        TextLine line;
        line.rtl = rtl_;
        std::vector<FriBidiLevel> levels;
        for (size_t s = b; s < e;) {
            size_t i = s + 1;
            while (i < e && chars_[i].font == chars_[s].font && chars_[i].level == chars_[s].level) ++i;
            TextRun r;
            r.font = chars_[s].font;
            r.rtl = chars_[s].rtl();
            r.text = piece(s, i);
            line.runs.push_back(std::move(r));
            levels.push_back(chars_[s].level);
            s = i;
        }
        // The runs in display order (rule L2): from the highest level down, reverse every
        // stretch at that level or above (going on to level 1 rather than stopping at the
        // lowest odd one reverses whole lines an even number of times). Inside a run the
        // shaper orders the letters.
        int top = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
        for (int level = top; level >= 1; --level) {
            for (size_t i = 0; i < levels.size();) {
                if (levels[i] < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < levels.size() && levels[j] >= level) ++j;
                std::reverse(line.runs.begin() + long(i), line.runs.begin() + long(j));
                std::reverse(levels.begin() + long(i), levels.begin() + long(j));
                i = j;
            }
        }
        float x = 0.f;
        for (TextRun& r : line.runs) {
            r.x = x;
            r.width = fonts_.measure(r.font, r.text, r.rtl);
            x += r.width;
        }
        line.width = x;
        return line;
    }

    FontMetrics& fonts_;
    std::vector<Char> chars_;
    std::vector<char> breaks_;  // after each char: LINEBREAK_*
    bool rtl_ = false;
};

}  // namespace

Script scriptOf(char32_t c) {
    hb_unicode_funcs_t* u = hb_unicode_funcs_get_default();
    switch (hb_unicode_script(u, c)) {
        case HB_SCRIPT_LATIN:
        case HB_SCRIPT_GREEK:
        case HB_SCRIPT_CYRILLIC:
            return Script::Latin;
        case HB_SCRIPT_ARABIC:
            return Script::Arabic;
        case HB_SCRIPT_HAN:
            return Script::Han;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            return Script::Kana;
        case HB_SCRIPT_HANGUL:
            return Script::Hangul;
        case HB_SCRIPT_COMMON:
        case HB_SCRIPT_INHERITED:
        case HB_SCRIPT_UNKNOWN:
            // Digits have a face of their own; spaces, punctuation and marks take their neighbours'.
            return hb_unicode_general_category(u, c) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER
                       ? Script::Digit
                       : Script::Neutral;
        default:
            return Script::Other;
    }
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[len] || c > 0x10FFFF || in(c, 0xD800, 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(len);
    }
    return out;
}

std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c > 0x10FFFF || in(c, 0xD800, 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<TextLine> layoutText(std::u32string_view text, float wrapWidth, FontMetrics& fonts,
                                 const std::string& language) {
    std::vector<TextLine> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string_view para =
            text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        auto lines = Paragraph(para, fonts, language).lines(wrapWidth);
        out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace engine::sdl
