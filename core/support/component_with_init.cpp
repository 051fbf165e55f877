/*
 * Registers ComponentWithInit through the macro, in one source file.
 */
#include "core/support/component_with_init.h"

namespace kissa {

KISSA_REGISTER(ComponentWithInit)

}  // namespace kissa
