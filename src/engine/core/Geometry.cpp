/*
 * Intersects rectangles and converts between Euler angles and quaternions; both conversions must
 * keep the same order of axes.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::Intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + w, other.x + other.w);
    const float bottom = std::min(y + h, other.y + other.h);
    // Without an overlap the size is clamped to 0: spans 0 to 10 and 20 to 30 give left 20 and
    // width 0.
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, which makes the order z, x, y.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const auto wrapped = [](float radians) {
        constexpr float roundingNoise = 1e-3f;
        const float degrees = glm::degrees(radians);
        // Otherwise noise such as -0.0005 would come out as 359.9995.
        if (std::abs(degrees) < roundingNoise) return 0.f;
        return degrees < 0 ? degrees + 360 : degrees;
    };
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where `asin` gives NaN.
    return {wrapped(std::asin(std::clamp(-m[2][1], -1.f, 1.f))), wrapped(std::atan2(m[2][0], m[2][2])),
            wrapped(std::atan2(m[0][1], m[1][1]))};
}

} // namespace engine
