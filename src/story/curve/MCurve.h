#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace Rivak {

// A path through handles, measured along the straight chords between its control points. Entry k + 1 of
// `distances` belongs to handle k, because the first and the last handle are doubled.
class MCurve {
public:
    using Point = engine::Vec3;

    std::vector<Point> handlesPositions, controlPositions;
    std::vector<float> distances;

    explicit MCurve(std::vector<Point> handles);
    virtual ~MCurve() = default;

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    int HandlesCount() const { return int(handlesPositions.size()); }
    Point GetHandlePosition(int index) const { return handlesPositions.at(index); }
    static int ClampListPos(int pos, int count);

    // Keeps at least three handles.
    void RemovePoint(int selectedIndex);
    // Halfway to the next handle.
    void AddPoint(int selectedIndex);
    void ChangePoint(int selectedIndex, Point position);
    void AddPoint(Point position);

    // A distance beyond either end wraps round.
    Point GetPosition(float dist) const;
    // Evenly spaced, both ends included.
    std::vector<Point> GetPositions(int count) const;

private:
    // The point at `t` of the way from `p1` to `p2`, whose neighbours are `p0` and `p3`.
    virtual Point Interpolate(Point p0, Point p1, Point p2, Point p3, float t) const = 0;
    void Rebuild();
};

// The uniform Catmull-Rom spline through the handles: the road of a map.
class CRCurve : public MCurve {
public:
    using MCurve::MCurve;

private:
    Point Interpolate(Point p0, Point p1, Point p2, Point p3, float t) const override;
};

// Straight lines through the handles.
class MultiLine : public MCurve {
public:
    using MCurve::MCurve;

private:
    Point Interpolate(Point, Point p1, Point p2, Point, float t) const override { return p1 + (p2 - p1) * t; }
};

} // namespace Rivak
