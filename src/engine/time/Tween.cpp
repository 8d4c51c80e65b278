/*
 * Easing curves, and a routine that feeds them to a callback frame by frame until the duration has
 * passed.
 */
#include "engine/time/Tween.h"

#include "engine/time/Time.h"

namespace engine {

float Eased(Ease ease, float fraction)
{
    constexpr float overshoot = 1.4f;
    const float left = 1 - fraction;
    switch (ease) {
    case Ease::In: return fraction * fraction * fraction;
    case Ease::Out: return 1 - left * left * left;
    case Ease::InOut: return fraction * fraction * (3 - 2 * fraction);
    // Runs past the end and comes back: at fraction 0.5 it gives 1 - 0.25 * (1.2 - 1.4) = 1.05.
    case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::Linear: break;
    }
    return fraction;
}

Routine Play(Tween tween, std::function<void(float)> step, std::function<void()> done)
{
    const Pause::Clock clock = tween.realTime ? Pause::Clock::Real : Pause::Clock::Game;
    if (tween.delay > 0) co_await Pause(clock, tween.delay);
    float elapsed = 0;
    while (elapsed < tween.duration) {
        step(Eased(tween.ease, elapsed / tween.duration));
        co_await Pause(clock, 0);
        elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    }
    // The loop stops short of 1, so this lands on the end exactly; with a duration of 0 it is the
    // only step.
    step(1);
    if (done) done();
}

} // namespace engine
