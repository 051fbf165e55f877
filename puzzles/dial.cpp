/*
 * Runs the dial locks: a tap advances a table position in the shared input array at once, and the
 * frame updates then turn the room's dial to match. LookUp fills the handles that InitShikake
 * passes to the room's mirror, so it has to come first. The answer check reads the array and not
 * the rotations, so a turn in progress has no part in the result.
 */
#include "puzzles/dial.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "puzzles/frame/input_mirror.h"

namespace kissa {

KISSA_REGISTER(ShikakeDialLock)

std::string ShikakeDialLock::MirrorKey() const {
    std::string key = Inputs().Name() + "|" + DialRootTag();
    for (const std::string& p : m_DialPass) key += "|" + p;
    return key;
}

void ShikakeDialLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    // Emptied first so that a repeated look-up does not append a second set; handle i has to stay
    // dial i.
    m_DialObj.clear();
    for (size_t i = 0; i < m_DialPass.size(); ++i)
        m_DialObj.emplace_back(tagged_ ? find.Tagged(m_Tag, "m_Tag", "", m_DialPass[i], pathSettings_[i])
                                       : find.Room(m_DialPass[i], pathSettings_[i]));
}

// The callback can run after this widget is gone, so it holds its own copies of the handles, axis
// and table and tests the widget handle before use. The captured input is a view of the array, so
// it reads the positions current at the call.
void ShikakeDialLock::InitShikake() {
    // The room keeps the dials' rotations between visits; a reset of the array turns them back.
    engine::world().service<RoomInputMirrors>().Watch(
        MirrorKey(), Input(), m_DialObj,
        [self = engine::Handle<ShikakeDialLock>(this), dials = m_DialObj, axis = Type, table = m_KaitenKakudo,
         input = Input()](std::span<const int>, std::span<const int>) {
            // The running turn ends first; otherwise its next frame would move a dial away from
            // the angle set below.
            if (ShikakeDialLock* w = self.get()) w->FinishTurn();
            for (size_t i = 0; i < dials.size() && i < input.size(); ++i)
                SetDialAngle(dials[i].get(), axis, TableAngle(table, input[i]));
        });
}

void ShikakeDialLock::ButtonProc(int buttonNo) {
    if (m_Turn.Running()) return;
    std::span<int> input = Input();
    if (buttonNo < 0 || size_t(buttonNo) >= DialCount() || size_t(buttonNo) >= input.size()) return;
    PlayButtonTapSound();
    // A reference, so the step below changes the shared array itself. The start angle has to be
    // read before that: with the default table, a tap at position 1 turns from -45 to -90.
    int& position = input[size_t(buttonNo)];
    const float from = TableAngle(m_KaitenKakudo, position);
    position = StepPosition(position, int(m_KaitenKakudo.size()), +1);
    const float to = TableAngle(m_KaitenKakudo, position);
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
    m_Turn.Start(buttonNo, from, to);
}

void ShikakeDialLock::update() {
    if (!m_Turn.Running()) return;
    const size_t i = size_t(m_Turn.Index());
    m_Turn.Step(float(engine::world().time().deltaTime), i < m_DialObj.size() ? m_DialObj[i].get() : nullptr,
                Type);
}

void ShikakeDialLock::FinishTurn() {
    // This is also reached with no turn running, from onDisable and the mirror callback, so the
    // index is tested before use. A negative one becomes a huge size_t and fails the test too.
    const size_t i = size_t(m_Turn.Index());
    m_Turn.Finish(i < m_DialObj.size() ? m_DialObj[i].get() : nullptr, Type);
}

// Hidden (a board over the screen) or destroyed mid-turn: the frame callbacks stop, so the
// turn ends here, or the move lock would stay set for good.
void ShikakeDialLock::onDisable() {
    FinishTurn();
}

bool ShikakeDialLock::CheckAngo() const {
    LogAngo();
    const std::span<int> input = Input();
    // first() below needs at least DialCount() entries, so a shorter array counts as a wrong
    // answer.
    if (input.size() < DialCount()) return false;
    // Entries past this lock's dials are left out: three dials on an array of 0 1 2 5 compare 0 1
    // 2.
    return MatchesAnswer(input.first(DialCount()), m_Answer, AnswerReading::EntryLength);
}

void ShikakeDialLock::CheckSettings(std::vector<std::string>& faults,
                                    const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (!ValidDialAxis(Type))
        faults.push_back("Type " + std::to_string(int(Type)) + " is not an axis (0 x, 1 y, 2 z)");
    const size_t positions = m_KaitenKakudo.size();
    if (positions == 0) faults.push_back("m_KaitenKakudo is empty: the dials have no angles");
    const std::vector<int>& ango = m_Answer;
    const size_t n = DialCount();
    if (ango.size() != n)
        faults.push_back(std::string(AnswerName()) + " has " + std::to_string(ango.size()) + " entries, " +
                         std::to_string(n) + " expected (one per dial)");
    // Surplus entries are covered by the length fault above and not judged one by one. With the
    // eight-step table 7 passes and 8 is reported; with an empty table every value tested here is.
    for (size_t i = 0; i < ango.size() && i < n; ++i)
        if (ango[i] < 0 || size_t(ango[i]) >= positions)
            faults.push_back(std::string(AnswerName()) + "[" + std::to_string(i) + "] is " +
                             std::to_string(ango[i]) + ", outside the positions 0 to " +
                             std::to_string(int(positions) - 1) + " of m_KaitenKakudo");
    for (size_t i = 0; i < m_DialPass.size(); ++i)
        if (m_DialPass[i].empty()) faults.push_back(pathSettings_[i] + " is empty");
    if (DialRootTag().empty()) faults.push_back("m_Tag is empty: no object to find the dials below");
}

}  // namespace kissa
