#pragma once
// Button-sequence and direction-sequence locks: press the room's 3D push buttons in the
// answer's order, then OK. The numbered kinds enter button numbers (1 to N); the direction
// kinds push arrow buttons that enter direction codes (left 1, right 2, up 3, down 4), every
// button pushed along the same OsuHoko whatever its arrow. Every accepted tap plays the button
// tap sound; a wrong OK plays the lock sound and empties the entry (or the window).
//   ButtonSequence               the room's buttons, entry with lamps (numbered and arrows)
//   UnitShikakeButtonOshi2UI     two flat panel buttons, no motion: quick taps all count
//   UnitShikakeButtonOshi6       six push buttons judged on the last six presses, no lamps
#include <array>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_entry.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

struct ButtonSequenceDecl {
    const char* name;
    int buttons;
    // Direction buttons (left, right, up, down, the first `buttons` of them) instead of numbers.
    bool arrows = false;
    const char* answer = "m_Kaito";
    HintForm hint = HintForm::Event;
    // One path list "m_ButtonPass" instead of "m_Button1Pass"...
    bool pathList = false;
    // The number of the first "OnButton" message.
    int firstMessage = 1;
    bool sendMessage = false;
    bool deleteItem = false;
};

// The direction buttons' names, in code order.
inline constexpr std::array<const char*, 4> kArrowNames{"Left", "Right", "Up", "Down"};

template <const ButtonSequenceDecl& D>
class ButtonSequence : public ShikakePushEntryLock {
    KISSA_TEMPLATE_COMPONENT(ButtonSequence, ShikakePushEntryLock, D.name)
public:
    static constexpr int CONST_LEFT = 1;
    static constexpr int CONST_RIGHT = 2;
    static constexpr int CONST_UP = 3;
    static constexpr int CONST_DOWN = 4;

    // One path per button, in button order.
    std::vector<std::string> m_ButtonPass = std::vector<std::string>(size_t(D.buttons));
    std::vector<int> m_Answer = std::vector<int>(D.arrows ? 7 : 6, 0);

    ButtonSequence() { m_HintNo = DefaultHint(D.hint); }

    static void bind(engine::Binder<ButtonSequence>& b) {
        using C = ButtonSequence;
        if (D.pathList)
            b.setting("m_ButtonPass", &C::m_ButtonPass);
        else if (D.arrows)
            b.settings(engine::NameSeries::Words("m_%sButtonPass", Arrows()), &C::m_ButtonPass);
        else
            b.settings("m_Button%dPass", 1, D.buttons, &C::m_ButtonPass);
        b.setting(D.answer, &C::m_Answer);
        BindHint(b, D.hint);
        if (D.sendMessage) BindSendMessage(b);
        if (D.deleteItem) BindDeleteItem(b);
        if (D.arrows)
            b.messages(engine::NameSeries::Words("On%sButton", Arrows()), &C::ButtonProc);
        else
            b.messages("OnButton", D.firstMessage, D.firstMessage + D.buttons - 1, &C::ButtonProc);
    }

    // Button `index` (from 0) enters code index + 1.
    void ButtonProc(int index) { PushProc(index, index + 1); }

protected:
    static std::vector<std::string> Arrows() {
        return {kArrowNames.begin(), kArrowNames.begin() + D.buttons};
    }
    const std::vector<int>& Answer() const override { return m_Answer; }
    const char* AnswerName() const override { return D.answer; }
    int CodeCount() const override { return D.buttons; }
    HokoSet Directions() const override { return D.arrows ? HokoSet::Four : HokoSet::Six; }
    // At most one path per button is read; a list of another length is reported and never opens.
    std::vector<std::string> ButtonPaths() const override {
        std::vector<std::string> paths = m_ButtonPass;
        if (paths.size() > size_t(D.buttons)) paths.resize(size_t(D.buttons));
        return paths;
    }
    std::string ButtonPathSetting(int index) const override {
        if (D.pathList) return "m_ButtonPass[" + std::to_string(index) + "]";
        if (D.arrows) return std::string("m_") + kArrowNames[size_t(index)] + "ButtonPass";
        return "m_Button" + std::to_string(index + 1) + "Pass";
    }
    bool ButtonPathsUsable() const override { return m_ButtonPass.size() == size_t(D.buttons); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override {
        ShikakePushEntryLock::CheckSettings(faults, ctx);
        if (D.pathList && m_ButtonPass.size() != size_t(D.buttons))
            faults.push_back("m_ButtonPass has " + std::to_string(m_ButtonPass.size()) + " paths, " +
                             std::to_string(D.buttons) + " expected");
    }
};

KISSA_LOCK_KIND(UnitShikakeButtonOshi3, ButtonSequence, .buttons = 3, .answer = "m_Ango")
KISSA_LOCK_KIND(UnitShikakeButtonOshi4, ButtonSequence, .buttons = 4, .hint = HintForm::ListOfEvent0,
                .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeButtonOshi5, ButtonSequence, .buttons = 5, .hint = HintForm::ListOfEvent0,
                .sendMessage = true, .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeButtonOshi9, ButtonSequence, .buttons = 9, .pathList = true, .firstMessage = 0)
KISSA_LOCK_KIND(UnitShikakeButtonOshiLR, ButtonSequence, .buttons = 2, .arrows = true, .answer = "m_Ango")
KISSA_LOCK_KIND(UnitShikakeButtonOshiLRUD, ButtonSequence, .buttons = 4, .arrows = true)

class UnitShikakeButtonOshi2UI : public ShikakeEntryLock {
    KISSA_COMPONENT(UnitShikakeButtonOshi2UI, ShikakeEntryLock)
public:
    std::vector<int> m_Answer = std::vector<int>(6, 0);

    static void bind(engine::Binder<UnitShikakeButtonOshi2UI>& b) {
        using C = UnitShikakeButtonOshi2UI;
        b.setting("m_Kaito", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.messages("OnButton", 1, 2, &C::ButtonProc);  // left, right
    }

    void ButtonProc(int index);

protected:
    const std::vector<int>& Answer() const override { return m_Answer; }
    const char* AnswerName() const override { return "m_Kaito"; }
    int CodeCount() const override { return 2; }
    // Its lamps go with the buttons.
    void UnDispButtons() override;
};

// Judged on the last six presses: the window holds them oldest first, 0 in the leading
// slots while fewer than six were made.
class UnitShikakeButtonOshi6 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeButtonOshi6, ShikakeCheckFrame)
public:
    static constexpr size_t kWindow = 6;

    std::vector<std::string> m_ButtonPass = std::vector<std::string>(kWindow);
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;
    std::vector<int> m_Answer = std::vector<int>(kWindow, 0);

    static void bind(engine::Binder<UnitShikakeButtonOshi6>& b) {
        using C = UnitShikakeButtonOshi6;
        b.settings("m_Button%dPass", 1, int(kWindow), &C::m_ButtonPass);
        b.setting("OsuHoko", &C::OsuHoko);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.setting("m_Ango", &C::m_Answer);
        BindHint(b, HintForm::Event);
        b.messages("OnButton", 1, int(kWindow), &C::ButtonProc);
    }

    void ButtonProc(int index);

    void SetAngo(int value);
    void ClearAngo() { m_AngoTBL.fill(0); }
    const std::array<int, kWindow>& Window() const { return m_AngoTBL; }
    bool Busy() const { return m_OnButton; }

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override { ClearAngo(); }
    // The six window slots against the answer, which must hold exactly six entries.
    bool CheckAngo() const override;
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    std::array<int, kWindow> m_AngoTBL{};
    bool m_OnButton = false;
    std::vector<engine::ObjectHandle> m_ButtonObj;
};

}  // namespace kissa
