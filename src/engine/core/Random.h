#pragma once

#include "engine/core/Current.h"

#include <cstdint>
#include <random>

namespace engine {

// The game's randomness, which a seed replays. Never use it for ids or secrets.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    // From `low` up to but not including `high`; `low` when there is no such number.
    static int Below(int low, int high);
    static int Inclusive(int low, int high) { return Below(low, high + 1); }
    static float Between(float low, float high);

private:
    std::mt19937_64 generator;
};

} // namespace engine
