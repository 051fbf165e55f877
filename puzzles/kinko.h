#pragma once
// The safe dial: one room dial turned a mark at a time by a right and a left button (the
// turn of the turning dials: 1/8 s, move lock held). The answer is a sequence of stops,
// "R" or "L" followed by a mark's label. A stop is recorded when the dial reaches the
// expected mark turning the expected way; after a stop the player must reverse, and turning
// on past it loses every stop so far. The lamps show the recorded stops when a turn ends;
// every step logs "ango = " and the slots (at most six). Each visit starts at position 0
// with an empty entry; a wrong OK plays the lock sound and empties it.
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "puzzles/frame/dial_turn.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class UnitShikakeKinkoDial : public ShikakeCheckFrame {
    KISSA_COMPONENT(UnitShikakeKinkoDial, ShikakeCheckFrame)
public:
    using DialAngle = DialAxis;
    static inline const std::string kEmptySlot = "0";
    static inline const std::string kClear = "CLEAR";
    static constexpr size_t kLoggedSlots = 6;
    static constexpr float kLampOnScale = LampRow::kOnScale;
    static constexpr float kLampOffScale = LampRow::kOffScale;

    std::string m_tagName;
    std::string m_DialPass;
    // A placeholder; the template gives the answer that matches the dial's printed marks.
    std::vector<std::string> m_Answer{"R3", "L6", "R2", "L8"};
    std::vector<std::string> m_Memori{"1", "2", "3", "4", "5", "6", "7", "8"};
    DialAxis Type = DialAxis::x;
    std::vector<float> m_KaitenKakudo{0.f, -45.f, -90.f, -135.f, -180.f, -225.f, -270.f, -315.f};
    engine::Color32 m_GuideColorOn{0, 0, 0, 0};
    engine::Color32 m_GuideColorOff{0, 0, 0, 0};

    static void bind(engine::Binder<UnitShikakeKinkoDial>& b) {
        using C = UnitShikakeKinkoDial;
        b.setting("m_tagName", &C::m_tagName);
        b.setting("m_DialPass", &C::m_DialPass);
        b.setting("m_Kaito", &C::m_Answer);
        b.setting("m_Memori", &C::m_Memori);
        b.setting("Type", &C::Type);
        b.setting("m_KaitenKakudo", &C::m_KaitenKakudo);
        BindHint(b, HintForm::ListOfEvent0);
        b.setting("m_GuideColorOn", &C::m_GuideColorOn);
        b.setting("m_GuideColorOff", &C::m_GuideColorOff);
        BindSendMessage(b);
        b.message("OnRightButton", &C::OnRightButton);
        b.message("OnLeftButton", &C::OnLeftButton);
    }

    void OnRightButton() { ButtonProc("R"); }
    void OnLeftButton() { ButtonProc("L"); }
    // One step: "R" turns to the next mark, any other letter to the previous one.
    void ButtonProc(const std::string& dir);
    // Every slot empty, the lamps unlit at once; the dial stays where it is.
    void ClearAngo();
    // The lamps from the slots: lit while a slot holds a stop.
    void SetGuide();
    bool CheckKaito() const;

    bool Busy() const { return m_Turn.Running(); }
    int DialNumber() const { return m_DialNumber; }
    const std::vector<std::string>& AngoTBL() const { return m_AngoTBL; }
    // Lands a running turn on its end mark, lights the lamps and releases the move lock.
    void FinishTurn();

protected:
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    void update() override;
    void onDisable() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

private:
    // Marks the dial can stand at: one per label and angle (the shorter list when they differ).
    int PositionCount() const;
    void WeighStop(const std::string& dir, const std::string& stop);
    void LogAngo() const;

    engine::ObjectHandle m_DialObj;
    int m_DialNumber = 0;
    std::vector<std::string> m_AngoTBL;
    size_t m_AngoIndex = 0;
    size_t m_SetAngoIndex = 0;
    std::string m_BeforeChar = kClear;
    DialTurn m_Turn;
    LampRow m_CheckImage;
};

}  // namespace kissa
