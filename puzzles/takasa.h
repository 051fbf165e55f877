#pragma once
// Height locks: each button raises one column's level, back to 0 past the top; OK compares
// the levels with the answer. Two input arrays serve two kinds each, and each kind steps the
// shared level by its own range:
//   shikakeTakasa4Pass  UnitShikakeTakasa4 (0-4)   UnitShikakeTakasaObj4 (0-4)
//   shikakeTakasa5Pass  UnitShikakeTakasa5 (0-5)   UnitShikakeTakasaObj5 (0-4)
// so a 5 left by the gauge lock is shown by the knobs as their top and becomes 0 at their
// next raise (cycle_rules.h).
//
//   UnitShikakeTakasa4/5   the room's push buttons raise the level when the push is over
//                          (busy meanwhile); the widget's own gauges "GrpMemori" show it,
//                          level L lighting the first L marks. The level still rises when
//                          the screen is left during the push; the next visit shows it.
//   UnitShikakeTakasaObj4  level L shows the L-th of four room objects of the column (none at 0)
//   UnitShikakeTakasaObj5  moves the column's room object along IdoHoko to m_TakasaPos[level]
//                          in 0.2 s; it may send a message and waits m_MoveScreenTime to move on
// The room objects of the last two always show the levels: a reset of the array puts them
// back at once (RoomInputMirrors). A wrong answer only sounds.
#include <span>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

namespace kissa {

// The gauge members: push buttons in the room, gauges in the widget.
class ShikakeTakasaGaugeLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeTakasaGaugeLock, ShikakeCheckFrame)
public:
    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    int m_HintNo = 0;

    static void bind(engine::Binder<ShikakeTakasaGaugeLock>& b) {
        using C = ShikakeTakasaGaugeLock;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.setting("m_HintNo", &C::m_HintNo);
    }

    // Pushes column `column`'s button and raises its level when the push is over.
    void ButtonProc(int column);
    // Shows one column's gauge for its level.
    void SetImage(int column);
    // Shows the first `level` marks and hides the rest.
    static void SetImageProc(const std::vector<engine::ObjectRef>& marks, int level);
    bool Busy() const { return m_OnButton; }

protected:
    ShikakeTakasaGaugeLock() = default;

    virtual std::span<int> Input() const = 0;
    // The top level (4 or 5).
    virtual int Top() const = 0;
    virtual std::vector<std::string> ButtonPasses() const = 0;
    virtual const std::vector<engine::ObjectRef>& Marks(int column) const = 0;
    virtual const std::vector<int>& Answer() const = 0;
    virtual const char* AnswerName() const = 0;
    int Columns() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpMemori"}; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::vector<engine::ObjectHandle> m_ButtonObj;
    bool m_OnButton = false;
};

class UnitShikakeTakasa4 : public ShikakeTakasaGaugeLock {
    KISSA_COMPONENT(UnitShikakeTakasa4, ShikakeTakasaGaugeLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::vector<engine::ObjectRef> m_Memori1Obj = std::vector<engine::ObjectRef>(4);
    std::vector<engine::ObjectRef> m_Memori2Obj = std::vector<engine::ObjectRef>(4);
    std::vector<engine::ObjectRef> m_Memori3Obj = std::vector<engine::ObjectRef>(4);
    std::vector<engine::ObjectRef> m_Memori4Obj = std::vector<engine::ObjectRef>(4);
    std::vector<int> m_Ango = std::vector<int>(4, 0);

    static void bind(engine::Binder<UnitShikakeTakasa4>& b) {
        using C = UnitShikakeTakasa4;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Memori1Obj", &C::m_Memori1Obj);
        b.setting("m_Memori2Obj", &C::m_Memori2Obj);
        b.setting("m_Memori3Obj", &C::m_Memori3Obj);
        b.setting("m_Memori4Obj", &C::m_Memori4Obj);
        b.setting("m_Ango", &C::m_Ango);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeTakasa4Pass; }
    int Top() const override { return 4; }
    std::vector<std::string> ButtonPasses() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass};
    }
    const std::vector<engine::ObjectRef>& Marks(int column) const override;
    const std::vector<int>& Answer() const override { return m_Ango; }
    const char* AnswerName() const override { return "m_Ango"; }
};

class UnitShikakeTakasa5 : public ShikakeTakasaGaugeLock {
    KISSA_COMPONENT(UnitShikakeTakasa5, ShikakeTakasaGaugeLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::string m_Button5Pass;
    std::vector<engine::ObjectRef> m_Memori1Obj = std::vector<engine::ObjectRef>(5);
    std::vector<engine::ObjectRef> m_Memori2Obj = std::vector<engine::ObjectRef>(5);
    std::vector<engine::ObjectRef> m_Memori3Obj = std::vector<engine::ObjectRef>(5);
    std::vector<engine::ObjectRef> m_Memori4Obj = std::vector<engine::ObjectRef>(5);
    std::vector<engine::ObjectRef> m_Memori5Obj = std::vector<engine::ObjectRef>(5);
    std::vector<int> m_Kaito = std::vector<int>(5, 0);

    static void bind(engine::Binder<UnitShikakeTakasa5>& b) {
        using C = UnitShikakeTakasa5;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Button5Pass", &C::m_Button5Pass);
        b.setting("m_Memori1Obj", &C::m_Memori1Obj);
        b.setting("m_Memori2Obj", &C::m_Memori2Obj);
        b.setting("m_Memori3Obj", &C::m_Memori3Obj);
        b.setting("m_Memori4Obj", &C::m_Memori4Obj);
        b.setting("m_Memori5Obj", &C::m_Memori5Obj);
        b.setting("m_Kaito", &C::m_Kaito);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeTakasa5Pass; }
    int Top() const override { return 5; }
    std::vector<std::string> ButtonPasses() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass};
    }
    const std::vector<engine::ObjectRef>& Marks(int column) const override;
    const std::vector<int>& Answer() const override { return m_Kaito; }
    const char* AnswerName() const override { return "m_Kaito"; }
};

// Four columns of four alternative room objects: level L shows the L-th.
class UnitShikakeTakasaObj4 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeTakasaObj4, ShikakeCheckFrame)
public:
    static constexpr int kColumns = 4;
    static constexpr int kTop = 4;

    std::string m_Tag;
    std::string m_ObjKyotsuPass;
    std::vector<std::string> m_Obj1Pass = std::vector<std::string>(kTop);
    std::vector<std::string> m_Obj2Pass = std::vector<std::string>(kTop);
    std::vector<std::string> m_Obj3Pass = std::vector<std::string>(kTop);
    std::vector<std::string> m_Obj4Pass = std::vector<std::string>(kTop);
    std::vector<int> m_Ango = std::vector<int>(kColumns, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeTakasaObj4>& b) {
        using C = UnitShikakeTakasaObj4;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjKyotsuPass", &C::m_ObjKyotsuPass);
        b.setting("m_Obj1Pass", &C::m_Obj1Pass);
        b.setting("m_Obj2Pass", &C::m_Obj2Pass);
        b.setting("m_Obj3Pass", &C::m_Obj3Pass);
        b.setting("m_Obj4Pass", &C::m_Obj4Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0, m_Obj1); }
    void OnButton2() { ButtonProc(1, m_Obj2); }
    void OnButton3() { ButtonProc(2, m_Obj3); }
    void OnButton4() { ButtonProc(3, m_Obj4); }
    void ButtonProc(int column, const std::vector<engine::ObjectHandle>& objs);
    // Shows the level object of `level` (none at 0) and hides the others.
    static void SetObj(const std::vector<engine::ObjectHandle>& objs, int level);

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    static std::span<int> Input() { return ApplicationController::shikakeTakasa4Pass; }
    std::string SyncKey() const;

    std::vector<engine::ObjectHandle> m_Obj1;
    std::vector<engine::ObjectHandle> m_Obj2;
    std::vector<engine::ObjectHandle> m_Obj3;
    std::vector<engine::ObjectHandle> m_Obj4;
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
    std::vector<int> m_Ango = std::vector<int>(kColumns, 0);
    int m_HintNo = 0;
    float m_MoveScreenTime = 1.f;
    bool m_OnSendMessage = false;
    std::string m_SendTag;
    std::string m_SendMessage;

    static void bind(engine::Binder<UnitShikakeTakasaObj5>& b) {
        using C = UnitShikakeTakasaObj5;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_ObjPass", &C::m_ObjPass);
        b.setting("IdoHoko", &C::IdoHoko);
        b.setting("m_TakasaPos", &C::m_TakasaPos);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_MoveScreenTime", &C::m_MoveScreenTime);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendTag", &C::m_SendTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        // Its own check: the move-on waits m_MoveScreenTime.
        b.message("OnOKButton", &C::OnOKButton);
        b.routine("MoveScreen", &C::MoveScreen);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void ButtonProc(int column);
    void OnOKButton();

    // Starts column `column`'s move to the place of its level.
    void SetObj(int column);
    // Where column `column`'s object goes for its level: its local position with the
    // IdoHoko coordinate replaced.
    glm::vec3 GetMovePos(int column) const;

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    UnlockExtras Extras() const override {
        return {.sendMessage = m_OnSendMessage, .sendTag = m_SendTag, .message = m_SendMessage};
    }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    engine::Routine MoveScreen();

private:
    static std::span<int> Input() { return ApplicationController::shikakeTakasa5Pass; }
    std::string SyncKey() const;

    std::vector<engine::ObjectHandle> m_Obj;
};

}  // namespace kissa
