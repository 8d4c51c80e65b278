/*
 * Reads and writes a node's pose, and blends from one pose to another over time with an eased
 * fraction.
 */
#include "cardgame/table/TweenTransform.h"

using namespace engine;

TweenTransformParams TweenTransformParams::ToTweenParams(const Node& node)
{
    return {node.Position(), node.Rotation(), node.LocalScale()};
}

void TweenTransformParams::ApplyTo(Node& node) const
{
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetLocalScale(localScale);
}

void TweenTransform::Begin(float duration, const TweenTransformParams& from, const TweenTransformParams& to,
                           float delay, std::function<void()> whenFinished)
{
    // Stopping comes before the duration check, so an older motion cannot pull the node away after
    // an instant move.
    StopAllRoutines();
    if (duration <= 0) return to.ApplyTo(GetNode());
    // Applied at once, so the node waits in its starting pose while the delay runs.
    from.ApplyTo(GetNode());
    // Both poses are captured by value, because the step runs long after the caller's references
    // may be gone.
    const auto step = [this, from, to](float f) {
        const TweenTransformParams between{glm::mix(from.position, to.position, f),
                                           glm::slerp(from.rotation, to.rotation, f),
                                           glm::mix(from.localScale, to.localScale, f)};
        between.ApplyTo(GetNode());
    };
    Animate({duration, Ease::InOut, delay}, step, std::move(whenFinished));
}
