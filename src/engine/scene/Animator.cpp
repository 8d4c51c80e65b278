/*
 * Plays one named animation at a time as a routine of the component; stopping it or hiding the
 * node ends it without OnEnd.
 */
#include "engine/scene/Animator.h"

namespace engine {

void Animator::Define(std::string name, Animation animation)
{
    animations[std::move(name)] = std::move(animation);
}

void Animator::Play(const std::string& name)
{
    Stop();
    playing = StartRoutine(Run(name, animations.at(name)));
}

void Animator::PlayOnEnable(std::string name)
{
    automatic = std::move(name);
    if (IsActive()) Play(automatic);
}

void Animator::OnEnable()
{
    if (!automatic.empty()) Play(automatic);
}

// The routine owns copies, so redefining a name does not disturb a run in progress. A looping
// animation of zero duration plays once instead of repeating without end.
Routine Animator::Run(std::string name, Animation animation)
{
    do {
        co_await engine::Play(animation.tween, animation.step);
    } while (animation.loops && animation.tween.duration > 0);
    OnEnd.Raise(name);
}

} // namespace engine
