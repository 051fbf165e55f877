/*
 * Runs a bead-counting lock whose counts live in a shared input array and whose beads are room
 * objects. A tap steps the rod's count in the array, then SetObj animates the beads for it and the
 * mirror is told that the change has been seen. InitShikake gives the mirror a callback that
 * instead places the beads without motion, straight from the counts. Display and answer check both
 * read counts through ShownPosition, so they agree on the same value.
 */
#include "puzzles/soroban.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/cycle_rules.h"
#include "puzzles/frame/input_mirror.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeSoroban5x3)

namespace {

constexpr int kCounts = UnitShikakeSoroban5x3::kBeads + 1;  // 0 to 5

void SetLocalY(engine::SceneObject* obj, float y) {
    glm::vec3 p = obj->transform().localPosition();
    p.y = y;
    obj->transform().setLocalPosition(p);
}

// Calls InputArray() during static initialisation, so the array is declared even if no widget has
// been created yet.
[[maybe_unused]] const bool kInputDeclared = (UnitShikakeSoroban5x3::InputArray(), true);

}  // namespace

LockInput& UnitShikakeSoroban5x3::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakeSoroban5x3Pass", kRods);
    return in;
}

std::string UnitShikakeSoroban5x3::SyncKey() const {
    // InitShikake registers under this key and ButtonProc reports under it, so the tag and paths
    // must not change between the two calls.
    std::string key = "UnitShikakeSoroban5x3|" + m_Tag + "|" + m_ObjKyotsuPass;
    for (const std::vector<std::string>& list : m_ObjPass)
        for (const std::string& p : list) key += "|" + p;
    return key;
}

void UnitShikakeSoroban5x3::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    for (int r = 0; r < kRods; ++r) {
        // Emptied first, so a repeated lookup does not append a second set of handles behind the
        // old ones.
        m_Obj[size_t(r)].clear();
        // Each rod by its own list, so a short list (reported) reads nothing past its end.
        const std::vector<std::string>& paths = m_ObjPass[size_t(r)];
        for (size_t i = 0; i < paths.size(); ++i) {
            // Setting names count rods from 1 but list entries from 0: r = 1, i = 2 gives
            // "m_Obj2Pass[2]".
            const std::string setting = "m_Obj" + std::to_string(r + 1) + "Pass[" + std::to_string(i) + "]";
            m_Obj[size_t(r)].emplace_back(find.Tagged(m_Tag, "m_Tag", m_ObjKyotsuPass, paths[i], setting));
        }
    }
}

void UnitShikakeSoroban5x3::InitShikake() {
    std::vector<engine::ObjectHandle> all;
    for (const auto& rod : m_Obj) all.insert(all.end(), rod.begin(), rod.end());
    // The beads show the counts as they are now, on every visit and after every reset.
    engine::world().service<RoomInputMirrors>().Watch(
        SyncKey(), Input(), all,
        [rodBeads = std::vector<std::vector<engine::ObjectHandle>>(m_Obj.begin(), m_Obj.end()),
         mae = m_KomaMaePos, ato = m_KomaAtoPos](std::span<const int> counts, std::span<const int>) {
            // Works on captured copies of the handles and places, so it does not reach into the
            // widget.
            for (size_t r = 0; r < rodBeads.size() && r < counts.size(); ++r) {
                const int count = ShownPosition(counts[r], kCounts);
                for (size_t k = 0; k < rodBeads[r].size(); ++k) {
                    engine::SceneObject* bead = rodBeads[r][k].get();
                    // With count 3, beads 0 to 2 take their m_KomaAtoPos places and beads 3 and 4
                    // their m_KomaMaePos places.
                    const std::vector<float>& place = int(k) < count ? ato : mae;
                    if (!bead || k >= place.size()) continue;
                    // Done before the place is set; a move still running would carry the bead away
                    // from it again.
                    StopPropMoves(bead);
                    SetLocalY(bead, place[k]);
                }
            }
        },
        RoomInputMirrors::Start::kPosed);
}

void UnitShikakeSoroban5x3::ButtonProc(int rod) {
    if (rod < 0 || rod >= kRods) return;
    PlayButtonTapSound();
    int& count = Input()[size_t(rod)];
    // The count is a reference into the shared array, so the new value is stored before SetObj
    // reads it back.
    count = StepForward(count, kCounts);
    SetObj(rod);
    engine::world().service<RoomInputMirrors>().Seen(SyncKey());
}

// Animates only the difference from the previous count, so it relies on the beads having shown
// that count. Going from 2 to 3 moves bead index 2 alone; the beads below it are taken to be up
// already.
void UnitShikakeSoroban5x3::SetObj(int rod) {
    if (rod < 0 || rod >= kRods) return;
    const std::vector<engine::ObjectHandle>& beads = m_Obj[size_t(rod)];
    const int count = ShownPosition(Input()[size_t(rod)], kCounts);
    // A negative m_MoveTime is treated as 0.
    const double seconds = std::max(0.f, m_MoveTime);
    engine::TweenManager& tw = engine::tweens();
    if (count > 0) {
        const size_t k = size_t(count - 1);
        if (k < beads.size() && k < m_KomaAtoPos.size())
            if (engine::SceneObject* bead = beads[k].get()) tw.moveLocalY(bead, m_KomaAtoPos[k], seconds);
        return;
    }
    // Back to 0: the whole rod goes home together.
    engine::Sequence home = tw.sequence();
    // A flag rather than a test for k == 0, because missing beads are skipped: if bead 0 is gone,
    // bead 1 must be the one appended and the rest joined to it, so that all start together.
    bool first = true;
    for (size_t k = 0; k < beads.size() && k < m_KomaMaePos.size(); ++k) {
        engine::SceneObject* bead = beads[k].get();
        if (!bead) continue;
        engine::TweenRef move = tw.moveLocalY(bead, m_KomaMaePos[k], seconds);
        if (first)
            home.append(move);
        else
            home.join(move);
        first = false;
    }
}

// Compares the counts as shown, in rod order, not the raw array values.
bool UnitShikakeSoroban5x3::CheckAngo() const {
    std::vector<int> shown;
    for (int count : Input()) shown.push_back(ShownPosition(count, kCounts));
    return MatchesAnswer(shown, m_Answer, AnswerReading::Whole);
}

void UnitShikakeSoroban5x3::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the beads");
    for (int r = 0; r < kRods; ++r) {
        const std::vector<std::string>& paths = m_ObjPass[size_t(r)];
        const std::string name = "m_Obj" + std::to_string(r + 1) + "Pass";
        if (paths.size() != size_t(kBeads))
            faults.push_back(name + " has " + std::to_string(paths.size()) + " beads, 5 expected");
        // EmptyPathsFault returns an empty string when there is nothing to report.
        if (std::string f = EmptyPathsFault(name.c_str(), paths); !f.empty()) faults.push_back(f);
    }
    if (m_KomaMaePos.size() != size_t(kBeads))
        faults.push_back("m_KomaMaePos has " + std::to_string(m_KomaMaePos.size()) + " places, 5 expected");
    if (m_KomaAtoPos.size() != size_t(kBeads))
        faults.push_back("m_KomaAtoPos has " + std::to_string(m_KomaAtoPos.size()) + " places, 5 expected");
    if (m_MoveTime < 0.f) faults.push_back("m_MoveTime " + std::to_string(m_MoveTime) + " is negative");
    if (m_Answer.size() != size_t(kRods))
        faults.push_back("m_Ango has " + std::to_string(m_Answer.size()) +
                         " counts, 3 expected: the lock never opens");
    // Both ends are allowed, since a rod has six counts: 0 with no bead up and 5 with all of them
    // up.
    for (size_t i = 0; i < m_Answer.size(); ++i)
        if (m_Answer[i] < 0 || m_Answer[i] > kBeads)
            faults.push_back("m_Ango[" + std::to_string(i) + "] is " + std::to_string(m_Answer[i]) +
                             ", outside 0 to 5: the lock never opens");
}

}  // namespace kissa
