#include "rooms/shop/shikake_saikoro.h"

#include "core/state/const.h"

namespace kissa {

KISSA_REGISTER(ShikakeSaikoro)

namespace {
// The dice's positions are part of the game state from the start (the dump, the resets).
[[maybe_unused]] const bool kDiceDeclared = DeclareKind<ShikakeSaikoro>();
}  // namespace

ShikakeSaikoro::ShikakeSaikoro() : ShikakeDialLock(kDice, "m_SaikoroObj%d", true) {
    m_HintNo = DefaultHint(HintForm::List);
    m_Tag = kRoomTag;
    m_DialPass.assign(kDicePaths.begin(), kDicePaths.end());
    Type = DialAxis::y;
    m_KaitenKakudo.assign(kQuarterTurns.begin(), kQuarterTurns.end());
    // The memo is used up with the lock, always.
    m_OnDeleteItem = true;
    m_DeleteItemNo = Const::Item::MEMO_OPEN;
}

LockInput& ShikakeSaikoro::InputArray() {
    static LockInput& in = kInput.Declare(kDice);
    return in;
}

int ShikakeSaikoro::Face(size_t die, int position) {
    if (die >= kDice) return 0;
    const FaceTable& table = *kFaceTables[die];
    return table[TableIndex(position, table.size())];
}

bool ShikakeSaikoro::RuleHolds(std::span<const int> positions) {
    if (positions.size() < kDice) return false;
    auto face = [&](size_t die) { return Face(die, positions[die]); };
    return face(0) + face(1) == RED_TARGET && face(2) + face(3) == GREEN_TARGET && face(4) == ORANGE_TARGET &&
           face(5) + face(6) == BLUE_TARGET;
}

}  // namespace kissa
