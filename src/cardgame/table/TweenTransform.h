#pragma once

#include "engine/scene/Node.h"

// One end of a motion: position and rotation in the world, and the scale under the parent.
struct TweenTransformParams {
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 localScale{1};

    static TweenTransformParams ToTweenParams(const engine::Node& node);
    void ApplyTo(engine::Node& node) const;
};

// Moves its node between two poses, in game time.
class TweenTransform : public engine::Component {
public:
    // Replaces the motion that is under way. Without a duration the node is at `to` at once, and
    // `whenFinished` is not called.
    void Begin(float duration, const TweenTransformParams& from, const TweenTransformParams& to, float delay,
               std::function<void()> whenFinished);
};
