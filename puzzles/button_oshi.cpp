#include "puzzles/button_oshi.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeButtonOshi2UI)
KISSA_REGISTER(UnitShikakeButtonOshi3)
KISSA_REGISTER(UnitShikakeButtonOshi4)
KISSA_REGISTER(UnitShikakeButtonOshi5)
KISSA_REGISTER(UnitShikakeButtonOshi6)
KISSA_REGISTER(UnitShikakeButtonOshi9)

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

std::vector<ShikakeFrame::RoomPath> UnitShikakeButtonOshi6::RoomPaths() const {
    const std::string paths[kWindow] = {m_Button1Pass, m_Button2Pass, m_Button3Pass,
                                        m_Button4Pass, m_Button5Pass, m_Button6Pass};
    std::vector<RoomPath> out;
    for (size_t i = 0; i < kWindow; ++i)
        out.push_back({"m_Button" + std::to_string(i + 1) + "Pass", paths[i]});
    return out;
}

void UnitShikakeButtonOshi6::InitShikake() {
    ClearAngo();
    m_ButtonObj.clear();
    for (const RoomPath& p : RoomPaths()) m_ButtonObj.emplace_back(FindRoomObject(p.path, p.setting));
}

void UnitShikakeButtonOshi6::ButtonProc(int index) {
    if (m_OnButton) return;
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        index >= 0 && size_t(index) < m_ButtonObj.size() ? m_ButtonObj[size_t(index)].get() : nullptr;
    PushMotion(button, OsuHoko, m_MoveValue, HokoSet::Four,
               WhileAlive(this, [index](UnitShikakeButtonOshi6& w) {
                   w.SetAngo(index + 1);
                   w.m_OnButton = false;
               }));
}

void UnitShikakeButtonOshi6::SetAngo(int value) {
    std::shift_left(m_AngoTBL.begin(), m_AngoTBL.end(), 1);
    m_AngoTBL.back() = value;
}

bool UnitShikakeButtonOshi6::CheckAngo() const {
    if (m_Ango.size() != kWindow) return false;
    for (size_t i = 0; i < kWindow; ++i)
        if (m_AngoTBL[i] == 0 || m_AngoTBL[i] != m_Ango[i]) return false;
    return true;
}

void UnitShikakeButtonOshi6::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Ango.size() != kWindow)
        faults.push_back("m_Ango has " + std::to_string(m_Ango.size()) + " entries, 6 expected");
    if (std::string f = AnswerRangeFault("m_Ango", m_Ango, 1, int(kWindow)); !f.empty()) faults.push_back(f);
    if (!ValidHoko(OsuHoko, HokoSet::Four))
        faults.push_back("OsuHoko " + std::to_string(int(OsuHoko)) + " is not a push direction (0 to 3)");
}

// ---------------------------------------------------------------- nine buttons

std::vector<std::string> UnitShikakeButtonOshi9::ButtonPaths() const {
    std::vector<std::string> paths = m_ButtonPass;
    if (paths.size() > kButtons) paths.resize(kButtons);
    return paths;
}

void UnitShikakeButtonOshi9::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakePushEntryLock::CheckSettings(faults, ctx);
    if (m_ButtonPass.size() != kButtons)
        faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, 9 expected");
}

}  // namespace kissa
