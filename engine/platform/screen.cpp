#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

namespace {
glm::ivec2 g_size{1080, 1920};
}

glm::ivec2 screenSize() {
    return g_size;
}

void setScreenSize(glm::ivec2 size) {
    // A minimised window reports 0; every aspect ratio divides by the height.
    g_size = glm::ivec2(std::max(size.x, 1), std::max(size.y, 1));
}

}  // namespace engine
