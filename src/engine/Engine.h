#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Stage.h"

namespace engine {

// The frame loop without the loop: whoever owns it, a window or the driver, says when a frame runs and how
// long it was. It touches no device, no file and no clock of its own.
class Engine : public Current<Engine> {
public:
    struct Setup {
        Screen::Shape screen;
        std::uint64_t seed = 0;
        std::function<std::int64_t()> wallClock = [] { return std::int64_t(0); };
    };

    explicit Engine(Setup setup);
    ~Engine();

    // One frame: what services posted, input, fixed steps, updates, delayed calls and routines, late
    // updates, destruction and scene loads, layout. A very long frame counts as `LongestFrame` for motions.
    void Step(double seconds);
    static constexpr double LongestFrame = 0.1;

    // Lets the time pass that the loop has slept; nothing runs and no motion jumps.
    void Sleep(double seconds);

    // How long the loop may sleep if the picture has not changed either; 0 while anything is under way.
    double IdleSeconds() const;

    DrawList BuildDrawList();

    // Components hear of it at the start of the next frame.
    void SetFocus(bool focus);
    bool HasFocus() const { return focused; }

    static void Quit() { Get().quitting = true; }
    bool IsQuitting() const { return quitting; }

private:
    void DispatchInput();
    void RunFixedSteps(double seconds);

    MainThread mainThread;
    Time time;
    Random random;
    Screen screen;
    Input input;
    Scheduler scheduler;
    ui::Stage stage;
    Scenes scenes;

    double fixedBacklog = 0;
    int quietFixedSteps = 0; // since the loop woke or anything last moved
    bool focused = true;
    bool quitting = false;
};

} // namespace engine
