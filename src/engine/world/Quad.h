#pragma once

#include "engine/world/Camera.h"

namespace engine {

// A one-sided picture in the world, centred on its node; one a node. Turned by 180 degrees about y it
// faces away and is neither drawn nor hit, so a card is two of them back to back.
class Quad : public Drawable {
public:
    Sprite sprite;
    Vec2 size{1, 1}; // world units
    Color tint = Color::White();
    bool touchable = false;

    // Painted under the sprite: a shadow, a plate or a slot's outline. A world unit is `PointsPerUnit`
    // points.
    std::optional<Surface> surface;
    static constexpr float PointsPerUnit = 80;

    // Where it lies in the window; nothing while it faces away.
    std::optional<Placement> Place() const;
    bool Covers(Vec2 windowPoint) const;

    void Draw(DrawList& list) const override;
};

} // namespace engine
