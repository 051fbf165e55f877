/*
 * Checks how layoutText breaks text into lines and orders the runs in them, and that UTF-8
 * decoding and encoding agree. Layout asks FakeFonts which face draws a character and how wide a
 * piece of text is, so expected breaks can be worked out by counting characters. The tables of
 * wrapping cases go through lines(), which keeps just the text of each line; tests that look at
 * direction, face or position call layoutText themselves. The Utf8 tests at the end need no fonts.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/text_layout.h"

namespace engine::sdl {
namespace {

// Three faces: 0 Latin (letters, digits, marks), 1 Arabic (its letters and spaces), 2 CJK
// (ideographs, kana, marks). Every character is 10 pixels wide, CJK ones 20.
class FakeFonts : public FontMetrics {
public:
    int fontFor(char32_t c) override {
        switch (scriptOf(c)) {
            case Script::Arabic:
                return 1;
            case Script::Han:
            case Script::Kana:
            case Script::Hangul:
                return 2;
            default:
                return (c >= 0x3000 && c <= 0x303F) ? 2 : 0;
        }
    }
    // Face 1 takes spaces but refuses digits and Latin letters. That lets two Arabic words and the
    // space between them share one run, while a number among them has to go to another face.
    bool provides(int font, char32_t c) override {
        if (font == 1) return scriptOf(c) == Script::Arabic || c == U' ';
        return true;
    }
    // Width counts code points, so a combining mark adds 10 like a letter, and a space measured
    // with face 2 is 20 wide.
    float measure(int font, std::u32string_view text, bool) override {
        return float(text.size()) * (font == 2 ? 20.f : 10.f);
    }
};

// Joins the runs from left to right as drawn. For a right-to-left line of several runs this is not
// the reading order.
std::u32string lineText(const TextLine& l) {
    std::u32string s;
    for (const TextRun& r : l.runs) s += r.text;
    return s;
}

std::vector<std::u32string> lines(std::u32string_view text, float wrap, const std::string& language = "") {
    FakeFonts f;
    std::vector<std::u32string> out;
    for (const TextLine& l : layoutText(text, wrap, f, language)) out.push_back(lineText(l));
    return out;
}

TEST(TextLayout, BreaksLines) {
    struct Case {
        const char* what;
        std::u32string text;
        float wrap;
        std::vector<std::u32string> want;
    };
    // Worked widths: "aaa bbb" is 70 and fits in 75, but " ccc" would make it 110. At 60 three
    // kana fit, yet "あいう" would leave "。" to open the next line, so "う" moves down with it. The
    // last literal is split after \x01 because a hex escape would otherwise take the "c" as
    // another digit.
    const Case cases[] = {
        {"at spaces, trailing space dropped", U"aaa bbb ccc", 75, {U"aaa bbb", U"ccc"}},
        {"no wrap width: newlines only", U"aaa bbb ccc", 0, {U"aaa bbb ccc"}},
        {"a word wider than the line", U"abcdefghij", 35, {U"abc", U"def", U"ghi", U"j"}},
        {"blank lines keep their place", U"a\n\nb", 0, {U"a", U"", U"b"}},
        {"CRLF is one break", U"a\r\nb", 0, {U"a", U"b"}},
        {"kana between characters, never before 。", U"あいう。えお", 60, {U"あい", U"う。え", U"お"}},
        {"never after an opening bracket", U"あい「うえ」", 60, {U"あい", U"「う", U"え」"}},
        {"Korean at spaces", U"한국어 텍스트", 70, {U"한국어", U"텍스트"}},
        {"control characters are dropped",
         U"a\tb\x01"
         U"c",
         0,
         {U"a bc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.wrap), c.want) << c.what;
}

// Each language wrapped as its readers expect. Latin letters and digits are 10 pixels wide,
// Chinese, Japanese and Korean characters 20.
TEST(TextLayout, WrapsAsReadersOfEachLanguageExpect) {
    struct Case {
        const char* what;
        const char* language;
        std::u32string text;
        float wrap;
        std::vector<std::u32string> want;
    };
    const Case cases[] = {
        {"Japanese breaks between kana, never inside a Latin word",
         "ja",
         U"これはKissaです",
         100,
         {U"これは", U"Kissaです"}},
        {"the prolonged sound mark does not start a line",
         "ja",
         U"カレーです",
         40,
         {U"カ", U"レー", U"です"}},
        {"nor do small kana", "ja", U"ねえちょっと", 60, {U"ねえ", U"ちょっ", U"と"}},
        {"Chinese between characters, its marks kept with the one before",
         "zh",
         U"我喜欢猫。你呢？",
         80,
         {U"我喜欢", U"猫。你", U"呢？"}},
        {"Korean between words, not between syllables",
         "ko",
         U"한국어 텍스트입니다",
         130,
         {U"한국어", U"텍스트입니다"}},
        {"a Korean word wider than the line is still broken",
         "ko",
         U"가나다라마바",
         60,
         {U"가나다", U"라마바"}},
        {"English after a hyphen too", "en", U"well-known fact", 60, {U"well-", U"known", U"fact"}},
        {"a number stays whole with its point and percent",
         "en",
         U"Sale 12.5% today",
         60,
         {U"Sale", U"12.5%", U"today"}},
        {"a mark is never cut from its letter",
         "",
         U"e\u0301e\u0301e\u0301",
         15,
         {U"e\u0301", U"e\u0301", U"e\u0301"}},
        {"a line separator ends the line", "en", U"one\u2028two", 0, {U"one", U"two"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.wrap, c.language), c.want) << c.what;
}

// Arabic with numbers: the runs of each line as shown, left to right. The words read from
// the right; every number reads left to right and keeps its place in the sentence.
TEST(TextLayout, ArabicWithNumbersReadsFromTheRight) {
    struct Case {
        const char* what;
        std::u32string text;
        float wrap;
        std::vector<std::vector<std::u32string>> want;
    };
    // The literals hold characters in reading order, while the first run in each wanted list is
    // the leftmost one drawn. In the wrapped case "عدد " is 40 and "12345" is 50, so a line of
    // exactly the wrap width still fits; the space at the break is dropped.
    const Case cases[] = {
        {"a number inside the sentence", U"عدد 12345 كبير", 0, {{U" كبير", U"12345", U"عدد "}}},
        {"wrapped: the first line holds the first words in reading order",
         U"عدد 12345 كبير",
         90,
         {{U"12345", U"عدد "}, {U"كبير"}}},
        {"a decimal number is one run", U"السعر 12.5 دينار", 0, {{U" دينار", U"12.5", U"السعر "}}},
        {"a number that opens the sentence is read first, at the right", U"5 قطط", 0, {{U" قطط", U"5"}}},
        {"Arabic-Indic digits read left to right as well", U"عدد ١٢٣", 0, {{U"١٢٣", U"عدد "}}},
    };
    FakeFonts f;
    for (const Case& c : cases) {
        std::vector<std::vector<std::u32string>> got;
        for (const TextLine& l : layoutText(c.text, c.wrap, f)) {
            // Holds for "5 قطط" as well: a leading digit does not make the paragraph left to
            // right.
            EXPECT_TRUE(l.rtl) << c.what;
            got.emplace_back();
            for (const TextRun& r : l.runs) got.back().push_back(r.text);
        }
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(TextLayout, RightToLeftParagraphOrdersRunsFromTheRight) {
    FakeFonts f;
    // "salaam 12 alaikum": read from the right, so the last word is drawn leftmost and the
    // number stays left to right between the words.
    auto out = layoutText(U"سلام 12 عليكم", 0, f);
    // ASSERT ends the test here, before out[0] is read from a result of the wrong size.
    ASSERT_EQ(out.size(), 1u);
    const TextLine& l = out[0];
    EXPECT_TRUE(l.rtl);
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_EQ(l.runs[0].text, U" عليكم");
    EXPECT_TRUE(l.runs[0].rtl);
    EXPECT_EQ(l.runs[1].text, U"12");
    EXPECT_FALSE(l.runs[1].rtl);
    // The digits use face 0 because face 1 does not provide them.
    EXPECT_EQ(l.runs[1].font, 0);
    EXPECT_EQ(l.runs[2].text, U"سلام ");
    // Runs touch without a gap: " عليكم" is 60 and "12" is 20, so this run starts at 80, and its
    // own 50 brings the line to 130.
    EXPECT_EQ(l.runs[2].x, l.runs[1].x + l.runs[1].width);
    EXPECT_FLOAT_EQ(l.width, 130.f);
}

TEST(TextLayout, ArabicInsideLatinIsOneRightToLeftRun) {
    FakeFonts f;
    auto out = layoutText(U"Hi سلام عليكم ok", 0, f);
    ASSERT_EQ(out.size(), 1u);
    // The Latin opening sets the direction of the line; the spaces on either side of the Arabic
    // stay with the Latin runs.
    EXPECT_FALSE(out[0].rtl);
    ASSERT_EQ(out[0].runs.size(), 3u);
    EXPECT_EQ(out[0].runs[0].text, U"Hi ");
    EXPECT_EQ(out[0].runs[1].text, U"سلام عليكم");  // shaped as a whole, so its words read right to left
    EXPECT_TRUE(out[0].runs[1].rtl);
    EXPECT_EQ(out[0].runs[2].text, U" ok");
}

TEST(TextLayout, MarksTakeTheFaceOfTheirText) {
    FakeFonts f;
    auto out = layoutText(U"猫。猫", 0, f);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].runs.size(), 1u);  // "。" does not cut the run
    EXPECT_EQ(out[0].runs[0].font, 2);
}

TEST(TextLayout, WrappedArabicStartsEachLineAtTheRight) {
    FakeFonts f;
    // The first two words with their space are 80 wide and fit in 85; all three would need 120.
    auto out = layoutText(U"ابجد هوز حطي", 85, f);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(lineText(out[0]), U"ابجد هوز");  // the first words in reading order fill the first line
    EXPECT_EQ(lineText(out[1]), U"حطي");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string want;
    };
    // Each byte of a bad sequence gives its own U+FFFD, so a three-byte surrogate gives three, and
    // decoding goes on at the next byte.
    const Case cases[] = {
        {"\xff", U"\uFFFD"},
        {"a\xc0\xaf", U"a\uFFFD\uFFFD"},                    // overlong "/"
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xe3\x81", U"\uFFFD\uFFFD"},                      // cut short
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.want) << c.bytes.size();
}

TEST(Utf8, RoundTripsEveryScript) {
    // Covers sequences of one to four bytes, the longest being "𠀋", which lies beyond U+FFFF. A
    // character decoded to U+FFFD would not encode back to the same bytes.
    const std::string text = "Größe ёж 日本語 한국 مرحبا 𠀋 ★";
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

}  // namespace
}  // namespace engine::sdl
