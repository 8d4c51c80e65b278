#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// An upright rectangle. In window pixels and in pictures, y grows downward from the top left.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    Vec2 Size() const { return {w, h}; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// The rotation that turns about z, then x, then y, each by degrees.
Quat FromEuler(Vec3 degrees);

// The angles that `FromEuler` takes, each in [0, 360).
Vec3 ToEuler(Quat rotation);

} // namespace engine
