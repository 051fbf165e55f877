/*
 * Each lever is a number in a shared input array, and the 3D object only pictures it. ButtonProc
 * writes the next number first and then starts the motion, while InitShikake and the array watcher
 * put levers straight to the pose of their number. The derived classes supply the pose table, the
 * instant placement and the motion; the base keeps the busy flag and the answer check. BuildPoses
 * has to run before Snapper, which copies the table.
 */
#include "puzzles/lever_switch.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

KISSA_REGISTER(ShikakeLeverLock)
KISSA_REGISTER(ShikakeSwitchLock)
KISSA_REGISTER(ShikakeToggleLock)

// ---------------------------------------------------------------- the common rule

std::string ShikakeLeverLock::PropsKey() const {
    // The lever paths are part of the key, so two widgets of one class with different levers get
    // different keys. Watch and Seen must both use this same key.
    std::string key = classInfo().name;
    for (const std::string& p : m_LeverPass) key += "|" + p;
    return key;
}

void ShikakeLeverLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_LeverObj.clear();
    // A handle is stored for each path whatever the search returns, so index k keeps meaning lever
    // k.
    for (size_t k = 0; k < levers_ && k < m_LeverPass.size(); ++k)
        m_LeverObj.emplace_back(find.Room(m_LeverPass[k], pathSettings_[k]));
}

void ShikakeLeverLock::InitShikake() {
    BuildPoses();

    // Values outside 0 .. 3 are corrected in the shared array itself, because the answer check
    // reads the raw numbers and not the folded pose.
    for (size_t k = 0; k < input_.size(); ++k) {
        const int folded = WrapIndex(input_[k], kPoses);
        if (folded != input_[k]) {
            engine::Log::error(Describe() + ": input " + std::to_string(k) + " held " +
                               std::to_string(input_[k]) + ", not a lever position; it is now " +
                               std::to_string(folded));
            input_[k] = folded;
        }
    }

    // The levers show the array from the start: a rebuild may have zeroed it while they
    // stood aside, and the check reads the array.
    SnapFn snap = Snapper();
    PropMotions& motions = engine::world().service<PropMotions>();
    for (size_t k = 0; k < levers_; ++k)
        if (engine::SceneObject* lever = m_LeverObj[k].get()) {
            // A motion still running would go on writing to the lever after the snap, so it is
            // settled first.
            motions.Settle(lever);
            snap(*lever, input_[k]);
        }
    engine::world().service<RoomInputMirrors>().Watch(
        PropsKey(), input_, m_LeverObj,
        RoomInputMirrors::EachChanged([levers = m_LeverObj, snap](size_t k, int value) {
            // The callback holds its own copies of the handles and the pose function and does not
            // touch the widget, so it can run after the widget is gone. A lever that no longer
            // exists is skipped.
            engine::SceneObject* lever = k < levers.size() ? levers[k].get() : nullptr;
            if (!lever) return;
            engine::world().service<PropMotions>().Settle(lever);
            snap(*lever, WrapIndex(value, kPoses));
        }));
}

void ShikakeLeverLock::ButtonProc(int index) {
    // One flag blocks all levers of the widget until the current motion completes.
    if (index < 0 || size_t(index) >= levers_ || m_OnButton) return;
    m_OnButton = true;
    PlayButtonTapSound();
    // 0 -> 1 -> 2 -> 3 -> 0; a value outside them starts again at 0.
    int& value = input_[size_t(index)];
    value = value < 0 || value >= kPoses - 1 ? 0 : value + 1;
    // The mirror is told of the value written here. Its watcher settles and snaps a lever, which
    // would cut short the motion started below.
    engine::world().service<RoomInputMirrors>().Seen(PropsKey(), size_t(index), value);

    engine::SceneObject* lever = m_LeverObj[size_t(index)].get();
    if (!lever) {
        // No motion will follow to release the flag, so it is released here; the value has still
        // advanced.
        m_OnButton = false;
        return;
    }
    PropMotions& motions = engine::world().service<PropMotions>();
    motions.Settle(lever);
    engine::TweenRef motion = TweenPose(*lever, value);
    // The flag falls when the motion ends, and the callback is skipped if the widget has gone by
    // then.
    motion.onComplete(WhileAlive(this, [](ShikakeLeverLock& w) { w.m_OnButton = false; }));
    motions.Track(lever, motion);
}

// The entry is cut to the number of levers, and never beyond the array, because first() must not
// ask for more than the span holds.
bool ShikakeLeverLock::CheckKaito() const {
    // A short answer is a content fault: never opens.
    return MatchesAnswer(input_.first(std::min(levers_, input_.size())), m_Answer,
                         AnswerReading::EntryLength);
}

void ShikakeLeverLock::CheckSettings(std::vector<std::string>& faults,
                                     const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    for (size_t k = 0; k < m_LeverPass.size() && k < pathSettings_.size(); ++k)
        if (m_LeverPass[k].empty()) faults.push_back(pathSettings_[k] + " is empty");
    if (m_Answer.size() < levers_)
        faults.push_back("m_Ango has " + std::to_string(m_Answer.size()) + " entries, " +
                         std::to_string(levers_) + " needed: the lock never opens");
    // An answer of 0 or 2 can be entered but cannot be told apart by eye, so it gets another
    // message than a value such as 5, which no lever reaches. Entries beyond the last lever are
    // not examined.
    for (size_t k = 0; k < m_Answer.size() && k < levers_; ++k)
        if (m_Answer[k] != 1 && m_Answer[k] != 3)
            faults.push_back(
                "m_Ango[" + std::to_string(k) + "] is " + std::to_string(m_Answer[k]) +
                (m_Answer[k] == 0 || m_Answer[k] == 2
                     ? ", a neutral position, which looks the same at 0 and 2: answers name a side (1 or 3)"
                     : ", not a lever position (1 or 3): the lock never opens"));
}

// ---------------------------------------------------------------- tilting levers

void ShikakeSwitchLock::BuildPoses() {
    // With Type y the table becomes 0, -35, 0 and +35 degrees about y for values 0 to 3, so each
    // step of the cycle turns by 35 degrees. The fallback to x keeps the vector index within 0 ..
    // 2.
    int axis = int(Type);
    if (axis < 0 || axis > 2) axis = 0;  // reported with the settings
    m_ButtonRotate.fill(glm::vec3(0.f));
    m_ButtonRotate[SWITCH_UP][axis] = -kTilt;
    m_ButtonRotate[SWITCH_DOWN][axis] = kTilt;
}

ShikakeLeverLock::SnapFn ShikakeSwitchLock::Snapper() const {
    // Captures a copy of the table instead of the widget, which may be destroyed before the
    // function is last used.
    return [rotate = m_ButtonRotate](engine::SceneObject& lever, int value) {
        lever.transform().setEulerAngles(rotate[size_t(WrapIndex(value, kPoses))]);
    };
}

engine::TweenRef ShikakeSwitchLock::TweenPose(engine::SceneObject& lever, int value) const {
    return engine::tweens().rotate(&lever, m_ButtonRotate[size_t(WrapIndex(value, kPoses))], kMoveSeconds,
                                   engine::RotateMode::Fast);
}

void ShikakeSwitchLock::CheckSettings(std::vector<std::string>& faults,
                                      const ShikakeContentContext& ctx) const {
    ShikakeLeverLock::CheckSettings(faults, ctx);
    if (int(Type) < 0 || int(Type) > 2)
        faults.push_back("Type " + std::to_string(int(Type)) + " is not an axis (0 x, 1 y, 2 z); x is used");
}

// ---------------------------------------------------------------- slide toggles

void ShikakeToggleLock::BuildPoses() {
    // The order follows the values: with centre 0 and move 0.05 the table is 0, -0.05, 0, 0.05.
    m_ButtonPos = {m_CenterPos, m_CenterPos - m_MoveValue, m_CenterPos, m_CenterPos + m_MoveValue};
}

ShikakeLeverLock::SnapFn ShikakeToggleLock::Snapper() const {
    return [pos = m_ButtonPos](engine::SceneObject& lever, int value) {
        // Only x comes from the table; y and z are read back so the toggle stays in its track.
        glm::vec3 p = lever.transform().localPosition();
        p.x = pos[size_t(WrapIndex(value, kPoses))];
        lever.transform().setLocalPosition(p);
    };
}

engine::TweenRef ShikakeToggleLock::TweenPose(engine::SceneObject& lever, int value) const {
    return engine::tweens().moveLocalX(&lever, m_ButtonPos[size_t(WrapIndex(value, kPoses))], kMoveSeconds);
}

}  // namespace kissa
