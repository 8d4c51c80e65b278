/*
 * Converts between world units, screen fractions and window pixels without perspective, and walks
 * the world's drawables back to front, either to draw them or to find the quad under a point.
 */
#include "engine/world/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Quad.h"

#include <algorithm>

namespace engine::Camera {
namespace {

template <class T>
std::vector<Ref<T>> BackToFront()
{
    std::vector<Ref<T>> drawables = Scenes::FindComponents<T>();
    std::ranges::stable_sort(drawables, {}, [](const Ref<T>& drawable) { return drawable->depth; });
    return drawables;
}

} // namespace

float PixelsPerUnit()
{
    // The height spans 2 * 5 = 10 units, so a screen 1000 pixels high has 100 pixels a unit.
    return float(Screen::Height()) / (2 * HalfHeight);
}

Vec3 ViewportToWorld(Vec3 point)
{
    return {(Vec2(point) - 0.5f) * Screen::Size() / PixelsPerUnit(), point.z - Distance};
}

Vec2 WorldToWindow(Vec3 point)
{
    return Screen::FlipY(Screen::Size() / 2.f + Vec2(point) * PixelsPerUnit());
}

Vec3 WindowToWorld(Vec2 point)
{
    return {(Screen::FlipY(point) - Screen::Size() / 2.f) / PixelsPerUnit(), 0};
}

Ref<Quad> Raycast(Vec2 windowPoint)
{
    Ref<Quad> topmost;
    // Later quads lie further in front, so the last hit wins.
    for (const Ref<Quad>& quad : BackToFront<Quad>())
        if (quad->touchable && quad->Covers(windowPoint)) topmost = quad;
    return topmost;
}

void Draw(DrawList& list)
{
    for (const Ref<Drawable>& drawable : BackToFront<Drawable>())
        if (drawable->visible) drawable->Draw(list);
}

} // namespace engine::Camera
