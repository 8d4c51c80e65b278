#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for. Every wait lasts at least until the next frame.
class Pause {
public:
    enum class Clock { Game, Real };

    Pause() = default;
    Pause(Clock clock, double seconds, std::function<bool()> condition = {});

    bool IsOver() const;

    // How long the loop may sleep before this ends. A condition is tested whenever a frame runs.
    double SecondsLeft() const;

private:
    Clock clock = Clock::Real;
    double until = 0;
    std::function<bool()> condition;
};

inline Pause Wait(float seconds)
{
    return {Pause::Clock::Game, seconds};
}
inline Pause WaitReal(float seconds)
{
    return {Pause::Clock::Real, seconds};
}
inline Pause NextFrame()
{
    return WaitReal(0);
}

// Let the lambda capture `this` and references only: GCC 12 mishandles other captures inside `co_await`.
inline Pause WaitUntil(std::function<bool()> condition)
{
    return {Pause::Clock::Real, 0, std::move(condition)};
}

// A resumable routine, run by `Component::StartRoutine`. It may `co_await` a pause or another routine.
// Take parameters by value, and make it a method, not a capturing lambda: both would dangle after a pause.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Pause pause;
        Routine* inner = nullptr; // the routine that this one is waiting for
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Pause next)
        {
            pause = std::move(next);
            return {};
        }

        struct InnerAwaiter {
            promise_type& outer;
            Routine& routine;

            bool await_ready() { return !routine.Resume(); }
            void await_suspend(Handle) { outer.inner = &routine; }
            void await_resume() { routine.RethrowError(); }
        };
        InnerAwaiter await_transform(Routine&& routine) { return {*this, routine}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return bool(handle); }

    // Runs up to the next pause; false once the routine has ended.
    bool Resume();
    const Pause& CurrentPause() const;
    void RethrowError() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace engine
