#pragma once
// Letter wheels: each wheel has a pair of buttons, one letter back ("A" goes to "Z") and one
// letter on ("Z" goes to "A"). The positions 0-25 live in the kind's input array; the
// wheels "GrpTextObj/Text1..N" show capitals, or small letters with m_OnKomoji, and OK
// compares the letters shown with the answer exactly, so an answer in the other case never
// opens. A wrong answer only sounds.
//   UnitShikakeMoji3/4   answer m_Ango, one hint event, capitals or small letters
//   UnitShikakeMoji5     answer m_Kaito, a list of hint events, capitals only
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class ShikakeMojiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeMojiLock, ShikakeCheckFrame)
public:
    static constexpr int kLetters = 26;
    static const std::array<std::string, kLetters> m_CharTBL;
    static const std::array<std::string, kLetters> m_KomojiCharTBL;

    // Previous and next letter on wheel `index` (from 0).
    void DropDownText(int index);
    void DropUpText(int index);
    void PlayShikakeButtonSound() const { PlayButtonTapSound(); }

    // The letter wheel `index` shows now.
    const std::string& Letter(int index) const;
    const std::vector<std::string>& CheckLetters() const { return m_CheckAngo; }

protected:
    ShikakeMojiLock() = default;

    virtual std::span<int> Input() const = 0;
    virtual const std::string& Answer() const = 0;
    virtual const char* AnswerName() const = 0;
    virtual bool Komoji() const { return false; }
    int Wheels() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpTextObj"}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetText(int index);

    std::vector<std::string> m_CheckAngo;
    std::vector<engine::Handle<engine::Text>> m_MojiText;
};

class UnitShikakeMoji3 : public ShikakeMojiLock {
    KISSA_COMPONENT(UnitShikakeMoji3, ShikakeMojiLock)
public:
    std::string m_Ango;
    int m_HintNo = 0;
    bool m_OnKomoji = false;

    static void bind(engine::Binder<UnitShikakeMoji3>& b) {
        using C = UnitShikakeMoji3;
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnKomoji", &C::m_OnKomoji);
        b.message("OnUpButton1", &C::OnUpButton1);
        b.message("OnUpButton2", &C::OnUpButton2);
        b.message("OnUpButton3", &C::OnUpButton3);
        b.message("OnDownButton1", &C::OnDownButton1);
        b.message("OnDownButton2", &C::OnDownButton2);
        b.message("OnDownButton3", &C::OnDownButton3);
    }

    void OnUpButton1() { DropDownText(0); }
    void OnUpButton2() { DropDownText(1); }
    void OnUpButton3() { DropDownText(2); }
    void OnDownButton1() { DropUpText(0); }
    void OnDownButton2() { DropUpText(1); }
    void OnDownButton3() { DropUpText(2); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeMoji3Pass; }
    const std::string& Answer() const override { return m_Ango; }
    const char* AnswerName() const override { return "m_Ango"; }
    bool Komoji() const override { return m_OnKomoji; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
};

class UnitShikakeMoji4 : public ShikakeMojiLock {
    KISSA_COMPONENT(UnitShikakeMoji4, ShikakeMojiLock)
public:
    std::string m_Ango;
    int m_HintNo = 0;
    bool m_OnKomoji = false;

    static void bind(engine::Binder<UnitShikakeMoji4>& b) {
        using C = UnitShikakeMoji4;
        b.setting("m_Ango", &C::m_Ango);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_OnKomoji", &C::m_OnKomoji);
        b.message("OnUpButton1", &C::OnUpButton1);
        b.message("OnUpButton2", &C::OnUpButton2);
        b.message("OnUpButton3", &C::OnUpButton3);
        b.message("OnUpButton4", &C::OnUpButton4);
        b.message("OnDownButton1", &C::OnDownButton1);
        b.message("OnDownButton2", &C::OnDownButton2);
        b.message("OnDownButton3", &C::OnDownButton3);
        b.message("OnDownButton4", &C::OnDownButton4);
    }

    void OnUpButton1() { DropDownText(0); }
    void OnUpButton2() { DropDownText(1); }
    void OnUpButton3() { DropDownText(2); }
    void OnUpButton4() { DropDownText(3); }
    void OnDownButton1() { DropUpText(0); }
    void OnDownButton2() { DropUpText(1); }
    void OnDownButton3() { DropUpText(2); }
    void OnDownButton4() { DropUpText(3); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeMoji4Pass; }
    const std::string& Answer() const override { return m_Ango; }
    const char* AnswerName() const override { return "m_Ango"; }
    bool Komoji() const override { return m_OnKomoji; }
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
};

class UnitShikakeMoji5 : public ShikakeMojiLock {
    KISSA_COMPONENT(UnitShikakeMoji5, ShikakeMojiLock)
public:
    std::string m_Kaito;
    std::vector<int> m_HintNo;

    static void bind(engine::Binder<UnitShikakeMoji5>& b) {
        using C = UnitShikakeMoji5;
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnUpButton1", &C::OnUpButton1);
        b.message("OnUpButton2", &C::OnUpButton2);
        b.message("OnUpButton3", &C::OnUpButton3);
        b.message("OnUpButton4", &C::OnUpButton4);
        b.message("OnUpButton5", &C::OnUpButton5);
        b.message("OnDownButton1", &C::OnDownButton1);
        b.message("OnDownButton2", &C::OnDownButton2);
        b.message("OnDownButton3", &C::OnDownButton3);
        b.message("OnDownButton4", &C::OnDownButton4);
        b.message("OnDownButton5", &C::OnDownButton5);
    }

    void OnUpButton1() { DropDownText(0); }
    void OnUpButton2() { DropDownText(1); }
    void OnUpButton3() { DropDownText(2); }
    void OnUpButton4() { DropDownText(3); }
    void OnUpButton5() { DropDownText(4); }
    void OnDownButton1() { DropUpText(0); }
    void OnDownButton2() { DropUpText(1); }
    void OnDownButton3() { DropUpText(2); }
    void OnDownButton4() { DropUpText(3); }
    void OnDownButton5() { DropUpText(4); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeMoji5Pass; }
    const std::string& Answer() const override { return m_Kaito; }
    const char* AnswerName() const override { return "m_Kaito"; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

}  // namespace kissa
