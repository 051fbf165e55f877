/*
 * A tap goes through ButtonProc, which moves the dial number at once, weighs the new stop against
 * the answer and then starts the visible turn. update() carries that turn on and refreshes the
 * lamps when it ends; taps are ignored until then. The slots in m_AngoTBL are the shared state:
 * WeighStop fills or empties them, SetGuide shows them and CheckKaito compares them with the
 * answer.
 */
#include "puzzles/kinko.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeKinkoDial)

int UnitShikakeKinkoDial::PositionCount() const {
    // A mark needs both a label and an angle, so 8 labels with 6 angles give 6 positions.
    return int(std::min(m_Memori.size(), m_KaitenKakudo.size()));
}

void UnitShikakeKinkoDial::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_DialObj = engine::ObjectHandle(find.Tagged(m_tagName, "m_tagName", "", m_DialPass, "m_DialPass"));
    m_CheckImage.Find(find, *this, m_Answer.size());
}

void UnitShikakeKinkoDial::InitShikake() {
    // ClearAngo only overwrites slots and adds none, so the table must get its size here first.
    m_AngoTBL.assign(m_Answer.size(), kEmptySlot);
    // Every visit starts at mark 0, whatever the dial showed before; the dial is put on that
    // mark's angle (no rotation for the usual table).
    m_DialNumber = 0;
    SetDialAngle(m_DialObj.get(), Type, TableAngle(m_KaitenKakudo, 0));
    ClearAngo();
}

void UnitShikakeKinkoDial::ButtonProc(const std::string& dir) {
    if (m_Turn.Running()) return;
    PlayButtonTapSound();
    // The first step after a clear takes its own direction as the previous one, so it does not
    // count as a reversal.
    if (m_BeforeChar == kClear) m_BeforeChar = dir;
    const float from = TableAngle(m_KaitenKakudo, m_DialNumber);
    m_DialNumber = StepPosition(m_DialNumber, PositionCount(), dir == "R" ? +1 : -1);
    const float to = TableAngle(m_KaitenKakudo, m_DialNumber);
    const std::string label = m_DialNumber < int(m_Memori.size()) ? m_Memori[size_t(m_DialNumber)] : "";
    // While CheckHint() is false the dial still turns, but its stops are not weighed.
    if (CheckHint()) WeighStop(dir, dir + label);
    // Set only after WeighStop, which needs the direction of the step before to notice a reversal.
    m_BeforeChar = dir;
    LogAngo();
    m_Turn.Start(0, from, to);
}

// m_AngoIndex is the answer entry expected next, m_SetAngoIndex the slot the present direction
// works on. With the answer R3 L6, reaching R3 fills slot 0 and moves m_AngoIndex to 1. A further
// R finds slot 0 filled and clears everything; an L moves m_SetAngoIndex to the empty slot 1, so
// the steps on the way to L6 do no harm.
void UnitShikakeKinkoDial::WeighStop(const std::string& dir, const std::string& stop) {
    if (m_AngoTBL.empty()) return;  // no answer (reported): nothing to weigh against
    const size_t last = m_AngoTBL.size() - 1;
    // Reversing after a recorded stop moves on to the next slot.
    if (dir != m_BeforeChar && m_AngoTBL[m_SetAngoIndex] != kEmptySlot && m_SetAngoIndex < last)
        ++m_SetAngoIndex;
    if (stop == m_Answer[m_AngoIndex]) {
        m_AngoTBL[m_AngoIndex] = stop;
        // Stays on the last entry once the answer is complete, so the index remains inside the
        // table.
        if (m_AngoIndex < last) ++m_AngoIndex;
    } else if (m_AngoTBL[m_SetAngoIndex] != kEmptySlot) {
        // Turned on past a recorded stop (or on after the last one).
        ClearAngo();
    }
}

// Called after the weighing, so the line shows the result of this step, for example "ango = R3 0 0
// 0".
void UnitShikakeKinkoDial::LogAngo() const {
    std::string line = "ango = ";
    const size_t n = std::min(m_AngoTBL.size(), kLoggedSlots);
    for (size_t i = 0; i < n; ++i) line += (i ? " " : "") + m_AngoTBL[i];
    engine::Log::info(line);
}

void UnitShikakeKinkoDial::update() {
    if (m_Turn.Step(float(engine::world().time().deltaTime), m_DialObj.get(), Type)) SetGuide();
}

void UnitShikakeKinkoDial::FinishTurn() {
    if (m_Turn.Finish(m_DialObj.get(), Type)) SetGuide();
}

// Hidden or destroyed mid-turn: the turn ends here, or the move lock would stay set.
void UnitShikakeKinkoDial::onDisable() {
    FinishTurn();
}

void UnitShikakeKinkoDial::SetGuide() {
    for (size_t i = 0; i < m_AngoTBL.size(); ++i)
        m_CheckImage.Show(i, m_AngoTBL[i] != kEmptySlot, m_GuideColorOn, m_GuideColorOff);
}

void UnitShikakeKinkoDial::ClearAngo() {
    std::fill(m_AngoTBL.begin(), m_AngoTBL.end(), kEmptySlot);
    m_AngoIndex = 0;
    m_SetAngoIndex = 0;
    m_BeforeChar = kClear;
    SetGuide();
}

// An unfilled slot holds "0", which equals no stop that begins with R or L.
bool UnitShikakeKinkoDial::CheckKaito() const {
    return MatchesAnswer(m_AngoTBL, m_Answer, AnswerReading::Whole);
}

void UnitShikakeKinkoDial::CheckSettings(std::vector<std::string>& faults,
                                         const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_tagName.empty()) faults.push_back("m_tagName is empty: no object to find the dial below");
    if (m_DialPass.empty()) faults.push_back("m_DialPass is empty");
    if (!ValidDialAxis(Type))
        faults.push_back("Type " + std::to_string(int(Type)) + " is not an axis (0 x, 1 y, 2 z)");
    if (m_Memori.size() != m_KaitenKakudo.size())
        faults.push_back("m_Memori has " + std::to_string(m_Memori.size()) + " labels but m_KaitenKakudo " +
                         std::to_string(m_KaitenKakudo.size()) + " angles: the dial uses the first " +
                         std::to_string(PositionCount()));
    if (PositionCount() == 0) faults.push_back("the dial has no marks (m_Memori or m_KaitenKakudo is empty)");
    if (m_Answer.empty()) faults.push_back("m_Kaito is empty: the lock has no answer");
    for (size_t i = 0; i < m_Answer.size(); ++i) {
        const std::string& stop = m_Answer[i];
        const bool dirOk = !stop.empty() && (stop[0] == 'R' || stop[0] == 'L');
        const std::string label = stop.empty() ? "" : stop.substr(1);
        // Only labels the dial can stand at count; one beyond the shorter list is treated as
        // unknown.
        const auto marks = m_Memori.begin() + PositionCount();
        if (!dirOk || std::find(m_Memori.begin(), marks, label) == marks)
            faults.push_back(
                "m_Kaito[" + std::to_string(i) + "] \"" + stop +
                "\" is not \"R\" or \"L\" followed by a label of m_Memori: it can never be entered");
    }
}

}  // namespace kissa
