#pragma once
// A picture in memory: rows top to bottom, 4 bytes (R, G, B, A) per pixel.
#include <cstdint>
#include <vector>

namespace engine {

struct ImageRGBA {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height) * 4;
    }
};

}  // namespace engine
