/*
 * Collects presses into an entry as long as the answer, mirrors its filled slots on lamps and
 * compares it with the answer when the base class checks. InitShikake sizes the entry, SetAngo
 * fills it and ClearAngo empties it, both refreshing the lamps. The push-button class puts a
 * button motion in front of SetAngo and uses m_OnButton to admit one push at a time.
 */
#include "puzzles/frame/shikake_entry.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(ShikakeEntryLock)
KISSA_REGISTER(ShikakePushEntryLock)

// ---------------------------------------------------------------- entry and lamps

void ShikakeEntryLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    // The lamp count and the entry length both come from Answer(), which keeps lamp i on slot i.
    m_CheckImage.Find(find, *this, Answer().size());
}

void ShikakeEntryLock::InitShikake() {
    m_InputAngoTBL.assign(Answer().size(), 0);
    // The entry is already zero here; the call is needed for its lamp refresh.
    ClearAngo();
}

void ShikakeEntryLock::SetAngo(int value) {
    // With an empty answer there is no slot at all, and the write below would land outside the
    // vector.
    if (m_InputAngoTBL.empty()) return;
    size_t slot = 0;
    while (slot < m_InputAngoTBL.size() && m_InputAngoTBL[slot] != 0) ++slot;
    // With three slots holding {2, 1, 3}, a press of 4 leaves {4, 0, 0}. A value of 0 would not
    // fill its slot, so codes start at 1.
    if (slot == m_InputAngoTBL.size()) {
        ClearAngo();
        slot = 0;
    }
    m_InputAngoTBL[slot] = value;
    RefreshLamps();
}

void ShikakeEntryLock::ClearAngo() {
    std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0);
    RefreshLamps();
}

void ShikakeEntryLock::RefreshLamps() {
    for (size_t i = 0; i < m_InputAngoTBL.size(); ++i)
        m_CheckImage.Show(i, m_InputAngoTBL[i] != 0, m_GuideColorOn, m_GuideColorOff);
}

bool ShikakeEntryLock::CheckAngo() const {
    return MatchesAnswer(m_InputAngoTBL, Answer(), AnswerReading::Whole, std::optional<int>(0));
}

void ShikakeEntryLock::CheckSettings(std::vector<std::string>& faults,
                                     const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::vector<int>& answer = Answer();
    // AnswerRangeFault returns "" for an empty list, so emptiness needs its own message.
    if (answer.empty()) faults.push_back(std::string(AnswerName()) + " is empty: the lock has no answer");
    if (std::string f = AnswerRangeFault(AnswerName(), answer, 1, CodeCount()); !f.empty())
        faults.push_back(f);
}

// ---------------------------------------------------------------- room push buttons

bool ValidHoko(Hoko h, HokoSet set) {
    const int v = int(h);
    // Relies on the enum order: left closes the four-direction range and down the six-direction
    // one.
    return v >= 0 && v <= (set == HokoSet::Six ? int(Hoko::down) : int(Hoko::left));
}

std::string HokoFault(Hoko h, HokoSet set) {
    if (ValidHoko(h, set)) return "";
    return "OsuHoko " + std::to_string(int(h)) + " is not a push direction (0 to " +
           (set == HokoSet::Six ? "5)" : "3)");
}

void ShikakePushEntryLock::LookUp(PropFinder& find) {
    ShikakeEntryLock::LookUp(find);
    m_ButtonObj.clear();
    const std::vector<std::string> paths = ButtonPaths();
    // A path that finds nothing still adds a null handle, so button numbers keep matching list
    // positions.
    for (size_t i = 0; i < paths.size(); ++i)
        m_ButtonObj.emplace_back(find.Room(paths[i], ButtonPathSetting(int(i))));
}

void ShikakePushEntryLock::PushProc(int index, int code) {
    if (m_OnButton) return;
    // Set before the motion starts and cleared in its callback after SetAngo, so codes are
    // recorded in the order of the accepted taps.
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        index >= 0 && size_t(index) < m_ButtonObj.size() ? m_ButtonObj[size_t(index)].get() : nullptr;
    PushMotion(button, OsuHoko, m_MoveValue, Directions(), WhileAlive(this, [code](ShikakePushEntryLock& w) {
                   w.SetAngo(code);
                   w.m_OnButton = false;
               }));
}

bool ShikakePushEntryLock::CheckAngo() const {
    // With unusable paths even a matching entry is refused, and OnOKButton treats it as a wrong
    // answer.
    return ButtonPathsUsable() && ShikakeEntryLock::CheckAngo();
}

void ShikakePushEntryLock::CheckSettings(std::vector<std::string>& faults,
                                         const ShikakeContentContext& ctx) const {
    ShikakeEntryLock::CheckSettings(faults, ctx);
    if (std::string f = HokoFault(OsuHoko, Directions()); !f.empty()) faults.push_back(f);
}

}  // namespace kissa
