#include "puzzles/button_oshi_color.h"

#include <algorithm>
#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "puzzles/input_mirror.h"
#include "puzzles/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeButtonOshiColor9)

void UnitShikakeButtonOshiColor9::InitShikake() {
    m_ButtonObj.clear();
    m_ButtonMaterial.clear();
    for (size_t i = 0; i < kButtons; ++i) {
        engine::SceneObject* button =
            i < m_ButtonPass.size()
                ? FindRoomObject(m_ButtonPass[i], "m_ButtonPass[" + std::to_string(i) + "]")
                : nullptr;
        engine::Renderer* r = PropRenderer(button);
        if (button && !r)
            engine::Log::error(Describe() + ": button " + button->path() + " has no renderer to colour");
        m_ButtonObj.emplace_back(button);
        m_ButtonMaterial.emplace_back(r);
    }
    ClearColor();
}

void UnitShikakeButtonOshiColor9::ClearColor() {
    for (auto& m : m_ButtonMaterial) PaintProp(m.get(), m_OffColor);
    std::fill(m_InputAngo.begin(), m_InputAngo.end(), BUTTON_OFF);
}

void UnitShikakeButtonOshiColor9::ButtonProc(int index) {
    if (index < 0 || size_t(index) >= kButtons || m_OnButton) return;
    m_OnButton = true;
    if (m_OnChangeSound)
        SendToTagRequired("AudioMixerController", m_OnSoundName);
    else
        PlayButtonTapSound();
    int& slot = m_InputAngo[size_t(index)];
    slot = slot != BUTTON_OFF ? BUTTON_OFF : BUTTON_ON;
    PaintProp(m_ButtonMaterial[size_t(index)].get(), slot == BUTTON_ON ? m_OnColor : m_OffColor);
    PushMotion(m_ButtonObj[size_t(index)].get(), OsuHoko, m_MoveValue, HokoSet::Six,
               WhileAlive(this, [](UnitShikakeButtonOshiColor9& w) { w.m_OnButton = false; }));
}

bool UnitShikakeButtonOshiColor9::CheckKaito() const {
    // More than nine entries, or none, is a content fault: never opens.
    if (m_Kaito.empty() || m_Kaito.size() > kButtons) return false;
    for (size_t i = 0; i < m_Kaito.size(); ++i)
        if (m_InputAngo[i] != m_Kaito[i]) return false;
    return true;
}

void UnitShikakeButtonOshiColor9::CheckSettings(std::vector<std::string>& faults,
                                                const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_ButtonPass.size() < kButtons)
        faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, 9 needed");
    for (size_t i = 0; i < std::min(kButtons, m_ButtonPass.size()); ++i)
        if (m_ButtonPass[i].empty()) faults.push_back("m_ButtonPass[" + std::to_string(i) + "] is empty");
    if (m_Kaito.empty()) faults.push_back("m_Kaito is empty: the lock has no answer");
    if (m_Kaito.size() > kButtons)
        faults.push_back("m_Kaito has " + std::to_string(m_Kaito.size()) +
                         " entries, more than the 9 buttons");
    for (size_t i = 0; i < m_Kaito.size(); ++i)
        if (m_Kaito[i] != BUTTON_OFF && m_Kaito[i] != BUTTON_ON)
            faults.push_back("m_Kaito[" + std::to_string(i) + "] is " + std::to_string(m_Kaito[i]) +
                             ", neither 0 (off) nor 1 (on)");
    if (!ValidHoko(OsuHoko, HokoSet::Six))
        faults.push_back("OsuHoko " + std::to_string(int(OsuHoko)) + " is not a push direction (0 to 5)");
    if (m_OnChangeSound) {
        if (m_OnSoundName.empty())
            faults.push_back("m_OnChangeSound is set but m_OnSoundName is empty");
        else if (ctx.messageAnswered && !ctx.messageAnswered(m_OnSoundName))
            faults.push_back("m_OnSoundName \"" + m_OnSoundName + "\" is answered by no component");
    }
}

}  // namespace kissa
