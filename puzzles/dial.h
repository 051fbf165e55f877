#pragma once
// Turning dials: each tap turns one room dial a step through the angle table (1/8 s, move
// lock held); the input is the dials' table positions in the kind's shared array, advanced
// at the tap. OK compares the first N positions with the answer (N dials).
//   UnitShikakeDial3  three dials below "RoomController", one hint event
//   UnitShikakeDial4  four dials below the object tagged m_Tag, hint events list
//   UnitShikakeDial5  five dials below "RoomController", one hint event, logs
//                     "ango = 0 1 2 3 4" after the gate, may use up an item
//   UnitShikakeDial6  six dials below the object tagged m_Tag, hint events list, logs
//                     "ango = 012345" after the gate
//   UnitShikakeTokei2 the two hands of a clock, twelve angles of 30 degrees
// A wrong OK only plays the lock sound: the dials stay. The dials keep their rotation between
// visits, in step with the array; after a room rebuild resets the array they are turned back
// to its positions (RoomInputMirrors).
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/dial_turn.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class ShikakeDialLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeDialLock, ShikakeCheckFrame)
public:
    using DialAngle = DialAxis;

    DialAxis Type = DialAxis::x;
    std::vector<float> m_KaitenKakudo{0.f, -45.f, -90.f, -135.f, -180.f, -225.f, -270.f, -315.f};

    static void bind(engine::Binder<ShikakeDialLock>& b) {
        b.setting("Type", &ShikakeDialLock::Type);
        b.setting("m_KaitenKakudo", &ShikakeDialLock::m_KaitenKakudo);
    }

    // One step of dial `buttonNo` (from 0); ignored while a dial turns.
    void ButtonProc(int buttonNo);
    bool Busy() const { return m_Turn.Running(); }
    const DialTurn& Turn() const { return m_Turn; }
    // Lands a running turn on its end angle and releases the move lock.
    void FinishTurn();

protected:
    ShikakeDialLock() = default;

    // The kind's shared input, one table position per dial.
    virtual std::span<int> Input() const = 0;
    // The dial paths in dial order, and the setting each one comes from.
    virtual std::vector<std::string> DialPaths() const = 0;
    virtual std::string DialPathSetting(int index) const = 0;
    // The tag of the object the dials are found below.
    virtual std::string DialRootTag() const { return "RoomController"; }
    virtual const std::vector<int>& Ango() const = 0;
    virtual const char* AngoName() const = 0;
    // The "ango = " line of the classes that write one (after the gate, before the comparison).
    virtual void LogAngo() const {}

    void InitShikake() override;
    void update() override;
    void onDisable() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    size_t DialCount() const { return DialPaths().size(); }
    std::string MirrorKey() const;
    void ReposeFromInput();

    std::vector<engine::ObjectHandle> m_DialObj;
    DialTurn m_Turn;
};

class UnitShikakeDial3 : public ShikakeDialLock {
    KISSA_COMPONENT(UnitShikakeDial3, ShikakeDialLock)
public:
    std::string m_Dial1Pass;
    std::string m_Dial2Pass;
    std::string m_Dial3Pass;
    std::vector<int> m_Ango = std::vector<int>(3, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeDial3>& b) {
        using C = UnitShikakeDial3;
        b.setting("m_Dial1Pass", &C::m_Dial1Pass);
        b.setting("m_Dial2Pass", &C::m_Dial2Pass);
        b.setting("m_Dial3Pass", &C::m_Dial3Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }

protected:
    std::span<int> Input() const override;
    std::vector<std::string> DialPaths() const override { return {m_Dial1Pass, m_Dial2Pass, m_Dial3Pass}; }
    std::string DialPathSetting(int index) const override {
        return "m_Dial" + std::to_string(index + 1) + "Pass";
    }
    const std::vector<int>& Ango() const override { return m_Ango; }
    const char* AngoName() const override { return "m_Ango"; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
};

class UnitShikakeDial4 : public ShikakeDialLock {
    KISSA_COMPONENT(UnitShikakeDial4, ShikakeDialLock)
public:
    std::string m_Tag;
    std::string m_Dial1Pass;
    std::string m_Dial2Pass;
    std::string m_Dial3Pass;
    std::string m_Dial4Pass;
    std::vector<int> m_Ango = std::vector<int>(4, 0);
    std::vector<int> m_HintNo;

    static void bind(engine::Binder<UnitShikakeDial4>& b) {
        using C = UnitShikakeDial4;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_Dial1Pass", &C::m_Dial1Pass);
        b.setting("m_Dial2Pass", &C::m_Dial2Pass);
        b.setting("m_Dial3Pass", &C::m_Dial3Pass);
        b.setting("m_Dial4Pass", &C::m_Dial4Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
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
    std::span<int> Input() const override;
    std::vector<std::string> DialPaths() const override {
        return {m_Dial1Pass, m_Dial2Pass, m_Dial3Pass, m_Dial4Pass};
    }
    std::string DialPathSetting(int index) const override {
        return "m_Dial" + std::to_string(index + 1) + "Pass";
    }
    std::string DialRootTag() const override { return m_Tag; }
    const std::vector<int>& Ango() const override { return m_Ango; }
    const char* AngoName() const override { return "m_Ango"; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

class UnitShikakeDial5 : public ShikakeDialLock {
    KISSA_COMPONENT(UnitShikakeDial5, ShikakeDialLock)
public:
    std::string m_Dial1Pass;
    std::string m_Dial2Pass;
    std::string m_Dial3Pass;
    std::string m_Dial4Pass;
    std::string m_Dial5Pass;
    std::vector<int> m_Kaito = std::vector<int>(5, 0);
    int m_HintNo = 0;
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeDial5>& b) {
        using C = UnitShikakeDial5;
        b.setting("m_Dial1Pass", &C::m_Dial1Pass);
        b.setting("m_Dial2Pass", &C::m_Dial2Pass);
        b.setting("m_Dial3Pass", &C::m_Dial3Pass);
        b.setting("m_Dial4Pass", &C::m_Dial4Pass);
        b.setting("m_Dial5Pass", &C::m_Dial5Pass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnDeleteItem", &C::m_OnDeleteItem);
        b.setting("m_DeleteItemNo", &C::m_DeleteItemNo);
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
    std::span<int> Input() const override;
    std::vector<std::string> DialPaths() const override {
        return {m_Dial1Pass, m_Dial2Pass, m_Dial3Pass, m_Dial4Pass, m_Dial5Pass};
    }
    std::string DialPathSetting(int index) const override {
        return "m_Dial" + std::to_string(index + 1) + "Pass";
    }
    const std::vector<int>& Ango() const override { return m_Kaito; }
    const char* AngoName() const override { return "m_Kaito"; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void LogAngo() const override;
    UnlockExtras Extras() const override {
        return {.deleteItem = m_OnDeleteItem, .deleteItemNo = m_DeleteItemNo};
    }
};

class UnitShikakeDial6 : public ShikakeDialLock {
    KISSA_COMPONENT(UnitShikakeDial6, ShikakeDialLock)
public:
    std::string m_Tag;
    std::string m_Dial1Pass;
    std::string m_Dial2Pass;
    std::string m_Dial3Pass;
    std::string m_Dial4Pass;
    std::string m_Dial5Pass;
    std::string m_Dial6Pass;
    std::vector<int> m_Ango = std::vector<int>(6, 0);
    std::vector<int> m_HintNo = std::vector<int>(1, 0);

    static void bind(engine::Binder<UnitShikakeDial6>& b) {
        using C = UnitShikakeDial6;
        b.setting("m_Tag", &C::m_Tag);
        b.setting("m_Dial1Pass", &C::m_Dial1Pass);
        b.setting("m_Dial2Pass", &C::m_Dial2Pass);
        b.setting("m_Dial3Pass", &C::m_Dial3Pass);
        b.setting("m_Dial4Pass", &C::m_Dial4Pass);
        b.setting("m_Dial5Pass", &C::m_Dial5Pass);
        b.setting("m_Dial6Pass", &C::m_Dial6Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }

protected:
    std::span<int> Input() const override;
    std::vector<std::string> DialPaths() const override {
        return {m_Dial1Pass, m_Dial2Pass, m_Dial3Pass, m_Dial4Pass, m_Dial5Pass, m_Dial6Pass};
    }
    std::string DialPathSetting(int index) const override {
        return "m_Dial" + std::to_string(index + 1) + "Pass";
    }
    std::string DialRootTag() const override { return m_Tag; }
    const std::vector<int>& Ango() const override { return m_Ango; }
    const char* AngoName() const override { return "m_Ango"; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    void LogAngo() const override;
};

// The two hands of a clock; hand 0 is m_Hari1Pass.
class UnitShikakeTokei2 : public ShikakeDialLock {
    KISSA_COMPONENT(UnitShikakeTokei2, ShikakeDialLock)
public:
    using HariAngle = DialAxis;

    std::string m_Hari1Pass;
    std::string m_Hari2Pass;
    std::vector<int> m_Ango = std::vector<int>(2, 0);
    std::vector<int> m_HintNo = std::vector<int>(1, 0);

    UnitShikakeTokei2() {
        m_KaitenKakudo = {0.f, 30.f, 60.f, 90.f, 120.f, 150.f, 180.f, 210.f, 240.f, 270.f, 300.f, 330.f};
    }

    static void bind(engine::Binder<UnitShikakeTokei2>& b) {
        using C = UnitShikakeTokei2;
        b.setting("m_Hari1Pass", &C::m_Hari1Pass);
        b.setting("m_Hari2Pass", &C::m_Hari2Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }

protected:
    std::span<int> Input() const override;
    std::vector<std::string> DialPaths() const override { return {m_Hari1Pass, m_Hari2Pass}; }
    std::string DialPathSetting(int index) const override {
        return "m_Hari" + std::to_string(index + 1) + "Pass";
    }
    const std::vector<int>& Ango() const override { return m_Ango; }
    const char* AngoName() const override { return "m_Ango"; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

}  // namespace kissa
