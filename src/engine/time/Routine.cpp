/*
 * Decides when a pause ends and drives routines that wait for each other. Resume and CurrentPause
 * both follow `inner` down to the routine that is really paused. An exception stays in the promise
 * until RethrowError passes it on.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of a delay that is a whole number of frames.
constexpr double roundingSlack = 1e-5;
constexpr double forever = std::numeric_limits<double>::infinity();

double Read(Pause::Clock clock)
{
    return clock == Pause::Clock::Game ? Time::Now() : Time::RealNow();
}

double Speed(Pause::Clock clock)
{
    return clock == Pause::Clock::Game ? Time::Scale() : 1;
}

} // namespace

Pause::Pause(Clock clock, double seconds, std::function<bool()> condition)
    : clock(clock), until(Read(clock) + seconds), condition(std::move(condition))
{
}

bool Pause::IsOver() const
{
    if (condition) return condition();
    return Speed(clock) > 0 && Read(clock) + roundingSlack >= until;
}

double Pause::SecondsLeft() const
{
    if (condition || Speed(clock) == 0) return forever;
    // Game seconds become real ones: 2 left at scale 0.5 take 4.
    return std::max(0.0, (until - Read(clock)) / Speed(clock));
}

Routine::~Routine()
{
    if (handle) handle.destroy();
}

// Must not be called again after it has returned false, since a finished coroutine cannot be
// resumed.
bool Routine::Resume()
{
    Routine*& inner = handle.promise().inner;
    if (inner && inner->Resume()) return true;
    // The inner routine has ended and may be destroyed once the outer one goes on, so the pointer
    // is cleared first; the outer one may set it anew.
    inner = nullptr;
    handle.resume();
    return !handle.done();
}

const Pause& Routine::CurrentPause() const
{
    const promise_type& promise = handle.promise();
    return promise.inner ? promise.inner->CurrentPause() : promise.pause;
}

void Routine::RethrowError() const
{
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

} // namespace engine
