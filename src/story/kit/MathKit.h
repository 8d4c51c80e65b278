#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <concepts>

// Interpolation and angles. Every `Lerp` clamps `t` to 0..1, and the whole ones round halves to even.
namespace Rivak::MathKit {

inline double Lerp(double a, double b, float t)
{
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

template <std::integral Whole>
Whole Lerp(Whole a, Whole b, float t)
{
    return a + Whole(std::nearbyint(Lerp(0.0, double(b) - double(a), t)));
}

// Degrees anticlockwise from the positive x axis, 0 to 360.
inline float GetFullAngleOX(engine::Vec2 v)
{
    const float length = glm::length(v);
    if (length < 1e-15f) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(v.x / length, -1.f, 1.f)));
    return v.y < 0 ? 360 - angle : angle;
}

} // namespace Rivak::MathKit
