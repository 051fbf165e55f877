/*
 * Registers the two arrow-button locks, whose code is inline in the header.
 */
#include "puzzles/button_oshi_direction.h"

namespace kissa {

KISSA_REGISTER(UnitShikakeButtonOshiLR)
KISSA_REGISTER(UnitShikakeButtonOshiLRUD)

}  // namespace kissa
