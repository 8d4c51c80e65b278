/*
 * Turns a list of handles into a path that can be sampled by distance. The editing methods change
 * handlesPositions and then call Rebuild, which derives controlPositions and distances afresh;
 * writing to the public vectors directly leaves them out of step. GetPosition finds the chord a
 * distance falls on and hands the four control points around it to the subclass's Interpolate.
 */
#include "story/curve/MCurve.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Rivak {
namespace {

constexpr int fewestHandles = 3;

} // namespace

MCurve::MCurve(std::vector<Point> handles) : handlesPositions(std::move(handles))
{
    Rebuild();
}

int MCurve::ClampListPos(int pos, int count)
{
    if (pos < 0) return count - 1;
    return pos > count ? 1 : pos == count ? 0 : pos;
}

void MCurve::RemovePoint(int selectedIndex)
{
    if (HandlesCount() <= fewestHandles || selectedIndex < 0 || selectedIndex >= HandlesCount()) return;
    spdlog::info("Remove point: {}", selectedIndex);
    handlesPositions.erase(handlesPositions.begin() + selectedIndex);
    Rebuild();
}

void MCurve::AddPoint(int selectedIndex)
{
    // The last handle has no next one, so passing its index throws from at() before anything is
    // inserted.
    const Point middle = (GetHandlePosition(selectedIndex) + GetHandlePosition(selectedIndex + 1)) / 2.f;
    spdlog::info("Add point: {}", selectedIndex);
    handlesPositions.insert(handlesPositions.begin() + selectedIndex + 1, middle);
    Rebuild();
}

void MCurve::ChangePoint(int selectedIndex, Point position)
{
    handlesPositions.at(selectedIndex) = position;
    Rebuild();
}

void MCurve::AddPoint(Point position)
{
    handlesPositions.push_back(position);
    Rebuild();
}

void MCurve::Rebuild()
{
    if (handlesPositions.empty()) return;
    controlPositions = handlesPositions;
    controlPositions.insert(controlPositions.begin(), handlesPositions.front());
    controlPositions.push_back(handlesPositions.back());

    // Handles at x 0, 3 and 7 give the distances 0, 0, 3, 7, 7: the doubled ends add chords of
    // length zero.
    distances = {0};
    for (std::size_t i = 1; i < controlPositions.size(); ++i)
        distances.push_back(distances.back() + glm::distance(controlPositions[i - 1], controlPositions[i]));
}

MCurve::Point MCurve::GetPosition(float dist) const
{
    if (controlPositions.empty()) return Point(0);
    const float length = Length();
    // The full length is answered before the wrap, which would turn it into 0 and so jump to the
    // start.
    if (length == 0 || dist == length) return controlPositions.back();
    dist = std::clamp(dist - length * std::floor(dist / length), 0.f, length);

    // The doubled ends keep end - 2 and end + 1 inside the list. In the example in Rebuild, a dist
    // of 5 gives end 3 and t 0.5.
    const int end = int(std::ranges::upper_bound(distances, dist) - distances.begin());
    if (end == int(distances.size())) return controlPositions.back();
    const float t = (dist - distances[end - 1]) / (distances[end] - distances[end - 1]);
    const auto& points = controlPositions;
    return Interpolate(points[end - 2], points[end - 1], points[end], points[end + 1], t);
}

std::vector<MCurve::Point> MCurve::GetPositions(int count) const
{
    std::vector<Point> points;
    for (int i = 0; i < count - 1; ++i) points.push_back(GetPosition(Length() / float(count - 1) * float(i)));
    points.push_back(GetPosition(Length()));
    return points;
}

MCurve::Point CRCurve::Interpolate(Point p0, Point p1, Point p2, Point p3, float t) const
{
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

} // namespace Rivak
