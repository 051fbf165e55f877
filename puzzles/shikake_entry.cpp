/*
 * Implements locks opened by entering a sequence of codes, with a lamp for each slot. Creation
 * sizes the entry and lamp lists from the answer, SetAngo fills slots and redraws the lamps, and
 * the inherited OK check compares the entry with the answer through CheckAngo. The push variant
 * puts a button motion in front of SetAngo, so a code reaches the entry only once the motion's
 * callback runs.
 */
#include "puzzles/shikake_entry.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(ShikakeEntryLock)
KISSA_REGISTER(ShikakePushEntryLock)

namespace {
const char* const kLampPath = "GuideObj/checkImage";
}

// ---------------------------------------------------------------- entry and lamps

void ShikakeEntryLock::InitShikake() {
    const size_t n = Kaito().size();
    m_InputAngoTBL.assign(n, 0);
    m_CheckImageObj.clear();
    m_CheckImage.clear();
    for (size_t i = 1; i <= n; ++i) {
        engine::SceneObject* lamp = FindOwnChild(kLampPath + std::to_string(i));
        engine::Image* image = lamp ? lamp->getComponent<engine::Image>() : nullptr;
        if (lamp && !image) engine::Log::error(Describe() + ": lamp " + lamp->path() + " has no Image");
        // A missing lamp or Image still takes a place in its list, so index i means the same slot
        // in both lists and in the entry.
        m_CheckImageObj.emplace_back(lamp);
        m_CheckImage.emplace_back(image);
    }
    FindProps();
    // The entry is already all zeros; this call is for the lamps, which take their unlit colour
    // and scale here.
    ClearAngo();
}

// The value must not be 0, or the slot would still count as empty. With three slots, {2, 1, 0} and
// a press of 3 give {2, 1, 3}; a further press of 4 finds no free slot, clears the entry and
// leaves {4, 0, 0}.
void ShikakeEntryLock::SetAngo(int value) {
    // With no slots the code below would take the entry for full and write to index 0 of an empty
    // vector.
    if (m_InputAngoTBL.empty()) return;
    size_t slot = 0;
    while (slot < m_InputAngoTBL.size() && m_InputAngoTBL[slot] != 0) ++slot;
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
    for (size_t i = 0; i < m_CheckImageObj.size() && i < m_InputAngoTBL.size(); ++i) {
        const bool lit = m_InputAngoTBL[i] != 0;
        // Colour and scale are set independently, so a lamp without an Image still shows its state
        // by size.
        if (engine::Image* image = m_CheckImage[i].get())
            image->setColor((lit ? m_GuideColorOn : m_GuideColorOff).toFloat());
        if (engine::SceneObject* lamp = m_CheckImageObj[i].get())
            lamp->transform().setLocalScale(glm::vec3(lit ? kLampOnScale : kLampOffScale));
    }
}

bool ShikakeEntryLock::CheckAngo() const {
    const std::vector<int>& kaito = Kaito();
    // The length test also keeps the loop inside both vectors. For the answer {1, 3, 2}, the entry
    // {1, 3, 0} fails at the last slot because an empty slot never matches.
    if (!KaitoUsable() || m_InputAngoTBL.size() != kaito.size()) return false;
    for (size_t i = 0; i < kaito.size(); ++i)
        if (m_InputAngoTBL[i] == 0 || m_InputAngoTBL[i] != kaito[i]) return false;
    return true;
}

void ShikakeEntryLock::CheckSettings(std::vector<std::string>& faults,
                                     const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::vector<int>& kaito = Kaito();
    if (kaito.empty()) faults.push_back(std::string(KaitoName()) + " is empty: the lock has no answer");
    if (std::string f = AnswerRangeFault(KaitoName(), kaito, 1, CodeCount()); !f.empty()) faults.push_back(f);
}

// ---------------------------------------------------------------- room push buttons

bool ValidHoko(Hoko h, HokoSet set) {
    // The value is tested as an int because a setting can hold a number that matches no
    // enumerator.
    const int v = int(h);
    return v >= 0 && v <= (set == HokoSet::Six ? int(Hoko::down) : int(Hoko::left));
}

void ShikakePushEntryLock::FindProps() {
    m_ButtonObj.clear();
    const std::vector<std::string> paths = ButtonPaths();
    // Props that are not found keep their place as empty handles, so PushProc can index the list
    // by button number.
    for (size_t i = 0; i < paths.size(); ++i)
        m_ButtonObj.emplace_back(FindRoomObject(paths[i], ButtonPathSetting(int(i))));
}

// The code is recorded in the callback, not at the tap. A wrong OK during the motion therefore
// clears the entry first, and the pending code then lands in slot 0.
void ShikakePushEntryLock::PushProc(int index, int code) {
    if (m_OnButton) return;
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        index >= 0 && size_t(index) < m_ButtonObj.size() ? m_ButtonObj[size_t(index)].get() : nullptr;
    // This function resets m_OnButton nowhere but in the callback, so PushMotion has to run it for
    // a null button too, or later taps stay blocked.
    PushMotion(button, OsuHoko, m_MoveValue, Directions(), WhileAlive(this, [code](ShikakePushEntryLock& w) {
                   w.SetAngo(code);
                   w.m_OnButton = false;
               }));
}

std::vector<ShikakeFrame::RoomPath> ShikakePushEntryLock::RoomPaths() const {
    std::vector<RoomPath> out;
    const std::vector<std::string> paths = ButtonPaths();
    for (size_t i = 0; i < paths.size(); ++i) out.push_back({ButtonPathSetting(int(i)), paths[i]});
    return out;
}

bool ShikakePushEntryLock::CheckAngo() const {
    return ButtonPathsUsable() && ShikakeEntryLock::CheckAngo();
}

void ShikakePushEntryLock::CheckSettings(std::vector<std::string>& faults,
                                         const ShikakeContentContext& ctx) const {
    ShikakeEntryLock::CheckSettings(faults, ctx);
    if (!ValidHoko(OsuHoko, Directions()))
        faults.push_back("OsuHoko " + std::to_string(int(OsuHoko)) + " is not a push direction (0 to " +
                         (Directions() == HokoSet::Six ? "5)" : "3)"));
}

}  // namespace kissa
