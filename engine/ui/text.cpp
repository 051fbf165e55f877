#include "engine/ui/text.h"

#include "engine/scene/object.h"

namespace engine {
KISSA_REGISTER(Text)
}  // namespace engine
