/*
 * Turns taps on two or four arrow buttons into entries of a code sequence. Each tap message has a
 * handler that passes its direction code to ButtonProc, which gives PushProc the button's path
 * index and the code to enter. The protected overrides hand the base lock the answer, the hint,
 * the highest code and the button paths, so the constants, the path order and the bound setting
 * names have to agree.
 */
#pragma once
// Direction-sequence locks: the room's arrow buttons enter direction codes instead of
// button numbers. Every button of a widget is pushed along the same OsuHoko, whatever
// its arrow. Otherwise as the button-sequence locks.
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "puzzles/shikake_entry.h"

namespace kissa {

class UnitShikakeButtonOshiLR : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshiLR, ShikakePushEntryLock)
public:
    // Each code is one more than the button's place in ButtonPaths: left is 1 with path 0, right
    // is 2 with path 1. Renumbering them would change the meaning of answers already written in
    // content.
    static constexpr int CONST_LEFT = 1;
    static constexpr int CONST_RIGHT = 2;

    std::string m_LeftButtonPass;
    std::string m_RightButtonPass;
    // Seven zeros until content sets it; 0 stands for no button here, as the codes start at 1.
    std::vector<int> m_Ango = std::vector<int>(7, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshiLR>& b) {
        using C = UnitShikakeButtonOshiLR;
        b.setting("m_LeftButtonPass", &C::m_LeftButtonPass);
        b.setting("m_RightButtonPass", &C::m_RightButtonPass);
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnLeftButton", &C::OnLeftButton);
        b.message("OnRightButton", &C::OnRightButton);
    }

    void OnLeftButton() { ButtonProc(CONST_LEFT); }
    void OnRightButton() { ButtonProc(CONST_RIGHT); }
    // The room button of code c is the c-th path.
    void ButtonProc(int code) { PushProc(code - 1, code); }

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    const std::vector<int>& Kaito() const override { return m_Ango; }
    // The same text as the key in bind. The four-way lock binds its answer under another key, so
    // the two are not interchangeable in content.
    const char* KaitoName() const override { return "m_Ango"; }
    // The highest code equals the number of codes because they run from 1 without gaps.
    int CodeCount() const override { return CONST_RIGHT; }
    std::vector<std::string> ButtonPaths() const override { return {m_LeftButtonPass, m_RightButtonPass}; }
    std::string ButtonPathSetting(int index) const override {
        return index == 0 ? "m_LeftButtonPass" : "m_RightButtonPass";
    }
    HokoSet Directions() const override { return HokoSet::Four; }
};

class UnitShikakeButtonOshiLRUD : public ShikakePushEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshiLRUD, ShikakePushEntryLock)
public:
    // Left and right have the same codes as in the two-way lock; up and down follow as 3 and 4.
    static constexpr int CONST_LEFT = 1;
    static constexpr int CONST_RIGHT = 2;
    static constexpr int CONST_UP = 3;
    static constexpr int CONST_DOWN = 4;

    std::string m_LeftButtonPass;
    std::string m_RightButtonPass;
    std::string m_UpButtonPass;
    std::string m_DownButtonPass;
    std::vector<int> m_Kaito = std::vector<int>(7, 0);
    int m_HintNo = 0;

    static void bind(engine::Binder<UnitShikakeButtonOshiLRUD>& b) {
        using C = UnitShikakeButtonOshiLRUD;
        b.setting("m_LeftButtonPass", &C::m_LeftButtonPass);
        b.setting("m_RightButtonPass", &C::m_RightButtonPass);
        b.setting("m_UpButtonPass", &C::m_UpButtonPass);
        b.setting("m_DownButtonPass", &C::m_DownButtonPass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnLeftButton", &C::OnLeftButton);
        b.message("OnRightButton", &C::OnRightButton);
        b.message("OnUpButton", &C::OnUpButton);
        b.message("OnDownButton", &C::OnDownButton);
    }

    void OnLeftButton() { ButtonProc(CONST_LEFT); }
    void OnRightButton() { ButtonProc(CONST_RIGHT); }
    void OnUpButton() { ButtonProc(CONST_UP); }
    void OnDownButton() { ButtonProc(CONST_DOWN); }
    // Down, for example, arrives as 4 and becomes PushProc(3, 4): path 3, code 4.
    void ButtonProc(int code) { PushProc(code - 1, code); }

protected:
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
    const char* KaitoName() const override { return "m_Kaito"; }
    int CodeCount() const override { return CONST_DOWN; }
    // The order must follow the codes. Swapping two entries would pair a tap's code with another
    // button's path.
    std::vector<std::string> ButtonPaths() const override {
        return {m_LeftButtonPass, m_RightButtonPass, m_UpButtonPass, m_DownButtonPass};
    }
    // The names stand in the order of ButtonPaths; index has to be 0 to 3, as the table is read
    // directly.
    std::string ButtonPathSetting(int index) const override {
        static const char* const names[] = {"m_LeftButtonPass", "m_RightButtonPass", "m_UpButtonPass",
                                            "m_DownButtonPass"};
        return names[index];
    }
    HokoSet Directions() const override { return HokoSet::Four; }
};

}  // namespace kissa
