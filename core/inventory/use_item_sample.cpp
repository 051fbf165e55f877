/*
 * Registers a component that holds no data and handles no messages.
 */
#include "core/inventory/use_item_sample.h"

namespace kissa {

KISSA_REGISTER(UseItemSample)

}  // namespace kissa
