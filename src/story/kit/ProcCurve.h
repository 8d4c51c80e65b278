#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstring>
#include <span>
#include <vector>

// Generators of points along simple shapes. Angles are degrees.
namespace Rivak::ProcCurve {

using engine::Vec2;
using engine::Vec3;

// From `start` to `end`, the inner points pushed sideways by `h`.
std::vector<Vec3> SimpleCurve2D(Vec3 start, Vec3 end, int pointsCount, float h);
// A parabola whose middle rises by `h`.
std::vector<Vec2> ArcCurve2D(Vec2 start, Vec2 end, int sidePointsNumber, float h);
std::vector<Vec3> CirclePointsAroundZ(Vec3 startPoint, Vec3 center, float degAngle, int pointsCount);
// The centre twice for a point inside the circle.
std::array<Vec3, 2> GetTangenteToCircleFromOuterPoint(Vec3 center, float circleRadius, Vec3 outerPoint);
Vec2 Perpendicular(Vec2 v, bool left);
std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, float startAngle, float endAngle,
                            int pointsCount);
std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, Vec2 startDirection, Vec2 endDirection,
                            int pointsCount);

template <class Plain>
std::vector<std::byte> ToByteArray(const std::vector<Plain>& values)
{
    const auto bytes = std::as_bytes(std::span(values));
    return {bytes.begin(), bytes.end()};
}

template <class Plain>
std::vector<Plain> FromByteArray(const std::vector<std::byte>& bytes)
{
    std::vector<Plain> values(bytes.size() / sizeof(Plain));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(Plain));
    return values;
}

} // namespace Rivak::ProcCurve
