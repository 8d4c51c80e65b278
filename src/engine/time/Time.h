#pragma once

#include "engine/core/Current.h"

#include <cstdint>
#include <functional>

namespace engine {

// Frame time and the wall clock, both injected. Game time follows the time scale; real time does not.
class Time : public Current<Time> {
public:
    static constexpr float FixedDelta = 0.02f;

    // `wallClock` gives milliseconds since 1970-01-01 UTC.
    explicit Time(std::function<std::int64_t()> wallClock) : wallClock(std::move(wallClock)) {}

    // The length of this frame in seconds. Asking for it says that something is moving, and keeps the loop
    // from sleeping: ask only while it is.
    static float Delta();
    static float RealDelta();

    // Seconds since the engine started.
    static double Now() { return Get().now; }
    static double RealNow() { return Get().realNow; }

    static std::int64_t WallMilliseconds() { return Get().wallClock(); }
    static std::int64_t WallSeconds() { return WallMilliseconds() / 1000; }

    static std::int64_t Frame() { return Get().frame; }

    // 0 stops delayed calls, waits and fixed steps, but not frames or input.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale; }

    // Asks for another frame although the picture has not changed.
    static void KeepAwake() { Get().awake = true; }

private:
    friend class Engine;

    void Advance(double seconds);

    std::function<std::int64_t()> wallClock;
    double now = 0;
    double realNow = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool awake = true;
};

} // namespace engine
