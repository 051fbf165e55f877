#include "engine/backends/sdl/text_layout.h"

#include <algorithm>

namespace engine::sdl {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Closing marks that may not start a line, opening ones that may not end it.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー…‥々〉》」』】〕）］｝〙〗〟’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]"
    U"}";
constexpr std::u32string_view kNoLineEnd = U"〈《「『【〔（［｛〘〖〝‘“([{";

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u00A0';
}

bool ideographic(char32_t c) {
    Script s = scriptOf(c);
    return s == Script::Han || s == Script::Kana || in(c, 0x3000, 0x303F) || in(c, 0xFF00, 0xFFEF);
}

enum class Dir { L, R, None };

Dir strongDir(char32_t c) {
    switch (scriptOf(c)) {
        case Script::Neutral:
        case Script::Digit:
            return Dir::None;
        default:
            return isRtlScript(c) ? Dir::R : Dir::L;
    }
}

struct Char {
    char32_t c;
    int font;
    bool rtl;
};

struct Unit {
    size_t begin, end;  // chars [begin, end)
    float width;        // with trailing spaces
    float inkWidth;     // without them
};

class Paragraph {
public:
    Paragraph(std::u32string_view text, FontMetrics& fonts) : fonts_(fonts) {
        for (char32_t c : text) {
            if (c == U'\t') c = U' ';
            if (c < 0x20 || c == 0x7F) continue;
            chars_.push_back({c, 0, false});
        }
        resolveDirections();
        resolveFonts();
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
                // A word longer than the line: as many characters as fit, at least one a line.
                size_t b = u.begin;
                while (b < u.end) {
                    size_t e = b + 1;
                    while (e < u.end && width(b, e + 1) <= wrap) ++e;
                    lineBegin = b;
                    lineEnd = e;
                    if (e < u.end) flush();
                    b = e;
                }
                lineWidth = width(lineBegin, lineEnd);
                continue;
            }
            lineEnd = u.end;
            lineWidth += u.width;
        }
        if (lineEnd > lineBegin) flush();
        return out;
    }

private:
    void resolveDirections() {
        rtl_ = false;
        for (const Char& ch : chars_) {
            Dir d = strongDir(ch.c);
            if (d != Dir::None) {
                rtl_ = d == Dir::R;
                break;
            }
        }
        const Dir para = rtl_ ? Dir::R : Dir::L;
        // Numbers read left to right; for the neutrals around them they count as the paragraph's
        // own direction in a right-to-left paragraph (so "عدد 5" keeps its space inside).
        auto contextDir = [&](char32_t c) {
            if (scriptOf(c) == Script::Digit) return rtl_ ? Dir::R : Dir::L;
            return strongDir(c);
        };
        const size_t n = chars_.size();
        std::vector<Dir> before(n, para), after(n, para);
        Dir last = para;
        for (size_t i = 0; i < n; ++i) {
            before[i] = last;
            if (Dir d = contextDir(chars_[i].c); d != Dir::None) last = d;
        }
        last = para;
        for (size_t i = n; i-- > 0;) {
            after[i] = last;
            if (Dir d = contextDir(chars_[i].c); d != Dir::None) last = d;
        }
        for (size_t i = 0; i < n; ++i) {
            char32_t c = chars_[i].c;
            Dir d = strongDir(c);
            if (scriptOf(c) == Script::Digit)
                chars_[i].rtl = false;
            else if (d != Dir::None)
                chars_[i].rtl = d == Dir::R;
            else
                chars_[i].rtl = (before[i] == after[i] ? before[i] : para) == Dir::R;
        }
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
                    if (chars_[j].rtl == chars_[i].rtl && fonts_.provides(chars_[j].font, chars_[i].c))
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

    bool breakBefore(size_t i) const {
        char32_t a = chars_[i - 1].c, b = chars_[i].c;
        if (isSpace(b)) return false;
        if (isSpace(a)) return true;
        if (!ideographic(a) && !ideographic(b)) return false;
        return kNoLineStart.find(b) == std::u32string_view::npos &&
               kNoLineEnd.find(a) == std::u32string_view::npos;
    }

    std::vector<Unit> splitUnits() {
        std::vector<Unit> units;
        size_t begin = 0;
        for (size_t i = 1; i <= chars_.size(); ++i) {
            if (i < chars_.size() && !breakBefore(i)) continue;
            size_t ink = i;
            while (ink > begin && isSpace(chars_[ink - 1].c)) --ink;
            units.push_back({begin, i, width(begin, i), width(begin, ink)});
            begin = i;
        }
        return units;
    }

    // Pixel width of chars [b, e), summed over pieces of one face and direction.
    float width(size_t b, size_t e) {
        float w = 0.f;
        size_t s = b;
        for (size_t i = b + 1; i <= e; ++i) {
            if (i < e && chars_[i].font == chars_[s].font && chars_[i].rtl == chars_[s].rtl) continue;
            w += fonts_.measure(chars_[s].font, piece(s, i), chars_[s].rtl);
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
        while (e > b && isSpace(chars_[e - 1].c)) --e;
        TextLine line;
        line.rtl = rtl_;
        std::vector<int> levels;
        for (size_t s = b; s < e;) {
            size_t i = s + 1;
            while (i < e && chars_[i].font == chars_[s].font && chars_[i].rtl == chars_[s].rtl) ++i;
            TextRun r;
            r.font = chars_[s].font;
            r.rtl = chars_[s].rtl;
            r.text = piece(s, i);
            line.runs.push_back(std::move(r));
            // Embedding levels: a left-to-right paragraph is level 0, a right-to-left one 1.
            levels.push_back(rtl_ ? (chars_[s].rtl ? 1 : 2) : (chars_[s].rtl ? 1 : 0));
            s = i;
        }
        // Reverse every stretch at or above each odd level, highest first.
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
    bool rtl_ = false;
};

}  // namespace

Script scriptOf(char32_t c) {
    if (in(c, U'0', U'9') || in(c, 0x0660, 0x0669) || in(c, 0x06F0, 0x06F9) || in(c, 0xFF10, 0xFF19))
        return Script::Digit;
    if (in(c, U'A', U'Z') || in(c, U'a', U'z') || in(c, 0x00C0, 0x024F) || in(c, 0x0370, 0x03FF) ||
        in(c, 0x0400, 0x052F) || in(c, 0x1E00, 0x1EFF) || c == 0x00AA || c == 0x00B5 || c == 0x00BA)
        return c == 0x00D7 || c == 0x00F7 ? Script::Neutral : Script::Latin;
    if (in(c, 0x0590, 0x08FF) || in(c, 0xFB1D, 0xFDFF) || in(c, 0xFE70, 0xFEFF)) {
        if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x066A || c == 0x066B || c == 0x066C ||
            c == 0x06D4)
            return Script::Neutral;  // Arabic punctuation follows the text around it
        return Script::Arabic;
    }
    if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F)) return Script::Kana;
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (in(c, 0x4E00, 0x9FFF) || in(c, 0x3400, 0x4DBF) || in(c, 0xF900, 0xFAFF) || in(c, 0x20000, 0x2FFFF) ||
        c == 0x3005 || c == 0x3007)
        return Script::Han;
    if (in(c, 0xFF21, 0xFF3A) || in(c, 0xFF41, 0xFF5A)) return Script::Latin;  // full-width letters
    if (c < 0x80 || in(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7 || in(c, 0x2000, 0x206F) ||
        in(c, 0x3000, 0x3004) || in(c, 0x3008, 0x303F) || in(c, 0xFF00, 0xFF0F) || in(c, 0xFF1A, 0xFF20) ||
        in(c, 0xFF3B, 0xFF40) || in(c, 0xFF5B, 0xFF65) || c == 0x30FB)
        return Script::Neutral;
    return Script::Other;
}

bool isRtlScript(char32_t c) {
    return scriptOf(c) == Script::Arabic;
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

std::vector<TextLine> layoutText(std::u32string_view text, float wrapWidth, FontMetrics& fonts) {
    std::vector<TextLine> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string_view para =
            text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        auto lines = Paragraph(para, fonts).lines(wrapWidth);
        out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace engine::sdl
