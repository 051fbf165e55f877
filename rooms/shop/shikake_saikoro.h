#pragma once
// The dice lock of the snowman on the shop's candy shelf: seven dice (two red, two green, one
// orange, two blue) below the object tagged "ShopController", each turned a quarter turn about
// its own vertical axis by its button (0, 90, 180, 270 degrees; 1/8 s, move lock held, one die
// at a time). A die at position p shows the face its face table gives for p. OK opens when the
// red pair adds up to 10, the green pair to 9, the orange die shows 5 and the blue pair adds up
// to 10: the numbers on the dice memo (MEMO_OPEN), which the lock uses up when it opens.
//
// The positions live in the game state ("shikakeSaikoro", 7 entries), so the dice stand as they
// were left when the player comes back; a room rebuild resets the positions, and the dice are
// turned back with them (the dial frame's input mirror), so what the player reads is what is
// checked. A position outside the table (none is written but by this lock) reads as position 0,
// as its angle does. A wrong OK only plays the lock sound; the dice stay.
//
// Settings: the frame's event, move-on and hint gate (an event list) only; the paths, the
// tables and the targets are the game's, in code.
#include <array>
#include <span>

#include "engine/scene/class_info.h"
#include "puzzles/dial.h"
#include "puzzles/frame/lock_kind.h"

namespace kissa {

class ShikakeSaikoro : public ShikakeDialLock {
    KISSA_COMPONENT(ShikakeSaikoro, ShikakeDialLock)
public:
    static constexpr size_t kDice = 7;
    static constexpr InputSlot kInput{"shikakeSaikoro"};
    static constexpr const char* kRoomTag = "ShopController";
    static constexpr std::array<const char*, kDice> kDicePaths{
        "shop_saikoro_yukidaruma/shop_saikoro_red1",   "shop_saikoro_yukidaruma/shop_saikoro_red2",
        "shop_saikoro_yukidaruma/shop_saikoro_green1", "shop_saikoro_yukidaruma/shop_saikoro_green2",
        "shop_saikoro_yukidaruma/shop_saikoro_orange", "shop_saikoro_yukidaruma/shop_saikoro_blue1",
        "shop_saikoro_yukidaruma/shop_saikoro_blue2"};
    static constexpr std::array<float, 4> kQuarterTurns{0.f, 90.f, 180.f, 270.f};

    // Face shown at positions 0 to 3, as the dice models are made: a, b, 7 - a, 7 - b round the
    // vertical axis, as on a real die.
    using FaceTable = std::array<int, kQuarterTurns.size()>;
    static constexpr FaceTable m_RedSaikoroValue1{1, 3, 6, 4};
    static constexpr FaceTable m_RedSaikoroValue2{2, 4, 5, 3};
    static constexpr FaceTable m_GreenSaikoroValue1{5, 1, 2, 6};
    static constexpr FaceTable m_GreenSaikoroValue2{3, 6, 4, 1};
    static constexpr FaceTable m_OrangeSaikoroValue = m_RedSaikoroValue2;
    static constexpr FaceTable m_BlueSaikoroValue1 = m_RedSaikoroValue2;
    static constexpr FaceTable m_BlueSaikoroValue2{6, 2, 1, 5};
    // In die (button) order.
    static constexpr std::array<const FaceTable*, kDice> kFaceTables{
        &m_RedSaikoroValue1,   &m_RedSaikoroValue2,  &m_GreenSaikoroValue1, &m_GreenSaikoroValue2,
        &m_OrangeSaikoroValue, &m_BlueSaikoroValue1, &m_BlueSaikoroValue2};

    static constexpr int RED_TARGET = 10;    // dice 0 + 1
    static constexpr int GREEN_TARGET = 9;   // dice 2 + 3
    static constexpr int ORANGE_TARGET = 5;  // die 4
    static constexpr int BLUE_TARGET = 10;   // dice 5 + 6

    ShikakeSaikoro();

    static void bind(engine::Binder<ShikakeSaikoro>& b) {
        BindHint(b, HintForm::List);
        b.messages("OnButton", 1, int(kDice), &ShikakeSaikoro::ButtonProc);
    }
    static LockInput& InputArray();

    // The face die `die` shows at `position` (read as its turn does).
    static int Face(size_t die, int position);
    // The rule over the faces the positions show; false for fewer positions than dice.
    static bool RuleHolds(std::span<const int> positions);
    bool CheckAngo() const override { return RuleHolds(Input()); }

protected:
    LockInput& Inputs() const override { return InputArray(); }
    const char* AnswerName() const override { return "the dice rule"; }
};

}  // namespace kissa
