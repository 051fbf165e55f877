#pragma once
// Height locks: each button raises one column's level, back to 0 past the top; OK compares
// the levels with the answer. Two input arrays serve two kinds each, and each kind steps the
// shared level by its own range:
//   shikakeTakasa4Pass  UnitShikakeTakasa4 (0-4)   UnitShikakeTakasaObj4 (0-4)
//   shikakeTakasa5Pass  UnitShikakeTakasa5 (0-5)   UnitShikakeTakasaObj5 (0-4)
// so a 5 left by the gauge lock is shown by the knobs as their top and becomes 0 at their
// next raise (cycle_rules.h).
//
//   GaugeColumns (4 and 5)  the room's push buttons raise the level when the push is over
//                          (busy meanwhile); the widget's own gauges "GrpMemori" show it,
//                          level L lighting the first L marks. The level still rises when
//                          the screen is left during the push; the next visit shows it.
//   UnitShikakeTakasaObj4  level L shows the L-th of four room objects of the column (none at 0)
//   UnitShikakeTakasaObj5  moves the column's room object along IdoHoko to m_TakasaPos[level]
//                          in 0.2 s; it may send a message and waits m_MoveScreenTime to move on
// The room objects of the last two always show the levels: a reset of the array puts them
// back at once (RoomInputMirrors). A wrong answer only sounds.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

// The gauge members: push buttons in the room, gauges in the widget.
class ShikakeTakasaGaugeLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeTakasaGaugeLock, ShikakeCheckFrame)
public:
    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    // Per column: its push button's path, its gauge's marks.
    std::vector<std::string> m_ButtonPass;
    std::vector<std::vector<engine::ObjectRef>> m_MemoriObj;
    std::vector<int> m_Answer;

    static void bind(engine::Binder<ShikakeTakasaGaugeLock>& b) {
        using C = ShikakeTakasaGaugeLock;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        BindHint(b, HintForm::Event);
    }

    // Pushes column `column`'s button and raises its level when the push is over.
    void ButtonProc(int column);
    // Shows one column's gauge for its level.
    void SetImage(int column);
    // Shows the first `level` marks and hides the rest.
    static void SetImageProc(const std::vector<engine::ObjectRef>& marks, int level);
    bool Busy() const { return m_OnButton; }

protected:
    ShikakeTakasaGaugeLock(int columns, int top)
        : m_ButtonPass(size_t(columns)),
          m_MemoriObj(size_t(columns), std::vector<engine::ObjectRef>(size_t(top))),
          m_Answer(size_t(columns), 0),
          top_(top) {}

    virtual std::span<int> Input() const = 0;
    virtual const char* AnswerName() const = 0;
    int Columns() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpMemori"}; }
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::vector<engine::ObjectHandle> m_ButtonObj;
    bool m_OnButton = false;

private:
    int top_;  // the top level (4 or 5)
};

struct GaugeColumnsDecl {
    const char* name;
    int columns;
    int top;
    InputSlot input;
    const char* answer = "m_Ango";
};

template <const GaugeColumnsDecl& D>
class GaugeColumns : public ShikakeTakasaGaugeLock {
    KISSA_TEMPLATE_COMPONENT(GaugeColumns, ShikakeTakasaGaugeLock, D.name)
public:
    GaugeColumns() : ShikakeTakasaGaugeLock(D.columns, D.top) {}

    static void bind(engine::Binder<GaugeColumns>& b) {
        using C = GaugeColumns;
        b.settings("m_Button%dPass", 1, D.columns, &C::m_ButtonPass);
        b.settings("m_Memori%dObj", 1, D.columns, &C::m_MemoriObj);
        b.setting(D.answer, &C::m_Answer);
        b.messages("OnButton", 1, D.columns, &C::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.columns)); }

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
    const char* AnswerName() const override { return D.answer; }
};

KISSA_LOCK_KIND(UnitShikakeTakasa4, GaugeColumns, .columns = 4, .top = 4, .input = {"shikakeTakasa4Pass"})
KISSA_LOCK_KIND(UnitShikakeTakasa5, GaugeColumns, .columns = 5, .top = 5, .input = {"shikakeTakasa5Pass"},
                .answer = "m_Kaito")

// Four columns of four alternative room objects: level L shows the L-th.
class UnitShikakeTakasaObj4 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeTakasaObj4, ShikakeCheckFrame)
public:
    static constexpr int kColumns = 4;
    static constexpr int kTop = 4;

    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    // The level objects of each column ("m_Obj1Pass"...), four per column.
    std::array<std::vector<std::string>, kColumns> m_ObjPass{
        std::vector<std::string>(kTop), std::vector<std::string>(kTop), std::vector<std::string>(kTop),
        std::vector<std::string>(kTop)};
    std::vector<int> m_Answer = std::vector<int>(kColumns, 0);

    static void bind(engine::Binder<UnitShikakeTakasaObj4>& b) {
        using C = UnitShikakeTakasaObj4;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.settings("m_Obj%dPass", 1, kColumns, &C::m_ObjPass);
        b.setting("m_Ango", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.messages("OnButton", 1, kColumns, &C::ButtonProc);
    }

    void ButtonProc(int column);
    // Shows the level object of `level` (none at 0) and hides the others.
    static void SetObj(const std::vector<engine::ObjectHandle>& objs, int level);
    static LockInput& InputArray();

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    static std::span<int> Input() { return InputArray().Values(); }
    std::string SyncKey() const;

    std::array<std::vector<engine::ObjectHandle>, kColumns> m_Obj;
};

// Five room objects, each moved along one local axis to the coordinate of its level.
class UnitShikakeTakasaObj5 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeTakasaObj5, ShikakeCheckFrame)
public:
    static constexpr int kColumns = 5;
    static constexpr int kLevels = 5;  // 0 to 4
    static constexpr double kMoveSeconds = 0.2;

    // The axis of the move.
    enum class Hoko { x = 0, y = 1, z = 2 };

    std::string m_Tag;
    std::vector<std::string> m_ObjPass = std::vector<std::string>(kColumns);
    Hoko IdoHoko = Hoko::x;
    std::vector<float> m_TakasaPos = std::vector<float>(kLevels, 0.f);
    std::vector<int> m_Answer = std::vector<int>(kColumns, 0);
    float m_MoveScreenTime = 1.f;

    static void bind(engine::Binder<UnitShikakeTakasaObj5>& b) {
        using C = UnitShikakeTakasaObj5;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjPass", &C::m_ObjPass);
        b.setting("IdoHoko", &C::IdoHoko);
        b.setting("m_TakasaPos", &C::m_TakasaPos);
        b.setting("m_Ango", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.setting("m_MoveScreenTime", &C::m_MoveScreenTime);
        BindSendMessage(b);
        b.messages("OnButton", 1, kColumns, &C::ButtonProc);
        // Its own check: the move-on waits m_MoveScreenTime.
        b.message("OnOKButton", &C::OnOKButton);
        b.routine("MoveScreen", &C::MoveScreen);
    }

    void ButtonProc(int column);
    void OnOKButton();

    // Starts column `column`'s move to the place of its level.
    void SetObj(int column);
    // Where column `column`'s object goes for its level: its local position with the
    // IdoHoko coordinate replaced.
    glm::vec3 GetMovePos(int column) const;
    static LockInput& InputArray();

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    engine::Routine MoveScreen();

private:
    static std::span<int> Input() { return InputArray().Values(); }
    std::string SyncKey() const;

    std::vector<engine::ObjectHandle> m_Obj;
};

}  // namespace kissa
