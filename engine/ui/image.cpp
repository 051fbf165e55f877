#include "engine/ui/image.h"

namespace engine {
KISSA_REGISTER(Image)
}  // namespace engine
