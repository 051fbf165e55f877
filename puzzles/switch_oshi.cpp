/*
 * Runs a lock of push buttons that each toggle one entry of a table between off and on. A tap
 * pushes the button in, flips its entry and colour when the hold ends, then lets it return;
 * m_OnButton turns away further taps on every button until then. InitShikake finishes moves left
 * over from before and sets all entries and colours to off, so the table starts blank on each
 * initialisation. CheckAngo compares the table with the answer, one character per button.
 */
#include "puzzles/switch_oshi.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeSwitchOshiLock)

void ShikakeSwitchOshiLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_ButtonObj = FindRoomList(find, m_ButtonPass, buttons_, "m_ButtonPass");
}

void ShikakeSwitchOshiLock::InitShikake() {
    // Must come before ClearAngo, which paints through these renderers.
    m_ButtonMaterial = PropRenderers(m_ButtonObj, Describe(), "button");
    // A push of an earlier visit still running lands now, so the clear below has the last word.
    PropMotions& motions = engine::world().service<PropMotions>();
    for (const engine::ObjectHandle& h : m_ButtonObj)
        if (engine::SceneObject* button = h.get()) motions.Settle(button);
    ClearAngo();
}

void ShikakeSwitchOshiLock::ClearAngo() {
    // Table and colours are reset together, so a button's colour keeps telling its entry.
    std::fill(m_AngoTBL->begin(), m_AngoTBL->end(), CONST_BUTTON_OFF);
    for (auto& m : m_ButtonMaterial) PaintProp(m.get(), m_ButtonOffColor);
}

bool ShikakeSwitchOshiLock::CheckAngo() const {
    std::vector<std::string> answer;
    // Splits the answer into one-character strings to match the table's entries: "010" becomes
    // "0", "1", "0".
    for (char c : m_Answer) answer.emplace_back(1, c);
    return MatchesAnswer(*m_AngoTBL, answer, AnswerReading::Whole);
}

std::string ShikakeSwitchOshiLock::JoinedAngo() const {
    std::string joined;
    for (const std::string& s : *m_AngoTBL) joined += s;
    return joined;
}

void ShikakeSwitchOshiLock::ButtonProc(int index) {
    if (index < 0 || size_t(index) >= buttons_ || m_OnButton) return;
    m_OnButton = true;
    PlayButtonTapSound();

    // The flip holds the entry and the button's material, not the widget: it lands even
    // when the screen was left in the meantime.
    auto flip = [entry = m_AngoTBL, slot = size_t(index), r = m_ButtonMaterial[size_t(index)],
                 on = m_ButtonOnColor, off = m_ButtonOffColor] {
        std::string& s = (*entry)[slot];
        // Decided when the flip runs, not at the tap. Anything other than off turns to off.
        const bool nowOn = s == CONST_BUTTON_OFF;
        s = nowOn ? CONST_BUTTON_ON : CONST_BUTTON_OFF;
        PaintProp(r.get(), nowOn ? on : off);
    };
    // The busy flag belongs to the widget, so unlike the flip this is tied to the widget being
    // alive.
    auto ready = WhileAlive(this, [](ShikakeSwitchOshiLock& w) { w.m_OnButton = false; });

    engine::SceneObject* button = m_ButtonObj[size_t(index)].get();
    if (!button) {
        // Without a room object there is no move to wait for, but the entry still toggles and the
        // lock is freed at once.
        flip();
        ready();
        return;
    }
    PropMotions& motions = engine::world().service<PropMotions>();
    // Must precede reading the rest position: taken in mid-push, it would include part of the
    // offset and the button would come to rest too far in.
    motions.Settle(button);
    const glm::vec3 rest = button->transform().localPosition();
    const glm::vec3 in = rest + SetMoveValue(*button, OsuHoko, m_MoveValue, directions_);
    button->transform().setLocalPosition(in);
    engine::TweenManager& tw = engine::tweens();
    // Moves from the pushed position to the same position, so it serves as a timed wait whose
    // completion triggers the flip.
    engine::TweenRef hold = tw.moveLocal(button, in, kPushHoldSeconds);
    hold.onComplete(std::move(flip));
    engine::TweenRef back = tw.moveLocal(button, rest, kPushReturnSeconds);
    back.onComplete(std::move(ready));
    engine::Sequence seq = tw.sequence();
    seq.append(hold).append(back);
    // Tracked so that Settle can finish this push if the screen is initialised again while it
    // runs.
    motions.Track(button, seq);
}

void ShikakeSwitchOshiLock::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::string n = std::to_string(buttons_);
    if (m_ButtonPass.size() < buttons_)
        faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, " + n +
                         " needed");
    for (size_t k = 0; k < std::min(buttons_, m_ButtonPass.size()); ++k)
        if (m_ButtonPass[k].empty()) faults.push_back("m_ButtonPass[" + std::to_string(k) + "] is empty");
    // Too many characters are a fault as well as too few, since the answer is read whole.
    if (m_Answer.size() != buttons_)
        faults.push_back("m_Kaito has " + std::to_string(m_Answer.size()) + " characters, " + n +
                         " expected: the lock never opens");
    if (m_Answer.find_first_not_of("01") != std::string::npos)
        faults.push_back("m_Kaito \"" + m_Answer +
                         "\" holds characters other than 0 and 1: the lock never opens");
    if (std::string f = HokoFault(OsuHoko, directions_); !f.empty())
        faults.push_back(directions_ == HokoSet::Six ? f : f + "; it pushes left");
}

}  // namespace kissa
