#pragma once
// Number wheels: one step button per wheel turns it one position on, past the last back to
// 0; OK compares every wheel with the answer. The positions live in the kind's input array,
// so the wheels show on every visit what the player left there, and every widget of a kind
// shows the same positions.
//   DigitWheels              digit wheels 0-9 shown as texts "GrpTextObj/Text1..N";
//                            the answer m_Ango is a string of digits, wheel 1 first
//   UnitShikakeRomanSuji4    four wheels of numeral pictures "GrpRomanSuji/Image1..4";
//                            the answer m_Kaito counts the pictures from 1
// A wrong answer only sounds: the wheels keep their positions.
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class ShikakeSujiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeSujiLock, ShikakeCheckFrame)
public:
    static constexpr int kDigits = 10;

    std::string m_Answer;

    static void bind(engine::Binder<ShikakeSujiLock>& b) { b.setting("m_Ango", &ShikakeSujiLock::m_Answer); }

    // Steps wheel `index` (from 0) one digit on.
    void ButtonProc(int index);
    // The answer digits the wheels are compared with; -1 where m_Ango has no digit.
    const std::vector<int>& CheckDigits() const { return m_CheckAngo; }

protected:
    ShikakeSujiLock() = default;

    virtual std::span<int> Input() const = 0;
    int Wheels() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpTextObj"}; }
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetText(int index);

    std::vector<int> m_CheckAngo;
    std::vector<engine::Handle<engine::Text>> m_SujiText;
};

struct DigitWheelsDecl {
    const char* name;
    int wheels;
    InputSlot input;
    HintForm hint = HintForm::List;
    bool deleteItem = false;
};

template <const DigitWheelsDecl& D>
class DigitWheels : public ShikakeSujiLock {
    KISSA_TEMPLATE_COMPONENT(DigitWheels, ShikakeSujiLock, D.name)
public:
    DigitWheels() { m_HintNo = DefaultHint(D.hint); }

    static void bind(engine::Binder<DigitWheels>& b) {
        BindHint(b, D.hint);
        if (D.deleteItem) BindDeleteItem(b);
        b.messages("OnButton", 1, D.wheels, &DigitWheels::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.wheels)); }

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
};

KISSA_LOCK_KIND(UnitShikakeSuji3, DigitWheels, .wheels = 3, .input = {"shikakeSuji3Pass"})
KISSA_LOCK_KIND(UnitShikakeSuji4, DigitWheels, .wheels = 4, .input = {"shikakeSuji4Pass"},
                .hint = HintForm::ListOfEvent0, .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeSuji5, DigitWheels, .wheels = 5, .input = {"shikakeSuji5Pass"},
                .hint = HintForm::ListOfEvent0, .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeSuji6, DigitWheels, .wheels = 6, .input = {"shikakeSuji6Pass"})

// Four wheels of numeral pictures. A wheel steps through m_RomanSujiSprite (twelve
// pictures); answer entry v is matched by the wheel showing picture v - 1.
class UnitShikakeRomanSuji4 : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeRomanSuji4, ShikakeCheckFrame)
public:
    static constexpr int kWheels = 4;
    static constexpr int kNumerals = 12;

    std::vector<int> m_Answer = std::vector<int>(kWheels, 0);
    std::vector<engine::SpriteRef> m_RomanSujiSprite = std::vector<engine::SpriteRef>(kNumerals);

    UnitShikakeRomanSuji4() { m_HintNo = DefaultHint(HintForm::List); }

    static void bind(engine::Binder<UnitShikakeRomanSuji4>& b) {
        using C = UnitShikakeRomanSuji4;
        b.setting("m_Kaito", &C::m_Answer);
        BindHint(b, HintForm::List);
        b.setting("m_RomanSujiSprite", &C::m_RomanSujiSprite);
        b.messages("OnButton", 1, kWheels, &C::ButtonProc);
    }

    void ButtonProc(int index);

    // The positions of a wheel: one per picture. With a picture list of another length than
    // twelve (reported) the wheels step through the pictures there are, so each position
    // shows a picture of its own.
    int Positions() const { return m_RomanSujiSprite.empty() ? kNumerals : int(m_RomanSujiSprite.size()); }
    const std::vector<int>& KaitoIndex() const { return m_KaitoIndex; }
    static LockInput& InputArray();

protected:
    std::vector<std::string> DisplayGroupNames() const override { return {"GrpRomanSuji"}; }
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetImage(int index);

private:
    static std::span<int> Input() { return InputArray().Values(); }

    std::vector<int> m_KaitoIndex;
    std::vector<engine::Handle<engine::Image>> m_ButtonImage;
};

}  // namespace kissa
