/*
 * Maps tween progress to eased progress with a closed formula per curve. easeValue settles both
 * ends before its switch, so the formulas only see t strictly between 0 and 1; power and bounce
 * curves go through the helpers above it, the others are computed in place. Nothing here keeps
 * state.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of the Back curves (about 10 %)
// About 2.595: each half of InOutBack is drawn at half height, so it needs a stronger pull for a
// like overshoot.
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    // Four falling arcs, each lower than the last.
    constexpr float n = 7.5625f;
    // n is d squared, so the arcs join at height 1: at t = 1 / d the first gives n / (d * d) = 1,
    // and the second, 0.5 / d from its middle, gives 0.25 + 0.75 = 1.
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inPow(float t, int n) {
    return std::pow(t, float(n));
}
float outPow(float t, int n) {
    return 1.f - std::pow(1.f - t, float(n));
}
float inOutPow(float t, int n) {
    // Both halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.f, float(n - 1)) * std::pow(t, float(n))
                    : 1.f - std::pow(-2.f * t + 2.f, float(n)) / 2.f;
}

}  // namespace

float easeValue(Ease e, float t) {
    if (!(t > 0.f)) return 0.f;  // NaN lands at the start too
    // The ends are returned directly because some formulas miss them: InExpo would give 2^-10,
    // about 0.001, at 0.
    if (t >= 1.f) return 1.f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return inPow(t, 2);
        case Ease::OutQuad:
            return outPow(t, 2);
        case Ease::InOutQuad:
            return inOutPow(t, 2);
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOutPow(t, 3);
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOutPow(t, 4);
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        case Ease::InBack:
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            // u runs from -1 to 0. At t = 0.5 this gives 1 - 0.338 + 0.425, about 1.09, so the
            // curve passes 1 and comes back.
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float c = kBackInOut;
            if (t < 0.5f) return (4.f * t * t * ((c + 1.f) * 2.f * t - c)) / 2.f;
            float u = 2.f * t - 2.f;
            return (u * u * ((c + 1.f) * u + c) + 2.f) / 2.f;
        }
        case Ease::InElastic: {
            constexpr float c = 2.f * kPi / 3.f;
            // The offset 10.75 puts the sine at -1 when t nears 1, so the product arrives at 1.
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.f * kPi / 3.f;
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * c) + 1.f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.f * kPi / 4.5f;
            // At t = 0.5 the angle is -1.125 * c = -pi / 2, so s is -1 and both branches give 0.5.
            float s = std::sin((20.f * t - 11.125f) * c);
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f
                            : (std::pow(2.f, -20.f * t + 10.f) * s) / 2.f + 1.f;
        }
        case Ease::InBounce:
            // The out curve turned about its centre, which puts the small bounces at the start.
            return 1.f - outBounce(1.f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - outBounce(1.f - 2.f * t)) / 2.f : (1.f + outBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
