/*
 * Runs the locks whose buttons must be pressed in a set order. LookUp finds the button objects and
 * InitShikake then takes their renderers and sizes the entry, so both must come before the first
 * ButtonProc. An accepted press changes the entry and the button's colour together, and ClearColor
 * resets both, while CheckKaito reads the entry alone. The pushing variant adds a flag that blocks
 * presses during a motion.
 */
#include "puzzles/junban_oshi.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeJunbanOshi)
KISSA_REGISTER(ShikakeJunbanOshiPush)

void ShikakeJunbanOshi::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_ButtonObj = FindRoomList(find, m_ButtonPass, buttons_, "m_ButtonPass");
}

void ShikakeJunbanOshi::InitShikake() {
    m_ButtonMaterial = PropRenderers(m_ButtonObj, Describe(), "button");
    // Sized before ClearColor, which zeroes only slots that exist. Without fixed slots, an answer
    // of 4 entries gives 4 slots.
    m_InputAngo.assign(slotCount(), 0);
    ClearColor();
}

void ShikakeJunbanOshi::PaintAll(const engine::Color32& c) {
    for (auto& m : m_ButtonMaterial) PaintProp(m.get(), c);
}

void ShikakeJunbanOshi::ClearColor() {
    PaintAll(m_OffColor);
    std::fill(m_InputAngo.begin(), m_InputAngo.end(), 0);
    m_InputAngoIndex = 0;
}

// Asking for 0 finds any free slot, which is why button numbers start at 1.
bool ShikakeJunbanOshi::CheckInputAngo(int number) const {
    return std::find(m_InputAngo.begin(), m_InputAngo.end(), number) != m_InputAngo.end();
}

void ShikakeJunbanOshi::ButtonProc(int index) {
    if (index < 0 || size_t(index) >= buttons_) return;
    const int number = index + 1;
    if (Busy() || CheckInputAngo(number)) return;
    if (!m_InputAngo.empty()) {
        // With 4 slots, pressing 1, 2, 3, 4, 5 leaves 1, 2, 3, 5. Button 4 stays lit but can be
        // pressed again, as its number has left the entry.
        m_InputAngo[size_t(m_InputAngoIndex)] = number;
        // The index stops at the last slot: a full entry has its last slot overwritten.
        if (size_t(m_InputAngoIndex) + 1 < m_InputAngo.size()) ++m_InputAngoIndex;
    }
    PlayButtonTapSound();
    PaintProp(m_ButtonMaterial[size_t(index)].get(), m_OnColor);
    PushButton(index);
}

bool ShikakeJunbanOshi::CheckKaito() const {
    // An answer longer than the entry, or none at all, is a content fault and never opens.
    return MatchesAnswer(m_InputAngo, m_Answer, AnswerReading::AnswerLength);
}

void ShikakeJunbanOshi::CheckSettings(std::vector<std::string>& faults,
                                      const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::string n = std::to_string(buttons_);
    if (m_ButtonPass.size() < buttons_)
        faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, " + n +
                         " needed");
    for (size_t i = 0; i < std::min(buttons_, m_ButtonPass.size()); ++i)
        if (m_ButtonPass[i].empty()) faults.push_back("m_ButtonPass[" + std::to_string(i) + "] is empty");
    if (m_Answer.empty()) faults.push_back("m_Kaito is empty: the lock has no answer");
    // With fixedSlots_ at 0 the entry takes the answer's own length, so it can't be too short.
    if (fixedSlots_ && m_Answer.size() > fixedSlots_)
        faults.push_back("m_Kaito has " + std::to_string(m_Answer.size()) + " entries, more than the " +
                         std::to_string(fixedSlots_) + " slots of the entry: the lock never opens");
    // The entry holds distinct button numbers from the front, then zeros: any other answer
    // can never be entered.
    std::set<int> seen;
    bool zeroSeen = false;
    for (size_t i = 0; i < m_Answer.size(); ++i) {
        const int v = m_Answer[i];
        const std::string at = "m_Kaito[" + std::to_string(i) + "] is " + std::to_string(v);
        // The first matching branch wins, so an entry yields at most one fault. With 5 buttons, 1,
        // 0, 2 faults the 2 for following a zero, and 1, 3, 3 faults the second 3 as a repeat.
        if (v < 0 || v > int(buttons_)) {
            faults.push_back(at + ", outside the buttons 1 to " + n);
        } else if (v == 0) {
            zeroSeen = true;
        } else if (i >= buttons_) {
            faults.push_back(at + ": with " + n + " buttons that slot stays 0");
        } else if (zeroSeen) {
            faults.push_back(at + " after an empty slot: presses fill the slots from the front");
        } else if (!seen.insert(v).second) {
            faults.push_back(at + ", a button already in the answer: each button is pressed once");
        }
    }
}

// ---------------------------------------------------------------- the members that push

void ShikakeJunbanOshiPush::PushButton(int index) {
    // Set before the motion starts, because its callback clears the flag; set afterwards, a
    // callback that had already run would leave the lock busy for good.
    m_OnButton = true;
    PushMotion(m_ButtonObj[size_t(index)].get(), OsuHoko, m_MoveValue, HokoSet::Four,
               WhileAlive(this, [](ShikakeJunbanOshiPush& w) { w.m_OnButton = false; }));
}

void ShikakeJunbanOshiPush::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeJunbanOshi::CheckSettings(faults, ctx);
    if (std::string f = HokoFault(OsuHoko, HokoSet::Four); !f.empty()) faults.push_back(f);
}

}  // namespace kissa
