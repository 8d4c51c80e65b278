#pragma once

namespace Rivak {

// The easing curves: after the linear one, ten families of three.
// clang-format off
enum class EaseAnim {
    EaseLinear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce, EaseOutBounce, EaseInOutBounce
};
// clang-format on

// How much of `change` is done after `time` of `duration`. A value that names no curve is linear.
float Ease(EaseAnim ease, float time, float change, float duration);

} // namespace Rivak
