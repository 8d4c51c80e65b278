#pragma once

#include "engine/time/Routine.h"

namespace engine {

enum class Ease { Linear, In, Out, InOut, OutBack };

// Maps the elapsed fraction of a motion to the fraction travelled; 0 gives 0 and 1 gives 1.
float Eased(Ease ease, float fraction);

struct Tween {
    float duration = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    bool realTime = false; // goes on at time scale 0
};

// Calls `step` with the eased fraction: 0 when the delay has passed, then on every frame, 1 last.
// `done` follows. `Component::Animate` runs one; a routine can also `co_await` it.
Routine Play(Tween tween, std::function<void(float)> step, std::function<void()> done = {});

} // namespace engine
