/*
 * Reduces the size taken at construction to one ratio and tests it against bands that do not
 * overlap, so at most one aspect check holds and many screens match none.
 */
#include "core/support/get_aspect.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace kissa {

GetAspect::GetAspect() : size_(engine::screenSize()) {}

float GetAspect::KeisanAspectHi() const {
    // Keeps the division from a zero side; the 0 returned falls outside every band.
    if (size_.x <= 0 || size_.y <= 0) return 0.0f;
    const float longer = float(std::max(size_.x, size_.y));
    const float shorter = float(std::min(size_.x, size_.y));
    return longer / shorter;
}

bool GetAspect::CheckAspect34() const {
    const float r = KeisanAspectHi();
    return r > 1.3f && r < 1.35f;
}

bool GetAspect::CheckAspect4159() const {
    const float r = KeisanAspectHi();
    return r > 1.43f && r < 1.44f;
}

bool GetAspect::CheckAspect919() const {
    const float r = KeisanAspectHi();
    return r > 2.16f && r < 2.17f;
}

bool GetAspect::CheckAspect12() const {
    // 2160 / 1080 is exactly 2 and passes; 2162 / 1080 does not.
    return KeisanAspectHi() == 2.0f;
}

bool GetAspect::CheckSmallScreen() const {
    return size_.x < 1000 && size_.y < 1000;
}

}  // namespace kissa
