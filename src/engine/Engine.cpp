#include "engine/Engine.h"

#include "engine/core/Boundary.h"

#include <algorithm>

namespace engine {
namespace {

// Objects poll flags in the fixed step, and what one of them sets another sees a step later.
constexpr int fixedStepsBeforeSleep = 2;

// Labels that show the wall clock are refreshed by polling it.
constexpr double longestSleep = 0.5;

} // namespace

Engine::Engine(Setup setup) : time(std::move(setup.wallClock)), random(setup.seed), screen(setup.screen) {}

Engine::~Engine()
{
    scenes.Clear();
}

void Engine::Step(double seconds)
{
    const double frameLength = std::min(seconds, LongestFrame);
    ++time.frame;
    time.Advance(seconds);
    time.realDelta = float(frameLength);
    time.awake = false;
    if (mainThread.HasPosted() || Input::HasPending()) quietFixedSteps = 0;

    mainThread.RunPosted();
    DispatchInput();
    RunFixedSteps(frameLength);
    scenes.RunUpdates();
    scheduler.RunDue();
    scenes.RunLateUpdates();
    scenes.EndFrame();
    Boundary::Run([this] { stage.LayOut(); });
    scheduler.DropEnded();
    if (time.awake) quietFixedSteps = 0;
}

void Engine::DispatchInput()
{
    for (Input::Action& action : input.TakeFrame()) {
        bool taken = false;
        Boundary::Run(
            [&] { taken = std::visit([this](const auto& what) { return stage.Handle(what); }, action); });
        if (const Touch* touch = std::get_if<Touch>(&action))
            input.touch = {touch->phase, touch->position, taken};
        if (const Key* key = std::get_if<Key>(&action); key && !taken) input.keys.push_back(*key);
    }
}

void Engine::RunFixedSteps(double seconds)
{
    for (fixedBacklog += seconds * time.scale; fixedBacklog >= Time::FixedDelta;
         fixedBacklog -= Time::FixedDelta) {
        scenes.RunFixedUpdates();
        ++quietFixedSteps;
    }
}

void Engine::Sleep(double seconds)
{
    time.Advance(seconds);
    quietFixedSteps = 0;
    // The time slept is due its fixed steps. The first frame after waking runs those that are owed before
    // the next sleep, so that a wake for nothing costs one frame and not a few.
    if (time.scale > 0)
        fixedBacklog = std::max(fixedBacklog, fixedStepsBeforeSleep * double(Time::FixedDelta));
}

double Engine::IdleSeconds() const
{
    const bool owesFixedStep = time.scale > 0 && quietFixedSteps < fixedStepsBeforeSleep;
    if (time.awake || owesFixedStep || scenes.HasPendingWork() || mainThread.HasPosted() ||
        Input::HasPending())
        return 0;
    return std::min(longestSleep, scheduler.SecondsToNextTask());
}

DrawList Engine::BuildDrawList()
{
    DrawList list;
    stage.Draw(list);
    return list;
}

void Engine::SetFocus(bool focus)
{
    if (std::exchange(focused, focus) == focus) return;
    if (!focus) Input::Push(Touch{Touch::Phase::Cancelled});
    MainThread::Post([this, focus] { scenes.AnnounceFocus(focus); });
}

} // namespace engine
