#pragma once
// Where the logical screen sits in the window. The logical size (the --screen size the
// aspect classes see) is fitted, keeping its aspect, into the middle of the window's
// drawable with bars around it, and the frame is drawn at that fitted size.
#include <glm/glm.hpp>

namespace engine::sdl {

// A rectangle in drawable pixels, origin bottom-left (as GL viewports are).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the logical aspect that fits the drawable, centred.
PixelRect fitLetterbox(glm::ivec2 logical, glm::ivec2 drawable);

// A window point (window coordinates, origin top-left, as mouse events give them)
// in logical screen pixels (origin bottom-left, y up, as the UI takes them).
// The drawable may be larger than the window on high-density displays.
glm::vec2 windowToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawable,
                          glm::ivec2 logical);

// The first window size: the logical size scaled down (never up) to fit `fraction` of the
// usable display area, keeping the aspect; at least 64 pixels a side.
glm::ivec2 initialWindowSize(glm::ivec2 logical, glm::ivec2 usable, float fraction = 0.9f);

}  // namespace engine::sdl
