/*
 * Keeps delayed calls and routines as tasks bound to the life of their owner. RunDue runs what is
 * due in a frame, and stopping a task only marks it. DropEnded removes the marked tasks and must
 * not run during RunDue, whose loops hold pointers and references to them. Tasks sit behind
 * unique_ptr, so these stay valid when a running task schedules more and the vectors grow.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Boundary.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of a delay that is a whole number of frames.
constexpr double roundingSlack = 1e-5;

} // namespace

Scheduler::Task Scheduler::NewTask(const Object& owner)
{
    // Counting up first makes 1 the first id, which leaves 0, the default TaskId, to match no
    // task.
    return {TaskId(++lastId), owner.GetLife(), Time::Frame()};
}

TaskId Scheduler::Schedule(const Object& owner, FunctionName name, std::function<void()> call, float delay,
                           float period)
{
    calls.push_back(
        std::make_unique<Call>(Call{NewTask(owner), name, std::move(call), Time::Now() + delay, period}));
    return calls.back()->id;
}

TaskId Scheduler::Start(const Object& owner, Routine routine)
{
    RunningRoutine& task = *routines.emplace_back(
        std::make_unique<RunningRoutine>(RunningRoutine{NewTask(owner), std::move(routine)}));
    Boundary::Run([&] { Resume(task); });
    return task.id;
}

Scheduler::Task* Scheduler::Find(TaskId id) const
{
    for (const auto& call : calls)
        if (call->id == id) return call.get();
    for (const auto& routine : routines)
        if (routine->id == id) return routine.get();
    return nullptr;
}

void Scheduler::Stop(TaskId id)
{
    if (Task* task = Find(id)) task->stopped = true;
}

bool Scheduler::IsRunning(TaskId id) const
{
    const Task* task = Find(id);
    return task && !task->HasEnded();
}

void Scheduler::CancelCalls(const Object& owner, std::optional<FunctionName> name)
{
    for (const auto& call : calls)
        if (call->owner == owner.GetLife() && (!name || call->name == *name)) call->stopped = true;
}

bool Scheduler::HasCall(const Object& owner, FunctionName name) const
{
    return std::ranges::any_of(calls, [&](const auto& call) {
        return call->owner == owner.GetLife() && call->name == name && !call->HasEnded();
    });
}

void Scheduler::StopRoutines(const Object& owner)
{
    for (const auto& routine : routines)
        if (routine->owner == owner.GetLife()) routine->stopped = true;
}

void Scheduler::RunDue()
{
    if (Time::Scale() > 0) RunCalls();

    // An index survives the growth of the vector when a routine starts another. The new one
    // carries this frame's number and is skipped until the next.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& task = *routines[i];
        if (task.HasEnded() || task.frame == Time::Frame()) continue;
        try {
            if (task.routine.CurrentPause().IsOver()) Resume(task);
        } catch (...) {
            // A pause's condition can throw before Resume has had a chance to mark the task;
            // unmarked, it would be tested again each frame.
            task.stopped = true;
            Boundary::ReportCurrentException();
        }
    }
}

void Scheduler::RunCalls()
{
    // The due calls are gathered first, because a function that schedules another would invalidate
    // an iteration over `calls`.
    std::vector<Call*> due;
    for (const auto& call : calls)
        if (call->frame != Time::Frame() && call->due <= Time::Now() + roundingSlack)
            due.push_back(call.get());
    // The stable sort runs calls with equal times in the order they were scheduled.
    std::ranges::stable_sort(due, {}, &Call::due);

    for (Call* call : due) {
        // A call that ran earlier in this loop may have stopped this one or ended its owner's
        // life.
        if (call->HasEnded()) continue;
        // Marked before it runs, so that HasCall no longer counts a one-time call while its own
        // function is executing.
        call->stopped = call->period <= 0;
        // A repeating call keeps its rhythm, but does not make up for beats that a stall has missed.
        call->due += call->period;
        // With period 1, due 5 and now 5.01, the next beat is 6. At now 8.5, 6 has passed, so it
        // is 9.5.
        if (call->due <= Time::Now()) call->due = Time::Now() + call->period;
        Boundary::Run(call->function);
    }
}

void Scheduler::Resume(RunningRoutine& task)
{
    // Set before resuming, so that a routine started in this frame is not resumed by RunDue in the
    // same one.
    task.frame = Time::Frame();
    if (task.routine.Resume()) return;
    task.stopped = true;
    task.routine.RethrowError();
}

void Scheduler::DropEnded()
{
    const auto hasEnded = [](const auto& task) { return task->HasEnded(); };
    std::erase_if(calls, hasEnded);
    std::erase_if(routines, hasEnded);
}

double Scheduler::SecondsToNextTask() const
{
    // Infinity remains when no task sets a limit.
    double seconds = std::numeric_limits<double>::infinity();
    // At scale 0 no call can come due, and the division would fail. At scale 2, a call 3 game
    // seconds away needs 1.5 real ones.
    if (Time::Scale() > 0)
        for (const auto& call : calls) seconds = std::min(seconds, (call->due - Time::Now()) / Time::Scale());
    for (const auto& task : routines)
        if (!task->HasEnded()) seconds = std::min(seconds, task->routine.CurrentPause().SecondsLeft());
    // An overdue task gives a negative time, which counts as now.
    return std::max(0.0, seconds);
}

} // namespace engine
