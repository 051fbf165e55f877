/*
 * The wheels keep positions in the input array and turn them into letters through one of two
 * tables, and both the display and the answer check go through Letter(). A button changes one
 * position and rewrites that wheel's text at once, so there is no motion or busy state. LookUp has
 * to collect the text objects before InitShikake fills them.
 */
#include "puzzles/moji_wheels.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "puzzles/frame/cycle_rules.h"

namespace kissa {

KISSA_REGISTER(ShikakeMojiLock)

namespace {

template <char First>
std::array<std::string, ShikakeMojiLock::kLetters> LetterTable() {
    std::array<std::string, ShikakeMojiLock::kLetters> t;
    // Counts up from the first letter, so entry 0 is "A" and entry 25 is "Z" in the capital table.
    for (int i = 0; i < ShikakeMojiLock::kLetters; ++i) t[size_t(i)] = std::string(1, char(First + i));
    return t;
}

// Plain range tests, so exactly the letters in the tables pass, whatever the locale.
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

const std::array<std::string, ShikakeMojiLock::kLetters> ShikakeMojiLock::m_CharTBL = LetterTable<'A'>();
const std::array<std::string, ShikakeMojiLock::kLetters> ShikakeMojiLock::m_KomojiCharTBL =
    LetterTable<'a'>();

void ShikakeMojiLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_MojiText.clear();
    for (int i = 0; i < Wheels(); ++i) {
        engine::SceneObject* obj = find.Own("GrpTextObj/Text" + std::to_string(i + 1));
        engine::Text* text = obj ? obj->getComponent<engine::Text>() : nullptr;
        if (obj && !text) engine::Log::error(Describe() + ": " + obj->path() + " has no Text");
        // A null entry is kept for a wheel without text, so the index still matches the wheel;
        // SetText skips it.
        m_MojiText.emplace_back(text);
    }
}

void ShikakeMojiLock::InitShikake() {
    // The answer as one-letter strings, as the wheels show letters.
    m_CheckAngo.clear();
    for (char c : m_Answer) m_CheckAngo.emplace_back(1, c);
    // The positions are not reset here: the wheels show whatever the array already holds.
    for (int i = 0; i < Wheels(); ++i) SetText(i);
}

// With 2 in the array the wheel shows "C", or "c" with m_OnKomoji. An index outside the wheels is
// read as position 0 and gives the first letter.
const std::string& ShikakeMojiLock::Letter(int index) const {
    const auto& table = m_OnKomoji ? m_KomojiCharTBL : m_CharTBL;
    const int position = index >= 0 && index < Wheels() ? Input()[size_t(index)] : 0;
    return table[size_t(ShownPosition(position, kLetters))];
}

void ShikakeMojiLock::SetText(int index) {
    if (index < 0 || size_t(index) >= m_MojiText.size()) return;
    if (engine::Text* text = m_MojiText[size_t(index)].get()) text->setText(Letter(index));
}

// The "OnUpButton" messages are bound to this method and the "OnDownButton" messages to
// DropUpText.
void ShikakeMojiLock::DropDownText(int index) {
    if (index < 0 || index >= Wheels()) return;
    PlayShikakeButtonSound();
    // A reference into the kind's array, so the step is stored there and not in the widget.
    int& position = Input()[size_t(index)];
    position = StepBack(position, kLetters);
    SetText(index);
}

void ShikakeMojiLock::DropUpText(int index) {
    if (index < 0 || index >= Wheels()) return;
    PlayShikakeButtonSound();
    int& position = Input()[size_t(index)];
    position = StepForward(position, kLetters);
    SetText(index);
}

// Reads the array through Letter() and not the text objects, so a missing text does not affect the
// result. Positions 2, 0, 19 give "C", "A", "T", which match "CAT" but not "cat".
bool ShikakeMojiLock::CheckAngo() const {
    std::vector<std::string> shown;
    for (int i = 0; i < Wheels(); ++i) shown.push_back(Letter(i));
    return MatchesAnswer(shown, m_CheckAngo, AnswerReading::EntryLength);
}

void ShikakeMojiLock::CheckSettings(std::vector<std::string>& faults,
                                    const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::string& answer = m_Answer;
    const size_t n = size_t(Wheels());
    const std::string name = AnswerName();
    // The size counts bytes, so a character outside ASCII in UTF-8 counts more than once.
    if (answer.size() < n)
        faults.push_back(name + " \"" + answer + "\" has " + std::to_string(answer.size()) +
                         " characters, the " + std::to_string(n) + " wheels need " + std::to_string(n) +
                         " letters: the lock never opens");
    for (size_t i = 0; i < n && i < answer.size(); ++i) {
        const char c = answer[i];
        const bool shown = m_OnKomoji ? IsSmall(c) : IsCapital(c);
        if (shown) continue;
        std::string why = "is not a letter";
        // A letter of the wrong case gets its own reason, since the setting and the answer then
        // contradict each other.
        if (IsCapital(c) || IsSmall(c))
            why = m_OnKomoji ? "is a capital but m_OnKomoji shows small letters"
                             : "is a small letter but the wheels show capitals";
        faults.push_back(name + " \"" + answer + "\": character " + std::to_string(i + 1) + " " + why +
                         ": the lock never opens");
    }
}

}  // namespace kissa
