#include "puzzles/takasa.h"

#include <algorithm>
#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/arg.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/cycle_rules.h"
#include "puzzles/input_mirror.h"
#include "puzzles/shikake_entry.h"

namespace kissa {

KISSA_REGISTER(ShikakeTakasaGaugeLock)
KISSA_REGISTER(UnitShikakeTakasa4)
KISSA_REGISTER(UnitShikakeTakasa5)
KISSA_REGISTER(UnitShikakeTakasaObj4)
KISSA_REGISTER(UnitShikakeTakasaObj5)

namespace {

std::string Num(size_t n) {
    return std::to_string(n);
}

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

}  // namespace

// ---------------------------------------------------------------- gauges

void ShikakeTakasaGaugeLock::InitShikake() {
    // The closed lock shows while the camera is still on its way.
    SendToTagRequired("UIController", "DispLockImage", engine::Arg(true));
    const std::vector<std::string> passes = ButtonPasses();
    m_ButtonObj.clear();
    for (size_t i = 0; i < passes.size(); ++i)
        m_ButtonObj.emplace_back(
            FindTaggedProp(*this, m_Tag, m_ObjKyotsuPass, passes[i], "m_Button" + Num(i + 1) + "Pass"));
    for (int c = 0; c < Columns(); ++c) SetImage(c);
}

void ShikakeTakasaGaugeLock::SetImageProc(const std::vector<engine::ObjectRef>& marks, int level) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (engine::SceneObject* mark = marks[i].get()) mark->setActive(int(i) < level);
}

void ShikakeTakasaGaugeLock::SetImage(int column) {
    if (column < 0 || column >= Columns()) return;
    SetImageProc(Marks(column), ShownPosition(Input()[size_t(column)], Top() + 1));
}

void ShikakeTakasaGaugeLock::ButtonProc(int column) {
    if (m_OnButton || column < 0 || column >= Columns()) return;
    m_OnButton = true;
    PlayButtonTapSound();
    engine::SceneObject* button =
        size_t(column) < m_ButtonObj.size() ? m_ButtonObj[size_t(column)].get() : nullptr;
    // The level belongs to the game state, not to this visit: it rises at the end of the
    // push even when the screen has been left meanwhile.
    PushMotion(
        button, OsuHoko, m_MoveValue, HokoSet::Four,
        [input = Input(), column, levels = Top() + 1, self = engine::Handle<ShikakeTakasaGaugeLock>(this)] {
            int& level = input[size_t(column)];
            level = StepForward(level, levels);
            if (ShikakeTakasaGaugeLock* w = self.get()) {
                w->SetImage(column);
                w->m_OnButton = false;
            }
        });
}

bool ShikakeTakasaGaugeLock::CheckAngo() const {
    const std::span<int> levels = Input();
    const std::vector<int>& answer = Answer();
    if (answer.size() != levels.size()) return false;
    for (size_t i = 0; i < levels.size(); ++i)
        if (ShownPosition(levels[i], Top() + 1) != answer[i]) return false;
    return true;
}

void ShikakeTakasaGaugeLock::CheckSettings(std::vector<std::string>& faults,
                                           const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the push buttons");
    CheckAnswer(faults, AnswerName(), Answer(), size_t(Columns()), Top());
    for (size_t i = 0; i < ButtonPasses().size(); ++i)
        if (ButtonPasses()[i].empty()) faults.push_back("m_Button" + Num(i + 1) + "Pass is empty");
    for (int c = 0; c < Columns(); ++c)
        if (Marks(c).size() < size_t(Top()))
            faults.push_back("m_Memori" + Num(size_t(c) + 1) + "Obj has " + Num(Marks(c).size()) +
                             " marks, the levels go up to " + std::to_string(Top()));
    if (!ValidHoko(OsuHoko, HokoSet::Four))
        faults.push_back("OsuHoko " + std::to_string(int(OsuHoko)) + " is not a push direction (0 to 3)");
}

const std::vector<engine::ObjectRef>& UnitShikakeTakasa4::Marks(int column) const {
    switch (column) {
        case 0:
            return m_Memori1Obj;
        case 1:
            return m_Memori2Obj;
        case 2:
            return m_Memori3Obj;
        default:
            return m_Memori4Obj;
    }
}

const std::vector<engine::ObjectRef>& UnitShikakeTakasa5::Marks(int column) const {
    switch (column) {
        case 0:
            return m_Memori1Obj;
        case 1:
            return m_Memori2Obj;
        case 2:
            return m_Memori3Obj;
        case 3:
            return m_Memori4Obj;
        default:
            return m_Memori5Obj;
    }
}

// ---------------------------------------------------------------- level objects

std::string UnitShikakeTakasaObj4::SyncKey() const {
    std::string key = "UnitShikakeTakasaObj4|" + m_Tag + "|" + m_ObjKyotsuPass;
    for (const auto* list : {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass, &m_Obj4Pass})
        for (const std::string& p : *list) key += "|" + p;
    return key;
}

void UnitShikakeTakasaObj4::InitShikake() {
    std::vector<engine::ObjectHandle>* columns[kColumns] = {&m_Obj1, &m_Obj2, &m_Obj3, &m_Obj4};
    const std::vector<std::string>* passes[kColumns] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass, &m_Obj4Pass};
    std::vector<engine::ObjectHandle> all;
    for (int c = 0; c < kColumns; ++c) {
        columns[c]->clear();
        for (size_t i = 0; i < passes[c]->size(); ++i) {
            const std::string setting = "m_Obj" + Num(size_t(c) + 1) + "Pass[" + Num(i) + "]";
            columns[c]->emplace_back(FindTaggedProp(*this, m_Tag, m_ObjKyotsuPass, (*passes[c])[i], setting));
            all.push_back(columns[c]->back());
        }
    }
    engine::world().service<RoomInputMirrors>().Watch(
        SyncKey(), Input(), all,
        [objs = std::vector<std::vector<engine::ObjectHandle>>{m_Obj1, m_Obj2, m_Obj3, m_Obj4}](
            std::span<const int> levels, std::span<const int>) {
            for (size_t c = 0; c < objs.size() && c < levels.size(); ++c) SetObj(objs[c], levels[c]);
        },
        RoomInputMirrors::Start::kPosed);
}

void UnitShikakeTakasaObj4::SetObj(const std::vector<engine::ObjectHandle>& objs, int level) {
    const int shown = ShownPosition(level, kTop + 1);
    for (size_t i = 0; i < objs.size(); ++i)
        if (engine::SceneObject* o = objs[i].get()) o->setActive(int(i) == shown - 1);
}

void UnitShikakeTakasaObj4::ButtonProc(int column, const std::vector<engine::ObjectHandle>& objs) {
    if (column < 0 || column >= kColumns) return;
    PlayButtonTapSound();
    int& level = Input()[size_t(column)];
    level = StepForward(level, kTop + 1);
    SetObj(objs, level);
    engine::world().service<RoomInputMirrors>().Seen(SyncKey());
}

bool UnitShikakeTakasaObj4::CheckAngo() const {
    const std::span<int> levels = Input();
    if (m_Ango.size() != levels.size()) return false;
    for (size_t i = 0; i < levels.size(); ++i)
        if (ShownPosition(levels[i], kTop + 1) != m_Ango[i]) return false;
    return true;
}

void UnitShikakeTakasaObj4::CheckSettings(std::vector<std::string>& faults,
                                          const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    if (m_Tag.empty()) faults.push_back("m_Tag is empty: no room object holds the level objects");
    const std::vector<std::string>* passes[kColumns] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass, &m_Obj4Pass};
    for (int c = 0; c < kColumns; ++c) {
        const std::string name = "m_Obj" + Num(size_t(c) + 1) + "Pass";
        if (passes[c]->size() != size_t(kTop))
            faults.push_back(name + " has " + Num(passes[c]->size()) + " level objects, 4 expected");
        if (std::string f = EmptyPathsFault(name.c_str(), *passes[c]); !f.empty()) faults.push_back(f);
    }
    CheckAnswer(faults, "m_Ango", m_Ango, kColumns, kTop);
}

// ---------------------------------------------------------------- moving objects

namespace {

// Column `obj`'s place for `level`: `from` with the axis coordinate of that level. Levels
// past the table (reported) take its last place; an axis outside x, y, z moves nothing.
glm::vec3 LevelPlace(glm::vec3 from, int axis, const std::vector<float>& places, int level) {
    if (places.empty() || axis < 0 || axis > 2) return from;
    const size_t at =
        std::min(size_t(ShownPosition(level, UnitShikakeTakasaObj5::kLevels)), places.size() - 1);
    from[axis] = places[at];
    return from;
}

}  // namespace

std::string UnitShikakeTakasaObj5::SyncKey() const {
    std::string key = "UnitShikakeTakasaObj5|" + m_Tag;
    for (const std::string& p : m_ObjPass) key += "|" + p;
    return key;
}

void UnitShikakeTakasaObj5::InitShikake() {
    m_Obj.clear();
    for (size_t i = 0; i < m_ObjPass.size(); ++i)
        m_Obj.emplace_back(FindTaggedProp(*this, m_Tag, "", m_ObjPass[i], "m_ObjPass[" + Num(i) + "]"));
    engine::world().service<RoomInputMirrors>().Watch(
        SyncKey(), Input(), m_Obj,
        [objs = m_Obj, axis = int(IdoHoko), places = m_TakasaPos](std::span<const int> levels,
                                                                  std::span<const int>) {
            for (size_t c = 0; c < objs.size() && c < levels.size(); ++c) {
                engine::SceneObject* o = objs[c].get();
                if (!o) continue;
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

void UnitShikakeTakasaObj5::ButtonProc(int column) {
    if (column < 0 || column >= kColumns) return;
    PlayButtonTapSound();
    int& level = Input()[size_t(column)];
    level = StepForward(level, kLevels);
    SetObj(column);
    engine::world().service<RoomInputMirrors>().Seen(SyncKey());
}

void UnitShikakeTakasaObj5::OnOKButton() {
    if (!CheckHint() || !CheckAngo()) {
        PlayLockKeySound();
        return;
    }
    UnlockProc();
    if (m_OnMoveScreenAfterUnlock) {
        // The frame's move-on has only just started waiting its 1 s: this one waits its own time.
        stopRoutine("MoveScreen");
        startRoutine(MoveScreen(), "MoveScreen");
    }
}

engine::Routine UnitShikakeTakasaObj5::MoveScreen() {
    co_await engine::waitSeconds(std::max(0.f, m_MoveScreenTime));
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(m_MoveScreenNo));
}

bool UnitShikakeTakasaObj5::CheckAngo() const {
    const std::span<int> levels = Input();
    if (m_Ango.size() != levels.size()) return false;
    for (size_t i = 0; i < levels.size(); ++i)
        if (ShownPosition(levels[i], kLevels) != m_Ango[i]) return false;
    return true;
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
    if (int(IdoHoko) < 0 || int(IdoHoko) > 2)
        faults.push_back("IdoHoko " + std::to_string(int(IdoHoko)) + " is not an axis (0 x, 1 y, 2 z)");
    if (m_MoveScreenTime < 0.f)
        faults.push_back("m_MoveScreenTime " + std::to_string(m_MoveScreenTime) + " is negative");
    CheckAnswer(faults, "m_Ango", m_Ango, kColumns, kLevels - 1);
}

}  // namespace kissa
