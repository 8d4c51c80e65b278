/*
 * Maps elapsed time to progress along an easing curve. Ease divides time by duration, Fraction
 * picks the family and variant from the enum's order, and the In functions supply the basic
 * shapes, from 0 at x = 0 to 1 at x = 1. Nothing clamps x, so time has to stay between 0 and
 * duration.
 */
#include "story/kit/EaseAnim.h"

#include "story/kit/SimpleTween.h"

#include <cmath>

namespace Rivak {
namespace {

using Curve = float (*)(float);

template <int exponent>
float InPower(float x)
{
    return std::pow(x, float(exponent));
}

float InSine(float x)
{
    return 1 - std::cos(x * SimpleTween::PId2);
}

float InExpo(float x)
{
    // The formula alone would start at 2^-10, about 0.001, instead of 0.
    return x == 0 ? 0 : std::exp2(10 * (x - 1));
}

float InCirc(float x)
{
    return 1 - std::sqrt(1 - x * x);
}

float Back(float x, float overshoot)
{
    return x * x * ((overshoot + 1) * x - overshoot);
}

float InBack(float x)
{
    return Back(x, 1.70158f);
}

// Dips to about -0.2 where InBack reaches -0.1; Fraction halves it for the in-out curve, which
// then dips as far as the plain one.
float InWideBack(float x)
{
    return Back(x, 2.5949095f);
}

float InBounce(float x)
{
    const float at = 2.75f * (1 - x);
    const auto arc = [at](float middle, float low) { return 1 - ((at - middle) * (at - middle) + low); };
    if (at < 1) return arc(0, 0);
    if (at < 2) return arc(1.5f, 0.75f);
    return at < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float InElastic(float x)
{
    return x == 0 ? 0 : (0.04f - 0.04f / x) * std::sin(25 * x) + 1;
}

float OutElastic(float x)
{
    return x == 1 ? 0 : 0.04f * x / (x - 1) * std::sin(25 * (x - 1));
}

float InOutElastic(float x)
{
    const float y = x - 0.5f;
    if (y == 0) return 0;
    return y < 0 ? (0.02f + 0.01f / y) * std::sin(50 * y) : (0.02f - 0.01f / y) * std::sin(50 * y) + 1;
}

// A family's "out" curve is its "in" curve turned half round, and its "in-out" curve is one after the other.
float Fraction(EaseAnim ease, float x)
{
    using enum EaseAnim;
    if (ease <= EaseLinear || ease > EaseInOutBounce) return x;
    if (ease == EaseOutElastic) return OutElastic(x);
    if (ease == EaseInOutElastic) return InOutElastic(x);

    constexpr Curve families[]{InSine, InPower<2>, InPower<3>, InPower<4>, InPower<5>,
                               InExpo, InCirc,     InBack,     InElastic,  InBounce};
    // EaseInOutQuad is 6, so its index is 5: family 1, the square, and variant 2, in-out. At x =
    // 0.75 that gives 1 - 0.25 / 2 = 0.875.
    const int index = int(ease) - int(EaseInSine);
    const Curve in = ease == EaseInOutBack ? InWideBack : families[index / 3];
    if (index % 3 == 0) return in(x);
    if (index % 3 == 1) return 1 - in(1 - x);
    return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

} // namespace

float Ease(EaseAnim ease, float time, float change, float duration)
{
    return duration == 0 ? 1 : change * Fraction(ease, time / duration);
}

} // namespace Rivak
