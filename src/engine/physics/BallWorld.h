#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine {

// One ball that falls among fixed circles and walls. Lengths are in the caller's own units, y up.
class BallWorld {
public:
    BallWorld(Vec2 start, float radius, float gravity, float bounciness);
    ~BallWorld();

    void AddCircle(Vec2 center, float radius);
    void AddWall(Vec2 from, Vec2 to);
    // An area that the ball passes through, and that is told by its tag.
    void AddTrigger(std::string tag, Vec2 center, Vec2 size);

    void Step(float seconds);
    // Of a trigger that the ball touches; empty when it touches none.
    std::string TouchedTag() const;

    Vec2 Position() const;
    float Angle() const; // degrees
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace engine
