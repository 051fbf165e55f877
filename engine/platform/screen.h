#pragma once
// The screen (window) size in pixels, portrait by default. The backend sets it.
#include <glm/glm.hpp>

namespace engine {

glm::ivec2 screenSize();
void setScreenSize(glm::ivec2 size);

}  // namespace engine
