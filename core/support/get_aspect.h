#pragma once
// Sorts the device screen into the aspect classes that layouts and camera fields of view use.
// Orientation does not matter: the ratio is the long side over the short side.
#include <glm/glm.hpp>

namespace kissa {

class GetAspect {
public:
    // The current screen's size.
    GetAspect();
    // A given size, for tests and tools.
    explicit GetAspect(glm::ivec2 size) : size_(size) {}

    // 0 when either side is 0 or less.
    float KeisanAspectHi() const;

    bool CheckAspect34() const;     // 1.3 < ratio < 1.35
    bool CheckAspect4159() const;   // 1.43 < ratio < 1.44
    bool CheckAspect919() const;    // 2.16 < ratio < 2.17
    bool CheckAspect12() const;     // ratio exactly 2
    bool CheckSmallScreen() const;  // both sides under 1000 pixels

private:
    glm::ivec2 size_;
};

}  // namespace kissa
