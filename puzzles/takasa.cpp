/*
 * Runs the height locks: a tap steps one column's stored level, the column is shown again from it,
 * and OK compares the levels with the answer. The levels sit in LockInput arrays outside the
 * widgets, so they outlive a visit and two kinds can share one array. A stored level can therefore
 * lie above a kind's own top, which is why levels pass through ShownPosition before they are shown
 * or compared. The two room-object kinds hand the handles found by LookUp to RoomInputMirrors in
 * InitShikake, so LookUp has to come first.
 */
#include "puzzles/takasa.h"

#include <algorithm>
#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/cycle_rules.h"
#include "puzzles/frame/input_mirror.h"
#include "puzzles/frame/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeTakasaGaugeLock)
KISSA_REGISTER(UnitShikakeTakasaObj4)
KISSA_REGISTER(UnitShikakeTakasaObj5)

namespace {

std::string Num(size_t n) {
    return std::to_string(n);
}

// Reports a wrong length and each level outside 0 to `top` separately, so one pass lists all the
// faults of an answer. With top 4, the answer {0, 5, 2, 1} gives one fault, for entry [1]. Callers
// pass the highest level, not the number of levels.
void CheckAnswer(std::vector<std::string>& faults, const char* name, const std::vector<int>& answer,
                 size_t columns, int top) {
    if (answer.size() != columns)
        faults.push_back(std::string(name) + " has " + Num(answer.size()) + " levels, " + Num(columns) +
                         " expected: the lock never opens");
    for (size_t i = 0; i < answer.size(); ++i)
        if (answer[i] < 0 || answer[i] > top)
            faults.push_back(std::string(name) + "[" + Num(i) + "] is " + std::to_string(answer[i]) +
                             ", outside 0 to " + std::to_string(top) + ": the lock never opens");
}

// The comma expression runs both InputArray calls while the program's statics are initialised, so
// the arrays are declared without waiting for a first widget or tap.
[[maybe_unused]] const bool kInputsDeclared =
    (UnitShikakeTakasaObj4::InputArray(), UnitShikakeTakasaObj5::InputArray(), true);

}  // namespace

// ---------------------------------------------------------------- gauges

void ShikakeTakasaGaugeLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_ButtonObj.clear();
    // One handle is stored per path, found or not, so that index i stays the column number
    // ButtonProc uses. The setting names count from 1, hence i + 1.
    for (size_t i = 0; i < m_ButtonPass.size(); ++i)
        m_ButtonObj.emplace_back(
            find.Tagged(m_Tag, "m_Tag", m_ObjKyotsuPass, m_ButtonPass[i], "m_Button" + Num(i + 1) + "Pass"));
}

void ShikakeTakasaGaugeLock::InitShikake() {
    // The closed lock shows while the camera is still on its way.
    SendToTagRequired("UIController", "DispLockImage", engine::Arg(true));
    for (int c = 0; c < Columns(); ++c) SetImage(c);
}

void ShikakeTakasaGaugeLock::SetImageProc(const std::vector<engine::ObjectRef>& marks, int level) {
    // Every mark is set on each call, so a drop from the top level to 0 clears the whole gauge.
    // Level 2 of 4 turns marks 0 and 1 on, 2 and 3 off.
    for (size_t i = 0; i < marks.size(); ++i)
        if (engine::SceneObject* mark = marks[i].get()) mark->setActive(int(i) < level);
}

void ShikakeTakasaGaugeLock::SetImage(int column) {
    if (column < 0 || column >= Columns()) return;
    // The marks come from the settings and the column count from the input array, so the two sizes
    // are checked separately.
    if (size_t(column) >= m_MemoriObj.size()) return;
    SetImageProc(m_MemoriObj[size_t(column)], ShownPosition(Input()[size_t(column)], top_ + 1));
}

void ShikakeTakasaGaugeLock::ButtonProc(int column) {
    // Taps during a push are dropped, not queued: one push raises one level.
    if (m_OnButton || column < 0 || column >= Columns()) return;
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        size_t(column) < m_ButtonObj.size() ? m_ButtonObj[size_t(column)].get() : nullptr;
    // The level belongs to the game state, not to this visit: it rises at the end of the
    // push even when the screen has been left meanwhile.
    PushMotion(
        button, OsuHoko, m_MoveValue, HokoSet::Four,
        [input = Input(), column, levels = top_ + 1, self = engine::Handle<ShikakeTakasaGaugeLock>(this)] {
            int& level = input[size_t(column)];
            level = StepForward(level, levels);
            if (ShikakeTakasaGaugeLock* w = self.get()) {
                // The gauge is brought up to date before taps are let in again.
                w->SetImage(column);
                w->m_OnButton = false;
            }
        });
}

// Compares the levels as the gauges show them, not the raw stored numbers, so the player's view
// decides.
bool ShikakeTakasaGaugeLock::CheckAngo() const {
    std::vector<int> shown;
    for (int level : Input()) shown.push_back(ShownPosition(level, top_ + 1));
    return MatchesAnswer(shown, m_Answer, AnswerReading::Whole);
}

void ShikakeTakasaGaugeLock::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the push buttons");
    CheckAnswer(faults, AnswerName(), m_Answer, size_t(Columns()), top_);
    for (size_t i = 0; i < m_ButtonPass.size(); ++i)
        if (m_ButtonPass[i].empty()) faults.push_back("m_Button" + Num(i + 1) + "Pass is empty");
    // With too few marks two levels look alike: three marks are all lit at level 3 and at level 4.
    // Extra marks do no harm to the reading, as they are never lit.
    for (size_t c = 0; c < m_MemoriObj.size(); ++c)
        if (m_MemoriObj[c].size() < size_t(top_))
            faults.push_back("m_Memori" + Num(c + 1) + "Obj has " + Num(m_MemoriObj[c].size()) +
                             " marks, the levels go up to " + std::to_string(top_));
    if (std::string f = HokoFault(OsuHoko, HokoSet::Four); !f.empty()) faults.push_back(f);
}

// ---------------------------------------------------------------- level objects

LockInput& UnitShikakeTakasaObj4::InputArray() {
    // The function-local static makes Declare run once, at whichever call comes first, and later
    // calls return the same array.
    static LockInput& in = LockInputs::Declare("shikakeTakasa4Pass", kColumns);
    return in;
}

// Names the watched objects by kind, tag and paths, so the key stays the same from one visit to
// the next. Watch and Seen must both get this key; a setting that changes which objects are found
// belongs in it.
std::string UnitShikakeTakasaObj4::SyncKey() const {
    std::string key = "UnitShikakeTakasaObj4|" + m_Tag + "|" + m_ObjKyotsuPass;
    for (const std::vector<std::string>& list : m_ObjPass)
        for (const std::string& p : list) key += "|" + p;
    return key;
}

void UnitShikakeTakasaObj4::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    for (size_t c = 0; c < size_t(kColumns); ++c) {
        m_Obj[c].clear();
        for (size_t i = 0; i < m_ObjPass[c].size(); ++i)
            m_Obj[c].emplace_back(find.Tagged(m_Tag, "m_Tag", m_ObjKyotsuPass, m_ObjPass[c][i],
                                              "m_Obj" + Num(c + 1) + "Pass[" + Num(i) + "]"));
    }
}

void UnitShikakeTakasaObj4::InitShikake() {
    // Watch takes the objects as one flat list, while the closure keeps them grouped by column to
    // pair each group with its level.
    std::vector<engine::ObjectHandle> all;
    for (const auto& column : m_Obj) all.insert(all.end(), column.begin(), column.end());
    engine::world().service<RoomInputMirrors>().Watch(
        SyncKey(), Input(), all,
        [objs = std::vector<std::vector<engine::ObjectHandle>>(m_Obj.begin(), m_Obj.end())](
            std::span<const int> levels, std::span<const int>) {
            for (size_t c = 0; c < objs.size() && c < levels.size(); ++c) SetObj(objs[c], levels[c]);
        },
        RoomInputMirrors::Start::kPosed);
}

void UnitShikakeTakasaObj4::SetObj(const std::vector<engine::ObjectHandle>& objs, int level) {
    const int shown = ShownPosition(level, kTop + 1);
    // Level 3 turns on index 2 alone. Level 0 gives -1, which matches no index, so the whole
    // column is hidden.
    for (size_t i = 0; i < objs.size(); ++i)
        if (engine::SceneObject* o = objs[i].get()) o->setActive(int(i) == shown - 1);
}

void UnitShikakeTakasaObj4::ButtonProc(int column) {
    if (column < 0 || column >= kColumns) return;
    PlayButtonTapSound();
    int& level = Input()[size_t(column)];
    // The level is stored first, then shown, then marked as seen, so the mirror is told only once
    // the room agrees with the array. From 4 the level goes to 0 and the column's objects vanish.
    level = StepForward(level, kTop + 1);
    SetObj(m_Obj[size_t(column)], level);
    engine::world().service<RoomInputMirrors>().Seen(SyncKey());
}

bool UnitShikakeTakasaObj4::CheckAngo() const {
    std::vector<int> shown;
    for (int level : Input()) shown.push_back(ShownPosition(level, kTop + 1));
    return MatchesAnswer(shown, m_Answer, AnswerReading::Whole);
}

void UnitShikakeTakasaObj4::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the level objects");
    for (size_t c = 0; c < size_t(kColumns); ++c) {
        const std::string name = "m_Obj" + Num(c + 1) + "Pass";
        // SetObj has one object per level above 0, so a shorter list would leave the upper levels
        // showing nothing.
        if (m_ObjPass[c].size() != size_t(kTop))
            faults.push_back(name + " has " + Num(m_ObjPass[c].size()) + " level objects, 4 expected");
        if (std::string f = EmptyPathsFault(name.c_str(), m_ObjPass[c]); !f.empty()) faults.push_back(f);
    }
    CheckAnswer(faults, "m_Ango", m_Answer, kColumns, kTop);
}

// ---------------------------------------------------------------- moving objects

namespace {

// Column `obj`'s place for `level`: `from` with the axis coordinate of that level. Levels
// past the table (reported) take its last place; an axis outside x, y, z moves nothing.
glm::vec3 LevelPlace(glm::vec3 from, int axis, const std::vector<float>& places, int level) {
    if (places.empty() || axis < 0 || axis > 2) return from;
    // A level of 5 left by the gauge lock is first shown as 4. The second limit guards a short
    // table: with three places, level 4 takes index 2.
    const size_t at =
        std::min(size_t(ShownPosition(level, UnitShikakeTakasaObj5::kLevels)), places.size() - 1);
    from[axis] = places[at];
    return from;
}

}  // namespace

LockInput& UnitShikakeTakasaObj5::InputArray() {
    static LockInput& in = LockInputs::Declare("shikakeTakasa5Pass", kColumns);
    return in;
}

std::string UnitShikakeTakasaObj5::SyncKey() const {
    // LookUp searches these paths with an empty common path, so the key has no such part.
    std::string key = "UnitShikakeTakasaObj5|" + m_Tag;
    for (const std::string& p : m_ObjPass) key += "|" + p;
    return key;
}

void UnitShikakeTakasaObj5::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_Obj.clear();
    for (size_t i = 0; i < m_ObjPass.size(); ++i)
        m_Obj.emplace_back(find.Tagged(m_Tag, "m_Tag", "", m_ObjPass[i], "m_ObjPass[" + Num(i) + "]"));
}

void UnitShikakeTakasaObj5::InitShikake() {
    engine::world().service<RoomInputMirrors>().Watch(
        SyncKey(), Input(), m_Obj,
        [objs = m_Obj, axis = int(IdoHoko), places = m_TakasaPos](std::span<const int> levels,
                                                                  std::span<const int>) {
            // Objects and levels are paired by index up to the shorter list; an object that was
            // not found is skipped without shifting the others.
            for (size_t c = 0; c < objs.size() && c < levels.size(); ++c) {
                engine::SceneObject* o = objs[c].get();
                if (!o) continue;
                // A move still running would carry the object away again after it has been placed.
                StopPropMoves(o);
                o->transform().setLocalPosition(
                    LevelPlace(o->transform().localPosition(), axis, places, levels[c]));
            }
        },
        RoomInputMirrors::Start::kPosed);
}

glm::vec3 UnitShikakeTakasaObj5::GetMovePos(int column) const {
    engine::SceneObject* o =
        column >= 0 && size_t(column) < m_Obj.size() ? m_Obj[size_t(column)].get() : nullptr;
    if (!o || column >= kColumns) return glm::vec3(0.f);
    // Only the chosen axis is replaced, so the object keeps its other two coordinates even when
    // read in the middle of a move.
    return LevelPlace(o->transform().localPosition(), int(IdoHoko), m_TakasaPos, Input()[size_t(column)]);
}

void UnitShikakeTakasaObj5::SetObj(int column) {
    engine::SceneObject* o =
        column >= 0 && size_t(column) < m_Obj.size() ? m_Obj[size_t(column)].get() : nullptr;
    if (!o) return;
    // A tap during a move starts the new move from where the object is.
    StopPropMoves(o);
    engine::tweens().moveLocal(o, GetMovePos(column), kMoveSeconds);
}

// There is no busy flag: the level steps at the tap, not at the end of the move. Two quick taps
// from level 1 store 3, and the second move heads for place 3 from wherever the first had got to.
void UnitShikakeTakasaObj5::ButtonProc(int column) {
    if (column < 0 || column >= kColumns) return;
    PlayButtonTapSound();
    int& level = Input()[size_t(column)];
    level = StepForward(level, kLevels);
    SetObj(column);
    // Called after the move has started, with the key given to Watch, because the mirror's
    // callback would stop the move and put the object in place at once.
    engine::world().service<RoomInputMirrors>().Seen(SyncKey());
}

void UnitShikakeTakasaObj5::OnOKButton() {
    if (!CheckHint() || !CheckAngo()) {
        PlayLockKeySound();
        return;
    }
    // UnlockProc has to come before the stop below, since it starts the routine that is replaced
    // there.
    UnlockProc();
    if (m_OnMoveScreenAfterUnlock) {
        // The frame's move-on has only just started waiting its 1 s: this one waits its own time.
        stopRoutine("MoveScreen");
        startRoutine(MoveScreen(), "MoveScreen");
    }
}

engine::Routine UnitShikakeTakasaObj5::MoveScreen() {
    // A negative time counts as no wait.
    co_await engine::waitSeconds(std::max(0.f, m_MoveScreenTime));
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(m_MoveScreenNo));
}

bool UnitShikakeTakasaObj5::CheckAngo() const {
    std::vector<int> shown;
    // A stored 5 counts as 4 here, the place where the object stands, so {5, 0, 1, 2, 3} matches
    // the answer {4, 0, 1, 2, 3}.
    for (int level : Input()) shown.push_back(ShownPosition(level, kLevels));
    return MatchesAnswer(shown, m_Answer, AnswerReading::Whole);
}

void UnitShikakeTakasaObj5::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the moving objects");
    if (m_ObjPass.size() != size_t(kColumns))
        faults.push_back("m_ObjPass has " + Num(m_ObjPass.size()) + " objects, 5 expected");
    if (std::string f = EmptyPathsFault("m_ObjPass", m_ObjPass); !f.empty()) faults.push_back(f);
    if (m_TakasaPos.size() != size_t(kLevels))
        faults.push_back("m_TakasaPos has " + Num(m_TakasaPos.size()) +
                         " places, 5 expected (levels 0 to 4)");
    // The setting is cast to int because it can hold a number outside the enum; LevelPlace then
    // leaves the objects unmoved.
    if (int(IdoHoko) < 0 || int(IdoHoko) > 2)
        faults.push_back("IdoHoko " + std::to_string(int(IdoHoko)) + " is not an axis (0 x, 1 y, 2 z)");
    if (m_MoveScreenTime < 0.f)
        faults.push_back("m_MoveScreenTime " + std::to_string(m_MoveScreenTime) + " is negative");
    CheckAnswer(faults, "m_Ango", m_Answer, kColumns, kLevels - 1);
}

}  // namespace kissa
