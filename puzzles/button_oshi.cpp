/*
 * Two locks whose ButtonProc gets a button index from 0 and enters it as index + 1. The two-button
 * kind enters the code at once. The six-button kind refuses presses while one is under way, enters
 * the code in the callback handed to PushMotion, and keeps a sliding window that CheckAngo
 * compares with the answer.
 */
#include "puzzles/button_oshi.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeButtonOshi2UI)
KISSA_REGISTER(UnitShikakeButtonOshi6)

// ---------------------------------------------------------------- two panel buttons

void UnitShikakeButtonOshi2UI::ButtonProc(int index) {
    PlayButtonTapSound();
    SetAngo(index + 1);
}

void UnitShikakeButtonOshi2UI::UnDispButtons() {
    ShikakeEntryLock::UnDispButtons();
    if (engine::SceneObject* guide = gameObject()->find("GuideObj")) guide->setActive(false);
}

// ---------------------------------------------------------------- the six-press window

void UnitShikakeButtonOshi6::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    // Cleared so that another lookup does not append; after it, entry i belongs to button i + 1.
    m_ButtonObj.clear();
    for (size_t i = 0; i < kWindow; ++i)
        m_ButtonObj.emplace_back(find.Room(m_ButtonPass[i], "m_Button" + std::to_string(i + 1) + "Pass"));
}

void UnitShikakeButtonOshi6::ButtonProc(int index) {
    // A press made during another one is dropped, not queued.
    if (m_OnButton) return;
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        index >= 0 && size_t(index) < m_ButtonObj.size() ? m_ButtonObj[size_t(index)].get() : nullptr;
    // The callback must run before the lock takes another press, as it alone clears m_OnButton.
    PushMotion(button, OsuHoko, m_MoveValue, HokoSet::Four,
               WhileAlive(this, [index](UnitShikakeButtonOshi6& w) {
                   w.SetAngo(index + 1);
                   w.m_OnButton = false;
               }));
}

void UnitShikakeButtonOshi6::SetAngo(int value) {
    // Drops the oldest press and frees the last slot: {0, 0, 0, 0, 0, 3} followed by 5 becomes {0,
    // 0, 0, 0, 3, 5}.
    std::shift_left(m_AngoTBL.begin(), m_AngoTBL.end(), 1);
    m_AngoTBL.back() = value;
}

bool UnitShikakeButtonOshi6::CheckAngo() const {
    return MatchesAnswer(m_AngoTBL, m_Answer, AnswerReading::Whole, std::optional<int>(0));
}

void UnitShikakeButtonOshi6::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Answer.size() != kWindow)
        faults.push_back("m_Ango has " + std::to_string(m_Answer.size()) + " entries, 6 expected");
    // The range starts at 1 because 0 marks a slot not yet filled and no button enters it.
    if (std::string f = AnswerRangeFault("m_Ango", m_Answer, 1, int(kWindow)); !f.empty())
        faults.push_back(f);
    if (std::string f = HokoFault(OsuHoko, HokoSet::Four); !f.empty()) faults.push_back(f);
}

}  // namespace kissa
