#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Quad;

// The world's one camera: orthographic, looking along z at the origin, `HalfHeight` units to the upper edge.
// The world lies above the canvases of a negative sort order and below the others.
namespace Camera {

constexpr float HalfHeight = 5;
constexpr float Distance = 10;

float PixelsPerUnit();

// x and y run from 0 to 1 across the screen from the bottom left; z is the distance from the camera.
Vec3 ViewportToWorld(Vec3 point);

// Window pixels count from the top left.
Vec2 WorldToWindow(Vec3 point);
Vec3 WindowToWorld(Vec2 point);

// The topmost touchable quad that faces the viewer under a window point.
Ref<Quad> Raycast(Vec2 windowPoint);

// Appends everything in the world, by depth; equal depths keep the order of the tree.
void Draw(DrawList& list);

} // namespace Camera

// Base of what the camera draws.
class Drawable : public Component {
public:
    int depth = 0; // the higher, the further in front
    bool visible = true;

    virtual void Draw(DrawList& list) const = 0;
};

} // namespace engine
