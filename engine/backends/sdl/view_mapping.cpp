/*
 * Places the logical screen in the drawable and takes window points back into it. windowToLogical
 * asks fitLetterbox for the box, so points are measured against the same rounded pixels.
 */
#include "engine/backends/sdl/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

PixelRect fitLetterbox(glm::ivec2 logical, glm::ivec2 drawable) {
    if (logical.x <= 0 || logical.y <= 0 || drawable.x <= 0 || drawable.y <= 0) return {};
    // The tighter axis sets the scale: 800x600 in 1000x600 gives min(1.25, 1) = 1, so an 800x600
    // box at x 100.
    double s = std::min(double(drawable.x) / logical.x, double(drawable.y) / logical.y);
    int w = std::max(1, int(std::lround(logical.x * s)));
    int h = std::max(1, int(std::lround(logical.y * s)));
    w = std::min(w, drawable.x);
    h = std::min(h, drawable.y);
    return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

glm::vec2 windowToLogical(glm::vec2 p, glm::ivec2 windowSize, glm::ivec2 drawable, glm::ivec2 logical) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return glm::vec2(-1.f);
    PixelRect box = fitLetterbox(logical, drawable);
    if (box.w <= 0 || box.h <= 0) return glm::vec2(-1.f);
    glm::vec2 density(float(drawable.x) / windowSize.x, float(drawable.y) / windowSize.y);
    // Drawable pixels, flipped so y grows upwards like the viewport.
    glm::vec2 d(p.x * density.x, float(drawable.y) - p.y * density.y);
    // Not clamped: with that box, a drawable x of 50 gives -50, a point on the left bar.
    return {(d.x - box.x) / box.w * logical.x, (d.y - box.y) / box.h * logical.y};
}

glm::ivec2 initialWindowSize(glm::ivec2 logical, glm::ivec2 usable, float fraction) {
    if (logical.x <= 0 || logical.y <= 0) return {64, 64};
    // Stays 1 when the usable area is unknown (0x0).
    double s = 1.0;
    if (usable.x > 0 && usable.y > 0)
        s = std::min({1.0, usable.x * double(fraction) / logical.x, usable.y * double(fraction) / logical.y});
    return {std::max(64, int(std::lround(logical.x * s))), std::max(64, int(std::lround(logical.y * s)))};
}

}  // namespace engine::sdl
