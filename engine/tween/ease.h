#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out. Every curve
// gives exactly 0 at 0 and exactly 1 at 1, so a tween always lands on its end value.
namespace engine {

// The default easing of every tween that sets none is OutQuad (kDefaultEase).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]. Back and Elastic overshoot in between.
float easeValue(Ease e, float t);

}  // namespace engine
