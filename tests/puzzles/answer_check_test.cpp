// One table of answer edges against every kind that compares an entry with its answer: the right
// entry, one that differs only in its first or only in its last position, an entry one shorter
// than the answer and one longer. Every kind takes its entry the way a player gives it (taps, or
// the shared input array the taps would have set) and is asked by its own check.
//
// Only the right entry opens, but where a kind reads no further than it needs: the kinds that
// read as many answer values as they have positions (wheels, dials, colour parts, levers, rows)
// leave further answer values out, so a shorter entry still opens; the kinds that read as many
// entry positions as the answer has (the colour toggle panel, the press-order rows of fixed
// length) leave further presses out, so a longer entry still opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "puzzles/button_oshi.h"
#include "puzzles/button_oshi_color.h"
#include "puzzles/crank_handle.h"
#include "puzzles/dial.h"
#include "puzzles/iro_awase.h"
#include "puzzles/junban_oshi.h"
#include "puzzles/kinko.h"
#include "puzzles/lever_switch.h"
#include "puzzles/moji_wheels.h"
#include "puzzles/narabikae.h"
#include "puzzles/picture_puzzle.h"
#include "puzzles/soroban.h"
#include "puzzles/suji_wheels.h"
#include "puzzles/switch_oshi.h"
#include "puzzles/takasa.h"
#include "puzzles/zukei.h"
#include "tests/puzzles/shikake_test_support.h"
#include "tests/support/lock_inputs.h"

namespace kissa::test {
namespace {

using Codes = std::vector<int>;

enum class Edge { Right, FirstDiffers, LastDiffers, TooShort, TooLong };
// Which of the two length edges still opens, besides the right entry.
enum class Reads { Whole, AsFarAsTheEntry, AsFarAsTheAnswer };

class AnswerCheckTest : public PuzzleTest {
public:
    using Try = std::function<bool(AnswerCheckTest&, const Codes& answer, const Codes& entry)>;

    // A widget of kind W with the answer, the entry tapped in through `message` (one tap per code;
    // `frames` after each, for the kinds that move or turn), then its check.
    template <class W, class SetAnswer, class Message>
    bool Tapped(SetAnswer setAnswer, Message message, const Codes& answer, const Codes& entry,
                int frames = 10) {
        engine::SceneObject* lock = Fresh();
        W* widget = Attach<W>(lock, [&](W& x) { setAnswer(x, answer); });
        Send(lock, "MoveEnd");
        for (int code : entry)
            for (const std::string& m : message(code)) {
                w.sendMessage(lock, m.c_str());
                w.frames(frames);
            }
        return static_cast<const ShikakeCheckFrame*>(widget)->CheckAngo();
    }
    // A widget of kind W with the answer, its input array holding the entry, then its check.
    template <class W, class SetAnswer>
    bool Stored(SetAnswer setAnswer, const char* input, const Codes& answer, const Codes& entry) {
        W* widget = Attach<W>(Fresh(), [&](W& x) { setAnswer(x, answer); });
        kissa_test::SetIn(input, entry);
        return static_cast<const ShikakeCheckFrame*>(widget)->CheckAngo();
    }

    // The picture's slots holding the entry, then whether it is whole.
    bool PictureWhole(const Codes& entry) {
        auto* picture = Attach<UnitShikakePicturePuzzle3x4>(Fresh());
        kissa_test::SetIn("shikakePicturePuzzle3x4Pass", entry);
        return picture->CheckShikakePass();
    }

private:
    engine::SceneObject* Fresh() { return LockObject(12, "Lock" + std::to_string(made_++)); }
    int made_ = 0;
};

struct AnswerKind {
    const char* kind;
    Codes right;  // a right entry, in the kind's codes
    int other;    // a code differing from the first and the last of `right`
    int extra;    // a code to lengthen the answer by
    Reads reads;
    AnswerCheckTest::Try tryIt;
    bool fixedAnswer = false;  // no answer setting: the length edges do not apply
};

// Messages per code.
auto Numbered(const char* prefix, int offset = 0) {
    return [prefix, offset](int code) {
        return std::vector<std::string>{prefix + std::to_string(code + offset)};
    };
}
auto Arrows() {
    return [](int code) {
        return std::vector<std::string>{std::string("On") + kArrowNames[size_t(code - 1)] + "Button"};
    };
}
// Taps for the buttons of the codes that are 1 (toggles).
auto OnButtons() {
    return [n = std::make_shared<int>(0)](int code) {
        const int button = ++*n;
        return code ? std::vector<std::string>{"OnButton" + std::to_string(button)}
                    : std::vector<std::string>{};
    };
}
template <class W>
auto IntAnswer() {
    return [](W& x, const Codes& a) { x.m_Answer = a; };
}
std::string Letters(const Codes& codes, char first) {
    std::string s;
    for (int c : codes) s += char(first + c);
    return s;
}
// The safe dial's stops of codes: R, L, R... to the mark labelled by the code ("R3 L1 R4").
std::vector<std::string> Stops(const Codes& codes) {
    std::vector<std::string> out;
    for (size_t i = 0; i < codes.size(); ++i) out.push_back((i % 2 ? "L" : "R") + std::to_string(codes[i]));
    return out;
}

// Codes 1, 2, 1, 2... (0 differs from both ends).
Codes Alternating(size_t n) {
    Codes c;
    for (size_t i = 0; i < n; ++i) c.push_back(1 + int(i % 2));
    return c;
}
// On/off patterns starting and ending on.
Codes OnAtBothEnds(size_t n) {
    Codes c(n, 0);
    for (size_t i = 0; i < n; i += 2) c[i] = 1;
    c.back() = 1;
    return c;
}

template <class W>
AnswerKind StoredKind(const char* kind, const char* input, size_t n, Reads reads) {
    return {kind, Alternating(n), 0, 1, reads, [input](AnswerCheckTest& t, const Codes& a, const Codes& e) {
                return t.Stored<W>(IntAnswer<W>(), input, a, e);
            }};
}

std::vector<AnswerKind> Kinds() {
    using T = AnswerCheckTest;
    using R = Reads;
    std::vector<AnswerKind> k = {
        // Sequences of presses and turns.
        {"UnitShikakeButtonOshi2UI",
         {1, 2, 1},
         2,
         2,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi2UI>(IntAnswer<UnitShikakeButtonOshi2UI>(),
                                                       Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeButtonOshi3",
         {1, 2, 1},
         3,
         3,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi3>(IntAnswer<UnitShikakeButtonOshi3>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeButtonOshi4",
         {1, 2, 1},
         4,
         3,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi4>(IntAnswer<UnitShikakeButtonOshi4>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeButtonOshi5",
         {1, 2, 1},
         5,
         3,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi5>(IntAnswer<UnitShikakeButtonOshi5>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeButtonOshi9",
         {1, 9, 1},
         5,
         3,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi9>(IntAnswer<UnitShikakeButtonOshi9>(),
                                                     Numbered("OnButton", -1), a, e);
         }},
        {"UnitShikakeButtonOshiLR",
         {1, 2, 1},
         2,
         2,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshiLR>(IntAnswer<UnitShikakeButtonOshiLR>(), Arrows(), a, e);
         }},
        {"UnitShikakeButtonOshiLRUD",
         {1, 4, 1},
         3,
         2,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshiLRUD>(IntAnswer<UnitShikakeButtonOshiLRUD>(), Arrows(), a,
                                                        e);
         }},
        {"UnitShikakeButtonOshi6",
         {1, 2, 3, 4, 5, 6},
         2,
         1,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshi6>(IntAnswer<UnitShikakeButtonOshi6>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeCrankHandle",
         {1, 2, 1},
         2,
         2,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeCrankHandle>(
                 IntAnswer<UnitShikakeCrankHandle>(),
                 [](int code) {
                     return std::vector<std::string>{code == 1 ? "OnLeftButton" : "OnRightButton"};
                 },
                 a, e, 40);
         }},
        {"UnitShikakeKinkoDial",
         {3, 1, 4},
         5,
         2,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             // From mark "1", each stop turns its way until its mark stands.
             return t.Tapped<UnitShikakeKinkoDial>(
                 [](UnitShikakeKinkoDial& x, const Codes& answer) { x.m_Answer = Stops(answer); },
                 [at = std::make_shared<int>(1), right = std::make_shared<bool>(false)](int code) {
                     *right = !*right;
                     std::vector<std::string> taps;
                     do {
                         *at = *right ? *at % 8 + 1 : (*at + 6) % 8 + 1;
                         taps.push_back(*right ? "OnRightButton" : "OnLeftButton");
                     } while (*at != code);
                     return taps;
                 },
                 a, e);
         }},
        // Rows of room buttons pressed in order, and the on/off panels.
        {"UnitShikakeJunbanOshi5",
         {1, 2, 3},
         4,
         5,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeJunbanOshi5>(IntAnswer<UnitShikakeJunbanOshi5>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeJunbanOshi6",
         {1, 2, 3},
         4,
         5,
         R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeJunbanOshi6>(IntAnswer<UnitShikakeJunbanOshi6>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeJunbanOshi8",
         {1, 2, 3},
         4,
         5,
         R::AsFarAsTheAnswer,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeJunbanOshi8>(IntAnswer<UnitShikakeJunbanOshi8>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeJunbanOshi9",
         {1, 2, 3},
         4,
         5,
         R::AsFarAsTheAnswer,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeJunbanOshi9>(IntAnswer<UnitShikakeJunbanOshi9>(),
                                                     Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeJunbanOshi10",
         {1, 2, 3},
         4,
         5,
         R::AsFarAsTheAnswer,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeJunbanOshi10>(IntAnswer<UnitShikakeJunbanOshi10>(),
                                                      Numbered("OnButton"), a, e);
         }},
        {"UnitShikakeButtonOshiColor9", OnAtBothEnds(9), 0, 1, R::AsFarAsTheAnswer,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeButtonOshiColor9>(IntAnswer<UnitShikakeButtonOshiColor9>(),
                                                          OnButtons(), a, e);
         }},
        {"UnitShikakeSwitchOshi15", OnAtBothEnds(15), 0, 1, R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeSwitchOshi15>(
                 [](UnitShikakeSwitchOshi15& x, const Codes& answer) { x.m_Answer = Letters(answer, '0'); },
                 OnButtons(), a, e);
         }},
        {"UnitShikakeSwitchOshi18", OnAtBothEnds(18), 0, 1, R::Whole,
         [](T& t, const Codes& a, const Codes& e) {
             return t.Tapped<UnitShikakeSwitchOshi18>(
                 [](UnitShikakeSwitchOshi18& x, const Codes& answer) { x.m_Answer = Letters(answer, '0'); },
                 OnButtons(), a, e);
         }},
        // Positions held in the shared input arrays.
        StoredKind<UnitShikakeIroAwase3>("UnitShikakeIroAwase3", "shikakeIroAwase3Pass", 3,
                                         R::AsFarAsTheEntry),
        StoredKind<UnitShikakeIroAwase4>("UnitShikakeIroAwase4", "shikakeIroAwase4Pass", 4,
                                         R::AsFarAsTheEntry),
        StoredKind<UnitShikakeIroAwase6>("UnitShikakeIroAwase6", "shikakeIroAwase6Pass", 6,
                                         R::AsFarAsTheEntry),
        StoredKind<UnitShikakeIroAwase8>("UnitShikakeIroAwase8", "shikakeIroAwase8Pass", 8,
                                         R::AsFarAsTheEntry),
        StoredKind<UnitShikakeSwitch5>("UnitShikakeSwitch5", "shikakeSwitch5Pass", 5, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeSwitch6>("UnitShikakeSwitch6", "shikakeSwitch6Pass", 6, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeToggle5>("UnitShikakeToggle5", "shikakeToggle5Pass", 5, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeDial3>("UnitShikakeDial3", "shikakeDial3Pass", 3, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeDial4>("UnitShikakeDial4", "shikakeDial4Pass", 4, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeDial5>("UnitShikakeDial5", "shikakeDial5Pass", 5, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeDial6>("UnitShikakeDial6", "shikakeDial6Pass", 6, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeTokei2>("UnitShikakeTokei2", "shikakeTokei2Pass", 2, R::AsFarAsTheEntry),
        StoredKind<UnitShikakeNarabikae4>("UnitShikakeNarabikae4", "shikakeNarabikae4Pass", 4,
                                          R::AsFarAsTheEntry),
        StoredKind<UnitShikakeNarabikae5>("UnitShikakeNarabikae5", "shikakeNarabikae5Pass", 5,
                                          R::AsFarAsTheEntry),
        StoredKind<UnitShikakeSoroban5x3>("UnitShikakeSoroban5x3", "shikakeSoroban5x3Pass", 3, R::Whole),
        StoredKind<UnitShikakeTakasa4>("UnitShikakeTakasa4", "shikakeTakasa4Pass", 4, R::Whole),
        StoredKind<UnitShikakeTakasa5>("UnitShikakeTakasa5", "shikakeTakasa5Pass", 5, R::Whole),
        StoredKind<UnitShikakeTakasaObj4>("UnitShikakeTakasaObj4", "shikakeTakasa4Pass", 4, R::Whole),
        StoredKind<UnitShikakeTakasaObj5>("UnitShikakeTakasaObj5", "shikakeTakasa5Pass", 5, R::Whole),
        StoredKind<UnitShikakeZukei3>("UnitShikakeZukei3", "shikakeZukei3Pass", 3, R::Whole),
        StoredKind<UnitShikakeZukei4>("UnitShikakeZukei4", "shikakeZukei4Pass", 4, R::Whole),
        StoredKind<UnitShikakeZukei5>("UnitShikakeZukei5", "shikakeZukei5Pass", 5, R::Whole),
        StoredKind<UnitShikakeZukei6>("UnitShikakeZukei6", "shikakeZukei6Pass", 6, R::Whole),
        StoredKind<UnitShikakeZukei2x2>("UnitShikakeZukei2x2", "shikakeZukei2x2Pass", 4, R::Whole),
        StoredKind<UnitShikakeZukeiSuji2x2>("UnitShikakeZukeiSuji2x2", "shikakeZukei2x2SujiPass", 4,
                                            R::Whole),
        StoredKind<UnitShikakeZukeiKaiten4>("UnitShikakeZukeiKaiten4", "shikakeZukeiKaiten4Pass", 4,
                                            R::Whole),
    };
    // Wheels whose answer is written in other terms than the positions.
    auto digits = [](const char* kind, const char* input, size_t n, auto make) {
        return AnswerKind{
            kind,
            Alternating(n),
            0,
            1,
            R::AsFarAsTheEntry,
            [input, make](T& t, const Codes& a, const Codes& e) { return make(t, input, a, e); }};
    };
    auto suji = [](auto tag) {
        using W = typename decltype(tag)::type;
        return [](T& t, const char* input, const Codes& a, const Codes& e) {
            return t.Stored<W>([](W& x, const Codes& answer) { x.m_Answer = Letters(answer, '0'); }, input, a,
                               e);
        };
    };
    auto moji = [](auto tag) {
        using W = typename decltype(tag)::type;
        return [](T& t, const char* input, const Codes& a, const Codes& e) {
            return t.Stored<W>([](W& x, const Codes& answer) { x.m_Answer = Letters(answer, 'A'); }, input, a,
                               e);
        };
    };
    k.push_back(
        digits("UnitShikakeSuji3", "shikakeSuji3Pass", 3, suji(std::type_identity<UnitShikakeSuji3>{})));
    k.push_back(
        digits("UnitShikakeSuji4", "shikakeSuji4Pass", 4, suji(std::type_identity<UnitShikakeSuji4>{})));
    k.push_back(
        digits("UnitShikakeSuji5", "shikakeSuji5Pass", 5, suji(std::type_identity<UnitShikakeSuji5>{})));
    k.push_back(
        digits("UnitShikakeSuji6", "shikakeSuji6Pass", 6, suji(std::type_identity<UnitShikakeSuji6>{})));
    k.push_back(
        digits("UnitShikakeMoji3", "shikakeMoji3Pass", 3, moji(std::type_identity<UnitShikakeMoji3>{})));
    k.push_back(
        digits("UnitShikakeMoji4", "shikakeMoji4Pass", 4, moji(std::type_identity<UnitShikakeMoji4>{})));
    k.push_back(
        digits("UnitShikakeMoji5", "shikakeMoji5Pass", 5, moji(std::type_identity<UnitShikakeMoji5>{})));
    // The numerals' answer counts the pictures from 1.
    k.push_back(
        {"UnitShikakeRomanSuji4", Alternating(4), 0, 1, R::Whole, [](T& t, const Codes& a, const Codes& e) {
             return t.Stored<UnitShikakeRomanSuji4>(
                 [](UnitShikakeRomanSuji4& x, const Codes& answer) {
                     x.m_Answer.clear();
                     for (int v : answer) x.m_Answer.push_back(v + 1);
                 },
                 "shikakeRomanSuji4Pass", a, e);
         }});
    // The picture's order is its own: tile i + 1 in slot i, 0 the empty slot.
    Codes whole;
    for (int i = 1; i <= UnitShikakePicturePuzzle3x4::kSlots; ++i) whole.push_back(i);
    k.push_back({"UnitShikakePicturePuzzle3x4", whole, 0, 0, R::Whole,
                 [](T& t, const Codes&, const Codes& e) { return t.PictureWhole(e); }, true});
    return k;
}

TEST_F(AnswerCheckTest, EveryKindOpensOnlyOnItsAnswer) {
    struct Case {
        Edge edge;
        const char* name;
    };
    const Case edges[] = {{Edge::Right, "the right entry"},
                          {Edge::FirstDiffers, "differs only in the first position"},
                          {Edge::LastDiffers, "differs only in the last position"},
                          {Edge::TooShort, "one shorter than the answer"},
                          {Edge::TooLong, "one longer than the answer"}};
    for (const AnswerKind& kind : Kinds()) {
        for (const Case& c : edges) {
            if (kind.fixedAnswer && (c.edge == Edge::TooShort || c.edge == Edge::TooLong)) continue;
            SCOPED_TRACE(std::string(kind.kind) + ": " + c.name);
            Codes answer = kind.right;
            Codes entry = kind.right;
            bool opens = false;
            switch (c.edge) {
                case Edge::Right:
                    opens = true;
                    break;
                case Edge::FirstDiffers:
                    entry.front() = kind.other;
                    break;
                case Edge::LastDiffers:
                    entry.back() = kind.other;
                    break;
                case Edge::TooShort:
                    answer.push_back(kind.extra);
                    opens = kind.reads == Reads::AsFarAsTheEntry;
                    break;
                case Edge::TooLong:
                    answer.pop_back();
                    opens = kind.reads == Reads::AsFarAsTheAnswer;
                    break;
            }
            EXPECT_EQ(kind.tryIt(*this, answer, entry), opens);
        }
    }
}

}  // namespace
}  // namespace kissa::test
