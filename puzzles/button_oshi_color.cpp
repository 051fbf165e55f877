/*
 * A lock of nine toggling buttons: each accepted press flips one button between off and on, and
 * the resulting pattern is compared with the answer, so the order of presses does not matter.
 * LookUp finds the objects and InitShikake takes the renderers from them, so it has to run second.
 * Objects, materials and states share one button index.
 */
#include "puzzles/button_oshi_color.h"

#include <algorithm>
#include <string>

#include "core/support/send.h"
#include "engine/scene/object.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeButtonOshiColor9)

void UnitShikakeButtonOshiColor9::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_ButtonObj = FindRoomList(find, m_ButtonPass, kButtons, "m_ButtonPass");
}

void UnitShikakeButtonOshiColor9::InitShikake() {
    m_ButtonMaterial = PropRenderers(m_ButtonObj, Describe(), "button");
    ClearColor();
}

void UnitShikakeButtonOshiColor9::ClearColor() {
    // Colours and states are reset together; resetting one alone would leave the buttons showing a
    // pattern other than the one judged.
    for (auto& m : m_ButtonMaterial) PaintProp(m.get(), m_OffColor);
    std::fill(m_InputAngo.begin(), m_InputAngo.end(), BUTTON_OFF);
}

void UnitShikakeButtonOshiColor9::ButtonProc(int index) {
    // The index is used unchecked on the states, materials and objects below, so a bad one has to
    // stop here. A press during another button's motion is dropped.
    if (index < 0 || size_t(index) >= kButtons || m_OnButton) return;
    m_OnButton = true;
    if (m_OnChangeSound)
        SendToTagRequired("AudioMixerController", m_OnSoundName);
    else
        PlayButtonTapSound();
    int& slot = m_InputAngo[size_t(index)];
    // The state flips at the press, not at the end of the motion, so CheckKaito sees it while the
    // button still moves. Two presses of one button lead from 0 to 1 and back to 0.
    slot = slot != BUTTON_OFF ? BUTTON_OFF : BUTTON_ON;
    PaintProp(m_ButtonMaterial[size_t(index)].get(), slot == BUTTON_ON ? m_OnColor : m_OffColor);
    // Only this callback clears m_OnButton, so until it runs all nine buttons stay blocked, not
    // just the moving one.
    PushMotion(m_ButtonObj[size_t(index)].get(), OsuHoko, m_MoveValue, HokoSet::Six,
               WhileAlive(this, [](UnitShikakeButtonOshiColor9& w) { w.m_OnButton = false; }));
}

bool UnitShikakeButtonOshiColor9::CheckKaito() const {
    // More than nine entries, or none, is a content fault: never opens.
    return MatchesAnswer(m_InputAngo, m_Answer, AnswerReading::AnswerLength);
}

void UnitShikakeButtonOshiColor9::CheckSettings(std::vector<std::string>& faults,
                                                const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_ButtonPass.size() < kButtons)
        faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, 9 needed");
    // Stops at the shorter of the two lengths, so missing paths are reported once, by count. Seven
    // paths with the third one empty give two faults: the count and "m_ButtonPass[2] is empty".
    for (size_t i = 0; i < std::min(kButtons, m_ButtonPass.size()); ++i)
        if (m_ButtonPass[i].empty()) faults.push_back("m_ButtonPass[" + std::to_string(i) + "] is empty");
    if (m_Answer.empty()) faults.push_back("m_Kaito is empty: the lock has no answer");
    if (m_Answer.size() > kButtons)
        faults.push_back("m_Kaito has " + std::to_string(m_Answer.size()) +
                         " entries, more than the 9 buttons");
    // ButtonProc stores just these two values, so an entry with any other could not be matched by
    // a slot.
    for (size_t i = 0; i < m_Answer.size(); ++i)
        if (m_Answer[i] != BUTTON_OFF && m_Answer[i] != BUTTON_ON)
            faults.push_back("m_Kaito[" + std::to_string(i) + "] is " + std::to_string(m_Answer[i]) +
                             ", neither 0 (off) nor 1 (on)");
    if (std::string f = HokoFault(OsuHoko, HokoSet::Six); !f.empty()) faults.push_back(f);
    // The name matters only while the custom sound is on. It is checked against the components
    // only if the context supplies messageAnswered; otherwise an unanswered name goes unreported.
    if (m_OnChangeSound) {
        if (m_OnSoundName.empty())
            faults.push_back("m_OnChangeSound is set but m_OnSoundName is empty");
        else if (ctx.messageAnswered && !ctx.messageAnswered(m_OnSoundName))
            faults.push_back("m_OnSoundName \"" + m_OnSoundName + "\" is answered by no component");
    }
}

}  // namespace kissa
