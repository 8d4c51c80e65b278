#pragma once

#include "engine/core/Current.h"
#include "engine/core/Geometry.h"

namespace engine {

// The window as the game sees it, in pixels.
class Screen : public Current<Screen> {
public:
    struct Shape {
        int width = 450, height = 800;
        int safeTop = 0, safeBottom = 0; // what a notch or a system bar covers

        bool operator==(const Shape&) const = default;
    };

    explicit Screen(Shape shape) : shape(shape) {}

    static const Shape& GetShape() { return Get().shape; }
    static void SetShape(Shape shape) { Get().shape = shape; }

    static int Width() { return GetShape().width; }
    static int Height() { return GetShape().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static Rect Bounds() { return {0, 0, float(Width()), float(Height())}; }

    // Between window pixels from the top left and a canvas's world, which counts from the bottom left.
    static Vec2 FlipY(Vec2 point) { return {point.x, float(Height()) - point.y}; }

private:
    Shape shape;
};

} // namespace engine
