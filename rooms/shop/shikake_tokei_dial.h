#pragma once
// The clock-dial lock: four rotary dials of the room, found below the object tagged m_Tag by
// m_Dial1Pass to m_Dial4Pass, each turned one eighth of a turn (-45 degrees about the axis Type;
// 1/8 s, move lock held, one dial at a time) by its button. OK opens when the four positions are
// one of the two combinations below, which the four clue clocks give (the kitchen desk's dials,
// framed circle, square, triangle and star: 3 o'clock, 10:30, 6 o'clock and 7:30, positions
// counted clockwise from 12). Dial 2 has a plain bar for a knob, so 10:30 and 4:30 look the same
// on it and both are taken.
//
// The positions are "shikakeDial4Pass", the input of UnitShikakeDial4 too: a four-dial widget on
// the same dials turns them through the same eight steps and each lock checks what the other left.
// They outlive the screen; a room rebuild resets them and the dials are turned back with them.
// A position outside the eight reads as position 0, as its angle does. A wrong OK only plays the
// lock sound. No follow-up message, no item used up.
#include <array>
#include <span>

#include "engine/scene/class_info.h"
#include "puzzles/dial.h"

namespace kissa {

class ShikakeTokeiDial : public ShikakeDialLock {
    KISSA_COMPONENT(ShikakeTokeiDial, ShikakeDialLock)
public:
    static constexpr size_t kDials = 4;
    using Combination = std::array<int, kDials>;
    static constexpr Combination CONST_KAITO1{2, 7, 4, 5};
    static constexpr Combination CONST_KAITO2{2, 3, 4, 5};

    ShikakeTokeiDial() : ShikakeDialLock(kDials, "m_Dial%dPass", true) {
        m_HintNo = DefaultHint(HintForm::List);
    }

    static void bind(engine::Binder<ShikakeTokeiDial>& b) {
        using C = ShikakeTokeiDial;
        b.setting("m_Tag", &C::m_Tag);
        b.settings("m_Dial%dPass", 1, int(kDials), &C::m_DialPass);
        b.setting("Type", &C::Type);
        BindHint(b, HintForm::List);
        b.messages("OnButton", 1, int(kDials), &C::ButtonProc);
    }
    static LockInput& InputArray() { return UnitShikakeDial4::InputArray(); }

    // Whether the positions (read as the eight-step table reads them) are either combination.
    static bool Accepts(std::span<const int> positions);
    bool CheckAngo() const override { return Accepts(Input()); }

protected:
    LockInput& Inputs() const override { return InputArray(); }
    const char* AnswerName() const override { return "the dial combinations"; }
};

}  // namespace kissa
