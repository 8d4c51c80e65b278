/*
 * Projects a turned quad to a flat window rectangle, which hit testing and drawing share, so a
 * quad is touched exactly where it is drawn.
 */
#include "engine/world/Quad.h"

#include "engine/input/Screen.h"

namespace engine {

// Seen without perspective, a turn about y only narrows the quad; its upright edges give the angle.
std::optional<Placement> Quad::Place() const
{
    constexpr float edgeOn = 1e-3f;
    const Pose pose = GetNode().WorldPose();
    const Vec2 right = pose.rotation * Vec3(1, 0, 0);
    const Vec2 up = pose.rotation * Vec3(0, 1, 0);
    // A turn of 60 degrees about y gives 0.5, hence half the width; one of 180 degrees gives -1
    // and no placement. The cut-off also keeps `height` above zero for the division below.
    const float facing = right.x * up.y - right.y * up.x;
    if (facing < edgeOn) return std::nullopt;

    const float height = glm::length(up);
    const Vec2 scale =
        Vec2(facing / height, height) * Vec2(pose.scale) * Camera::PixelsPerUnit() / PointsPerUnit;
    return Placement{Camera::WorldToWindow(pose.position), size * PointsPerUnit, scale,
                     glm::degrees(std::atan2(-up.x, up.y))};
}

bool Quad::Covers(Vec2 windowPoint) const
{
    const std::optional<Placement> place = Place();
    return place && place->Covers(windowPoint);
}

void Quad::Draw(DrawList& list) const
{
    const std::optional<Placement> place = Place();
    if (!place) return;
    if (surface) list.push_back({*surface, *place, tint, Screen::Bounds()});
    if (sprite) list.push_back({Picture{sprite}, *place, tint, Screen::Bounds()});
}

} // namespace engine
