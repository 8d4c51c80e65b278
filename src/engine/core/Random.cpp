/*
 * Draws numbers from the current Random's generator, so that draws share one seeded sequence.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Below(int low, int high)
{
    if (high <= low) return low;
    // The distribution includes both its ends: Below(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution(low, high - 1)(Get().generator);
}

float Random::Between(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution(0.f, 1.f)(Get().generator);
}

} // namespace engine
