#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/TextBlock.h"

#include <variant>
#include <vector>

namespace engine {

// Where a rectangle lies in the window.
struct Placement {
    Vec2 center{};    // window pixels, from the top left
    Vec2 size{};      // points, before scaling
    Vec2 scale{1, 1}; // pixels a point; a negative one mirrors
    float angle = 0;  // degrees, counter-clockwise on screen, about the centre

    // The upright rectangle around it.
    Rect Bounds() const
    {
        const Vec2 side = glm::abs(size * scale);
        const float cos = glm::abs(glm::cos(glm::radians(angle)));
        const float sin = glm::abs(glm::sin(glm::radians(angle)));
        const Vec2 extent{side.x * cos + side.y * sin, side.x * sin + side.y * cos};
        return {center.x - extent.x / 2, center.y - extent.y / 2, extent.x, extent.y};
    }

    bool Covers(Vec2 point) const
    {
        const Vec2 away = point - center;
        const float cos = glm::cos(glm::radians(angle));
        const float sin = glm::sin(glm::radians(angle));
        const Vec2 unturned{away.x * cos - away.y * sin, away.x * sin + away.y * cos};
        return glm::all(glm::lessThan(glm::abs(unturned), glm::abs(size * scale) / 2.f));
    }

    bool operator==(const Placement&) const = default;
};

// A sprite stretched over the placement.
struct Picture {
    Sprite sprite;
    float cornerRadius = 0; // points; at most half the shorter side
    float sweep = 1;        // the fraction shown, as a sector running clockwise from twelve o'clock

    bool operator==(const Picture&) const = default;
};

// A block of text; the placement has the block's size.
struct Writing {
    std::shared_ptr<const TextBlock> block;
    Color color; // of the glyphs that have none of their own

    bool operator==(const Writing&) const = default;
};

struct DrawCommand {
    std::variant<Surface, Picture, Writing> what;
    Placement placement;
    Color tint = Color::White(); // multiplies everything drawn
    Rect clip;                   // window pixels

    bool operator==(const DrawCommand&) const = default;
};

// A frame, back to front. Two equal lists give the same pixels, which is how the loop knows that
// nothing changed.
using DrawList = std::vector<DrawCommand>;

} // namespace engine
