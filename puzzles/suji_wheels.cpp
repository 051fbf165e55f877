/*
 * Runs two kinds of wheel lock, one showing digits as texts and one showing pictures. In both,
 * LookUp collects the display handles, InitShikake prepares the answer as zero-based positions and
 * draws each wheel, and a tap steps one position in the input array and redraws that wheel. The
 * array is the only store of positions; the displays are written from it and never read back.
 * CheckAngo compares the shown positions with the prepared answer, so InitShikake has to run
 * before it.
 */
#include "puzzles/suji_wheels.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "puzzles/frame/cycle_rules.h"

namespace kissa {

KISSA_REGISTER(ShikakeSujiLock)
KISSA_REGISTER(UnitShikakeRomanSuji4)

namespace {

// The digit of character i of the answer, or -1 (never a wheel position) when there is none.
int AnswerDigit(const std::string& ango, size_t i) {
    // Tests for '0' to '9' directly, so "4a7" gives 4, -1, 7 and the bad character can match no
    // wheel.
    if (i >= ango.size() || ango[i] < '0' || ango[i] > '9') return -1;
    return ango[i] - '0';
}

[[maybe_unused]] const bool kRomanInputDeclared = (UnitShikakeRomanSuji4::InputArray(), true);

}  // namespace

// ---------------------------------------------------------------- digit wheels

void ShikakeSujiLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_SujiText.clear();
    for (int i = 0; i < Wheels(); ++i) {
        engine::SceneObject* obj = find.Own("GrpTextObj/Text" + std::to_string(i + 1));
        engine::Text* text = obj ? obj->getComponent<engine::Text>() : nullptr;
        if (obj && !text) engine::Log::error(Describe() + ": " + obj->path() + " has no Text");
        // Added even when null, so entry i stays wheel i and a missing text does not shift the
        // later wheels.
        m_SujiText.emplace_back(text);
    }
}

void ShikakeSujiLock::InitShikake() {
    m_CheckAngo.clear();
    // Converts the whole string, even past the last wheel: "0415" becomes 0, 4, 1, 5.
    for (size_t i = 0; i < m_Answer.size(); ++i) m_CheckAngo.push_back(AnswerDigit(m_Answer, i));
    for (int i = 0; i < Wheels(); ++i) SetText(i);
}

void ShikakeSujiLock::SetText(int index) {
    // Checked against the handles found, so a call before LookUp does nothing.
    if (index < 0 || size_t(index) >= m_SujiText.size()) return;
    if (engine::Text* text = m_SujiText[size_t(index)].get())
        text->setText(std::to_string(ShownPosition(Input()[size_t(index)], kDigits)));
}

void ShikakeSujiLock::ButtonProc(int index) {
    if (index < 0 || index >= Wheels()) return;
    PlayButtonTapSound();
    int& position = Input()[size_t(index)];
    // Writes through the reference into the input array. The step counts even if the wheel's text
    // is missing, as SetText then just draws nothing.
    position = StepForward(position, kDigits);
    SetText(index);
}

bool ShikakeSujiLock::CheckAngo() const {
    std::vector<int> shown;
    for (int v : Input()) shown.push_back(ShownPosition(v, kDigits));
    return MatchesAnswer(shown, m_CheckAngo, AnswerReading::EntryLength);
}

void ShikakeSujiLock::CheckSettings(std::vector<std::string>& faults,
                                    const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const size_t n = size_t(Wheels());
    // Only a string that is too short is reported; extra characters are not, and the loop below
    // looks at no more than the first n.
    if (m_Answer.size() < n) {
        faults.push_back("m_Ango \"" + m_Answer + "\" has " + std::to_string(m_Answer.size()) +
                         " characters, the " + std::to_string(n) + " wheels need " + std::to_string(n) +
                         " digits: the lock never opens");
    }
    for (size_t i = 0; i < n && i < m_Answer.size(); ++i)
        if (AnswerDigit(m_Answer, i) < 0)
            faults.push_back("m_Ango \"" + m_Answer + "\": character " + std::to_string(i + 1) +
                             " is not a digit: the lock never opens");
}

// ---------------------------------------------------------------- numeral pictures

LockInput& UnitShikakeRomanSuji4::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakeRomanSuji4Pass", kWheels);
    return in;
}

void UnitShikakeRomanSuji4::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_ButtonImage.clear();
    for (int i = 0; i < kWheels; ++i) {
        engine::SceneObject* obj = find.Own("GrpRomanSuji/Image" + std::to_string(i + 1));
        engine::Image* image = obj ? obj->getComponent<engine::Image>() : nullptr;
        if (obj && !image) engine::Log::error(Describe() + ": " + obj->path() + " has no Image");
        // A null image keeps its slot, so SetImage can index by wheel number.
        m_ButtonImage.emplace_back(image);
    }
}

void UnitShikakeRomanSuji4::InitShikake() {
    for (int i = 0; i < kWheels; ++i) SetImage(i);
    m_KaitoIndex.clear();
    // The setting counts pictures from 1 and the positions from 0: entry 12 becomes 11. An entry
    // of 0, the default, becomes -1, which no wheel can show.
    for (int v : m_Answer) m_KaitoIndex.push_back(v - 1);
}

void UnitShikakeRomanSuji4::SetImage(int index) {
    if (index < 0 || size_t(index) >= m_ButtonImage.size()) return;
    engine::Image* image = m_ButtonImage[size_t(index)].get();
    if (!image) return;
    const int shown = ShownPosition(Input()[size_t(index)], Positions());
    // With an empty picture list Positions() still returns 12, so the position can lie past the
    // list; the wheel then gets an empty sprite reference instead of a read out of bounds.
    image->setSprite(size_t(shown) < m_RomanSujiSprite.size() ? m_RomanSujiSprite[size_t(shown)]
                                                              : engine::SpriteRef{});
}

void UnitShikakeRomanSuji4::ButtonProc(int index) {
    if (index < 0 || index >= kWheels) return;
    PlayButtonTapSound();
    int& position = Input()[size_t(index)];
    // Tap, display and check must all use Positions(); with 12 pictures the step from 11 leads to
    // 0.
    position = StepForward(position, Positions());
    SetImage(index);
}

bool UnitShikakeRomanSuji4::CheckAngo() const {
    std::vector<int> shown;
    for (int v : Input()) shown.push_back(ShownPosition(v, Positions()));
    return MatchesAnswer(shown, m_KaitoIndex, AnswerReading::Whole);
}

void UnitShikakeRomanSuji4::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Answer.size() != size_t(kWheels))
        faults.push_back("m_Kaito has " + std::to_string(m_Answer.size()) +
                         " entries, 4 expected: the lock never opens");
    // The upper limit follows the pictures actually set: with 10 of them, an entry of 11 is
    // reported although 12 are expected.
    for (size_t i = 0; i < m_Answer.size(); ++i)
        if (m_Answer[i] < 1 || m_Answer[i] > Positions())
            faults.push_back("m_Kaito[" + std::to_string(i) + "] is " + std::to_string(m_Answer[i]) +
                             ", outside 1 to " + std::to_string(Positions()) + ": the lock never opens");
    if (m_RomanSujiSprite.size() != size_t(kNumerals))
        faults.push_back("m_RomanSujiSprite has " + std::to_string(m_RomanSujiSprite.size()) +
                         " pictures, 12 expected");
}

}  // namespace kissa
