#pragma once
// Number wheels: one step button per wheel turns it one position on, past the last back to
// 0; OK compares every wheel with the answer. The positions live in the kind's input array,
// so the wheels show on every visit what the player left there, and every widget of a kind
// shows the same positions.
//   UnitShikakeSuji3/4/5/6   digit wheels 0-9 shown as texts "GrpTextObj/Text1..N";
//                            the answer m_Ango is a string of digits, wheel 1 first
//   UnitShikakeRomanSuji4    four wheels of numeral pictures "GrpRomanSuji/Image1..4";
//                            the answer m_Kaito counts the pictures from 1
// A wrong answer only sounds: the wheels keep their positions.
#include <span>
#include <string>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class ShikakeSujiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeSujiLock, ShikakeCheckFrame)
public:
    static constexpr int kDigits = 10;

    std::string m_Ango;

    static void bind(engine::Binder<ShikakeSujiLock>& b) { b.setting("m_Ango", &ShikakeSujiLock::m_Ango); }

    // Steps wheel `index` (from 0) one digit on.
    void ButtonProc(int index);
    // The answer digits the wheels are compared with; -1 where m_Ango has no digit.
    const std::vector<int>& CheckDigits() const { return m_CheckAngo; }

protected:
    ShikakeSujiLock() = default;

    virtual std::span<int> Input() const = 0;
    int Wheels() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpTextObj"}; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetText(int index);

    std::vector<int> m_CheckAngo;
    std::vector<engine::Handle<engine::Text>> m_SujiText;
};

class UnitShikakeSuji3 : public ShikakeSujiLock {
    KISSA_COMPONENT(UnitShikakeSuji3, ShikakeSujiLock)
public:
    std::vector<int> m_HintNo;

    static void bind(engine::Binder<UnitShikakeSuji3>& b) {
        using C = UnitShikakeSuji3;
        b.setting("m_HintNo", &C::m_HintNo);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeSuji3Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

class UnitShikakeSuji4 : public ShikakeSujiLock {
    KISSA_COMPONENT(UnitShikakeSuji4, ShikakeSujiLock)
public:
    std::vector<int> m_HintNo = std::vector<int>(1, 0);
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeSuji4>& b) {
        using C = UnitShikakeSuji4;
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

protected:
    std::span<int> Input() const override { return ApplicationController::shikakeSuji4Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    UnlockExtras Extras() const override {
        return {.deleteItem = m_OnDeleteItem, .deleteItemNo = m_DeleteItemNo};
    }
};

class UnitShikakeSuji5 : public ShikakeSujiLock {
    KISSA_COMPONENT(UnitShikakeSuji5, ShikakeSujiLock)
public:
    std::vector<int> m_HintNo = std::vector<int>(1, 0);
    bool m_OnDeleteItem = false;
    int m_DeleteItemNo = 0;

    static void bind(engine::Binder<UnitShikakeSuji5>& b) {
        using C = UnitShikakeSuji5;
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
    std::span<int> Input() const override { return ApplicationController::shikakeSuji5Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    UnlockExtras Extras() const override {
        return {.deleteItem = m_OnDeleteItem, .deleteItemNo = m_DeleteItemNo};
    }
};

class UnitShikakeSuji6 : public ShikakeSujiLock {
    KISSA_COMPONENT(UnitShikakeSuji6, ShikakeSujiLock)
public:
    std::vector<int> m_HintNo;

    static void bind(engine::Binder<UnitShikakeSuji6>& b) {
        using C = UnitShikakeSuji6;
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
    std::span<int> Input() const override { return ApplicationController::shikakeSuji6Pass; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
};

// Four wheels of numeral pictures. A wheel steps through m_RomanSujiSprite (twelve
// pictures); answer entry v is matched by the wheel showing picture v - 1.
class UnitShikakeRomanSuji4 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeRomanSuji4, ShikakeCheckFrame)
public:
    static constexpr int kWheels = 4;
    static constexpr int kNumerals = 12;

    std::vector<int> m_Kaito = std::vector<int>(kWheels, 0);
    std::vector<int> m_HintNo;
    std::vector<engine::SpriteRef> m_RomanSujiSprite = std::vector<engine::SpriteRef>(kNumerals);

    static void bind(engine::Binder<UnitShikakeRomanSuji4>& b) {
        using C = UnitShikakeRomanSuji4;
        b.setting("m_Kaito", &C::m_Kaito);
        b.setting("m_HintNo", &C::m_HintNo);
        b.setting("m_RomanSujiSprite", &C::m_RomanSujiSprite);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void ButtonProc(int index);

    // The positions of a wheel: one per picture. With a picture list of another length than
    // twelve (reported) the wheels step through the pictures there are, so each position
    // shows a picture of its own.
    int Positions() const { return m_RomanSujiSprite.empty() ? kNumerals : int(m_RomanSujiSprite.size()); }
    const std::vector<int>& KaitoIndex() const { return m_KaitoIndex; }

protected:
    std::vector<std::string> DisplayGroupNames() const override { return {"GrpRomanSuji"}; }
    std::vector<int> HintEvents() const override { return m_HintNo; }
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetImage(int index);

private:
    static std::span<int> Input() { return ApplicationController::shikakeRomanSuji4Pass; }

    std::vector<int> m_KaitoIndex;
    std::vector<engine::Handle<engine::Image>> m_ButtonImage;
};

}  // namespace kissa
