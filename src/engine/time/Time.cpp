/*
 * Advances game and real time and gives frame lengths; at scale 0, Delta skips RealDelta and so
 * does not keep the loop awake.
 */
#include "engine/time/Time.h"

namespace engine {

float Time::Delta()
{
    return Scale() == 0 ? 0 : RealDelta() * Scale();
}

float Time::RealDelta()
{
    KeepAwake();
    return Get().realDelta;
}

void Time::Advance(double seconds)
{
    realNow += seconds;
    now += seconds * scale;
}

} // namespace engine
