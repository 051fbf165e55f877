#pragma once
// Button-sequence locks: press the numbered buttons in the answer's order, then OK.
//   UnitShikakeButtonOshi2UI   two flat panel buttons, no motion: quick taps all count
//   UnitShikakeButtonOshi3/4/5/9  3D push buttons of the room, entry with lamps
//   UnitShikakeButtonOshi6     six 3D push buttons judged on the last six presses, no lamps
// Every accepted tap plays the button tap sound; a wrong OK plays the lock sound and
// empties the entry (or the window).
#include <array>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "puzzles/shikake_entry.h"
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

namespace kissa {

class UnitShikakeButtonOshi2UI : public ShikakeEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi2UI, ShikakeEntryLock)
public:
    std::vector<int> m_Kaito = std::vector<int>(6, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi2UI>& b) {
        using C = UnitShikakeButtonOshi2UI;
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
    }

    void OnButton1() { ButtonProc(0); }  // left
    void OnButton2() { ButtonProc(1); }  // right
    void ButtonProc(int index);

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
    const char* KaitoName() const override { return "m_Kaito"; }
    int CodeCount() const override { return 2; }
    // Its lamps go with the buttons.
    void UnDispButtons() override;
};

class UnitShikakeButtonOshi3 : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi3, ShikakePushEntryLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::vector<int> m_Ango = std::vector<int>(6, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi3>& b) {
        using C = UnitShikakeButtonOshi3;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void ButtonProc(int index) { PushProc(index, index + 1); }

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    const std::vector<int>& Kaito() const override { return m_Ango; }
    const char* KaitoName() const override { return "m_Ango"; }
    int CodeCount() const override { return 3; }
    std::vector<std::string> ButtonPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass};
    }
    std::string ButtonPathSetting(int index) const override {
        return "m_Button" + std::to_string(index + 1) + "Pass";
    }
};

class UnitShikakeButtonOshi4 : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi4, ShikakePushEntryLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::vector<int> m_Kaito = std::vector<int>(6, 0);
    std::vector<int> m_HintNo = std::vector<int>(1, 0);
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi4>& b) {
        using C = UnitShikakeButtonOshi4;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnDeleteItem", &C::m_OnDeleteItem);
        b.setting("m_DeleteItemNo", &C::m_DeleteItemNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void ButtonProc(int index) { PushProc(index, index + 1); }

protected:
    std::vector<int> HintEvents() const override { return m_HintNo; }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
    const char* KaitoName() const override { return "m_Kaito"; }
    int CodeCount() const override { return 4; }
    std::vector<std::string> ButtonPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass};
    }
    std::string ButtonPathSetting(int index) const override {
        return "m_Button" + std::to_string(index + 1) + "Pass";
    }
    UnlockExtras Extras() const override {
        UnlockExtras e;
        e.deleteItem = m_OnDeleteItem;
        e.deleteItemNo = m_DeleteItemNo;
        return e;
    }
};

class UnitShikakeButtonOshi5 : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi5, ShikakePushEntryLock)
public:
    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::string m_Button5Pass;
    std::vector<int> m_Kaito = std::vector<int>(6, 0);
    std::vector<int> m_HintNo = std::vector<int>(1, 0);
    bool m_OnSendMessage = false;
    std::string m_SendTag;
    std::string m_SendMessage;
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi5>& b) {
        using C = UnitShikakeButtonOshi5;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Button5Pass", &C::m_Button5Pass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnSendMessage", &C::m_OnSendMessage);
        b.setting("m_SendTag", &C::m_SendTag);
        b.setting("m_SendMessage", &C::m_SendMessage);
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
    void ButtonProc(int index) { PushProc(index, index + 1); }

protected:
    std::vector<int> HintEvents() const override { return m_HintNo; }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
    const char* KaitoName() const override { return "m_Kaito"; }
    int CodeCount() const override { return 5; }
    std::vector<std::string> ButtonPaths() const override {
        return {m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass};
    }
    std::string ButtonPathSetting(int index) const override {
        return "m_Button" + std::to_string(index + 1) + "Pass";
    }
    UnlockExtras Extras() const override {
        return {.sendMessage = m_OnSendMessage,
                .sendTag = m_SendTag,
                .message = m_SendMessage,
                .deleteItem = m_OnDeleteItem,
                .deleteItemNo = m_DeleteItemNo};
    }
};

// Judged on the last six presses: the window holds them oldest first, 0 in the leading
// slots while fewer than six were made.
class UnitShikakeButtonOshi6 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeButtonOshi6, ShikakeCheckFrame)
public:
    static constexpr size_t kWindow = 6;

    std::string m_Button1Pass;
    std::string m_Button2Pass;
    std::string m_Button3Pass;
    std::string m_Button4Pass;
    std::string m_Button5Pass;
    std::string m_Button6Pass;
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    std::vector<int> m_Ango = std::vector<int>(kWindow, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi6>& b) {
        using C = UnitShikakeButtonOshi6;
        b.setting("m_Button1Pass", &C::m_Button1Pass);
        b.setting("m_Button2Pass", &C::m_Button2Pass);
        b.setting("m_Button3Pass", &C::m_Button3Pass);
        b.setting("m_Button4Pass", &C::m_Button4Pass);
        b.setting("m_Button5Pass", &C::m_Button5Pass);
        b.setting("m_Button6Pass", &C::m_Button6Pass);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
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
    void ButtonProc(int index);

    void SetAngo(int value);
    void ClearAngo() { m_AngoTBL.fill(0); }
    const std::array<int, kWindow>& Window() const { return m_AngoTBL; }
    bool Busy() const { return m_OnButton; }

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    void InitShikake() override;
    // The six window slots against the answer, which must hold exactly six entries.
    bool CheckAngo() const override;
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    std::vector<RoomPath> RoomPaths() const override;

private:
    std::array<int, kWindow> m_AngoTBL{};
    bool m_OnButton = false;
    std::vector<engine::ObjectHandle> m_ButtonObj;
};

class UnitShikakeButtonOshi9 : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi9, ShikakePushEntryLock)
public:
    static constexpr size_t kButtons = 9;

    // One path per button, in button order.
    std::vector<std::string> m_ButtonPass = std::vector<std::string>(kButtons);
    std::vector<int> m_Kaito = std::vector<int>(6, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshi9>& b) {
        using C = UnitShikakeButtonOshi9;
        b.setting("m_ButtonPass", &C::m_ButtonPass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton0", &C::OnButton0);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
        b.message("OnButton7", &C::OnButton7);
        b.message("OnButton8", &C::OnButton8);
    }

    void OnButton0() { ButtonProc(0); }
    void OnButton1() { ButtonProc(1); }
    void OnButton2() { ButtonProc(2); }
    void OnButton3() { ButtonProc(3); }
    void OnButton4() { ButtonProc(4); }
    void OnButton5() { ButtonProc(5); }
    void OnButton6() { ButtonProc(6); }
    void OnButton7() { ButtonProc(7); }
    void OnButton8() { ButtonProc(8); }
    void ButtonProc(int index) { PushProc(index, index + 1); }

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
    const char* KaitoName() const override { return "m_Kaito"; }
    int CodeCount() const override { return int(kButtons); }
    // At most nine paths are read; a list of another length is reported and never opens.
    std::vector<std::string> ButtonPaths() const override;
    std::string ButtonPathSetting(int index) const override {
        return "m_ButtonPass[" + std::to_string(index) + "]";
    }
    bool ButtonPathsUsable() const override { return m_ButtonPass.size() == kButtons; }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
};

}  // namespace kissa
