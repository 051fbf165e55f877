#pragma once
// Letter wheels: each wheel has a pair of buttons, one letter back ("A" goes to "Z") and one
// letter on ("Z" goes to "A"). The positions 0-25 live in the kind's input array; the
// wheels "GrpTextObj/Text1..N" show capitals, or small letters with m_OnKomoji, and OK
// compares the letters shown with the answer exactly, so an answer in the other case never
// opens. A wrong answer only sounds.
// The kinds (LetterWheels, declared below) differ in wheels, answer setting, hint gate and whether
// they may show small letters.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class ShikakeMojiLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeMojiLock, ShikakeCheckFrame)
public:
    static constexpr int kLetters = 26;
    static const std::array<std::string, kLetters> m_CharTBL;
    static const std::array<std::string, kLetters> m_KomojiCharTBL;

    std::string m_Answer;
    bool m_OnKomoji = false;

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
    virtual const char* AnswerName() const = 0;
    int Wheels() const { return int(Input().size()); }

    std::vector<std::string> DisplayGroupNames() const override { return {"GrpTextObj"}; }
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void SetText(int index);

    std::vector<std::string> m_CheckAngo;
    std::vector<engine::Handle<engine::Text>> m_MojiText;
};

struct LetterWheelsDecl {
    const char* name;
    int wheels;
    InputSlot input;
    const char* answer = "m_Ango";
    HintForm hint = HintForm::Event;
    // Small letters on m_OnKomoji; without the setting, capitals only.
    bool komoji = true;
};

template <const LetterWheelsDecl& D>
class LetterWheels : public ShikakeMojiLock {
    KISSA_TEMPLATE_COMPONENT(LetterWheels, ShikakeMojiLock, D.name)
public:
    LetterWheels() { m_HintNo = DefaultHint(D.hint); }

    static void bind(engine::Binder<LetterWheels>& b) {
        using C = LetterWheels;
        b.setting(D.answer, &C::m_Answer);
        BindHint(b, D.hint);
        if (D.komoji) b.setting("m_OnKomoji", &C::m_OnKomoji);
        b.messages("OnUpButton", 1, D.wheels, &C::DropDownText);
        b.messages("OnDownButton", 1, D.wheels, &C::DropUpText);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.wheels)); }

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
    const char* AnswerName() const override { return D.answer; }
};

KISSA_LOCK_KIND(UnitShikakeMoji3, LetterWheels, .wheels = 3, .input = {"shikakeMoji3Pass"})
KISSA_LOCK_KIND(UnitShikakeMoji4, LetterWheels, .wheels = 4, .input = {"shikakeMoji4Pass"})
KISSA_LOCK_KIND(UnitShikakeMoji5, LetterWheels, .wheels = 5, .input = {"shikakeMoji5Pass"},
                .answer = "m_Kaito", .hint = HintForm::List, .komoji = false)

}  // namespace kissa
