/*
 * Builds lists of points for bent lines, parabolas, circles and tangents, each from its arguments
 * alone. The circle functions work in degrees, take the angle of a direction from GetFullAngleOX
 * and turn an angle back into a point with OnCircle, which gives it the centre's z. ArcPoints with
 * directions reduces to ArcPoints with angles.
 */
#include "story/kit/ProcCurve.h"

#include "story/kit/MathKit.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Rivak::ProcCurve {
namespace {

using MathKit::GetFullAngleOX;

Vec3 OnCircle(Vec3 center, float radius, float degrees)
{
    return center + radius * Vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
}

} // namespace

std::vector<Vec3> SimpleCurve2D(Vec3 start, Vec3 end, int pointsCount, float h)
{
    const Vec3 span = end - start;
    // Perpendicular to the span with a positive y, so a positive h pushes towards greater y
    // whichever way the span runs. A vertical span gets no push.
    const Vec3 push = span.x == 0 ? Vec3(0) : h * glm::normalize(Vec3(-span.y / span.x, 1, 0));
    std::vector<Vec3> points{start};
    for (int i = 1; i < pointsCount - 1; ++i)
        points.push_back(start + span * (float(i) / float(pointsCount - 1)) + push);
    points.push_back(end);
    return points;
}

std::vector<Vec2> ArcCurve2D(Vec2 start, Vec2 end, int sidePointsNumber, float h)
{
    const int side = std::max(1, sidePointsNumber);
    const Vec2 half = (end - start) / 2.f;
    const Vec2 normal = start == end ? Vec2(0) : glm::normalize(Perpendicular(half, false));
    std::vector<Vec2> points;
    for (int i = -side; i <= side; ++i) {
        // Runs from -1 to 1, so the push is 0 at both ends and h in the middle; at side 2 it is 0,
        // 0.75h, h, 0.75h, 0.
        const float away = float(i) / float(side);
        points.push_back(start + half * (1 + away) + normal * h * (1 - away * away));
    }
    return points;
}

std::vector<Vec3> CirclePointsAroundZ(Vec3 startPoint, Vec3 center, float degAngle, int pointsCount)
{
    const float radius = glm::distance(center, startPoint);
    const float startAngle = GetFullAngleOX(startPoint - center);
    std::vector<Vec3> points{startPoint};
    // The end angle itself is left out, so a full turn of 360 with 4 points gives 0, 90, 180 and
    // 270 degrees from the start and no duplicate.
    for (int i = 1; i < pointsCount; ++i)
        points.push_back(OnCircle(center, radius, startAngle + float(i) * degAngle / float(pointsCount)));
    return points;
}

std::array<Vec3, 2> GetTangenteToCircleFromOuterPoint(Vec3 center, float circleRadius, Vec3 outerPoint)
{
    const Vec2 outward = outerPoint - center;
    if (glm::length(outward) < circleRadius) {
        spdlog::info("No tangents, point inside circle");
        return {center, center};
    }
    const float towards = GetFullAngleOX(outward);
    // With radius 1 and the point 2 away, the tangents touch 60 degrees to either side. The check
    // above keeps the argument of acos from exceeding 1.
    const float spread = glm::degrees(std::acos(circleRadius / glm::length(outward)));
    return {OnCircle(center, circleRadius, towards + spread),
            OnCircle(center, circleRadius, towards - spread)};
}

Vec2 Perpendicular(Vec2 v, bool left)
{
    return left ? Vec2(-v.y, v.x) : Vec2(v.y, -v.x);
}

std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, float startAngle, float endAngle,
                            int pointsCount)
{
    std::vector<Vec3> points{OnCircle(center, circleRadius, startAngle)};
    // Both ends are included: 0 to 90 with 4 points gives 0, 30, 60 and 90. A count of 1 skips the
    // loop and with it a division by zero.
    for (int i = 1; i < pointsCount; ++i)
        points.push_back(OnCircle(center, circleRadius,
                                  std::lerp(startAngle, endAngle, float(i) / float(pointsCount - 1))));
    return points;
}

std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, Vec2 startDirection, Vec2 endDirection,
                            int pointsCount)
{
    constexpr float sameDirection = 1e-5f;
    const float startAngle = GetFullAngleOX(startDirection), endAngle = GetFullAngleOX(endDirection);
    spdlog::debug("startAngle {} endAngle {}", startAngle, endAngle);
    const bool isOnePoint = glm::distance(startDirection, endDirection) < sameDirection;
    return ArcPoints(center, circleRadius, startAngle, endAngle, isOnePoint ? 1 : pointsCount);
}

} // namespace Rivak::ProcCurve
