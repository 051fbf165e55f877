/*
 * Keeps the cups tapped so far as a list of numbers in which 0 marks an empty slot. A tap passes
 * its checks, makes room if the entry is full, asks the room for a flame and then stores the
 * number. Entry and flames are cleared together, which keeps them in step.
 */
#include "rooms/shop/shikake_candle.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "core/support/send.h"

namespace kissa {

KISSA_REGISTER(ShikakeCandle)

void ShikakeCandle::InitShikake() {
    m_InputAngoTBL.assign(m_Kaito.size(), 0);
    ClearAngo();  // also puts out the flames an earlier visit left
}

void ShikakeCandle::ButtonProc(int index) {
    if (index < 0 || index >= CUP_COUNT) return;
    // Only the selected state counts; holding the lit candle unselected is not enough.
    if (ApplicationController::itemInfo[Const::Item::CANDLE_TOUCH_FIRE] != Const::ItemInfo::SELECT_ITEM)
        return;
    const int number = index + 1;
    if (CheckInputAngo(number)) return;
    // No answer, no slot: a lit cup could never be in the entry.
    if (m_InputAngoTBL.empty()) return;
    PlayButtonTapSound();
    // A full entry can meet an unlit cup only when the answer has fewer than five slots. With
    // three slots holding 2, 5, 1, a tap on cup 4 puts out all flames and leaves 4, 0, 0. Without
    // this, cup 4 would light but SetAngo would drop its number.
    if (std::find(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0) == m_InputAngoTBL.end()) ClearAngo();
    SendToTagRequired(kRoomTag, CONST_SEND_MESSAGE_VALUE[size_t(index)]);
    SetAngo(number);
}

void ShikakeCandle::SetAngo(int number) {
    auto slot = std::find(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0);
    if (slot != m_InputAngoTBL.end()) *slot = number;
}

void ShikakeCandle::ClearAngo() {
    std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0);
    SendToTagRequired(kRoomTag, kFlamesOut);
}

bool ShikakeCandle::CheckInputAngo(int number) const {
    return std::find(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), number) != m_InputAngoTBL.end();
}

bool ShikakeCandle::CheckAngo() const {
    return MatchesAnswer(m_InputAngoTBL, m_Kaito, AnswerReading::Whole, std::optional<int>(0));
}

void ShikakeCandle::CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Kaito.empty()) {
        faults.push_back("m_Kaito is empty: the lock has no answer and never opens");
        // The remaining checks concern the entries, and there are none.
        return;
    }
    if (m_Kaito.size() > size_t(CUP_COUNT))
        faults.push_back("m_Kaito has " + std::to_string(m_Kaito.size()) + " entries, more than the " +
                         std::to_string(CUP_COUNT) + " cups: the lock never opens");
    if (std::string f = AnswerRangeFault("m_Kaito", m_Kaito, 1, CUP_COUNT); !f.empty()) faults.push_back(f);
    std::set<int> seen;
    // Numbers outside 1 to 5 are skipped here, so they are not also reported as repeats. For 2, 5,
    // 2 the fault names index 2.
    for (size_t i = 0; i < m_Kaito.size(); ++i)
        if (m_Kaito[i] >= 1 && m_Kaito[i] <= CUP_COUNT && !seen.insert(m_Kaito[i]).second)
            faults.push_back("m_Kaito[" + std::to_string(i) + "] is " + std::to_string(m_Kaito[i]) +
                             ", a cup already in the answer: each cup is lit once");
}

}  // namespace kissa
