#pragma once

#include "engine/core/Bind.h"
#include "engine/core/Current.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Names one delayed call, routine or tween. The default names none.
enum class TaskId : std::uint64_t {};

// Runs the delayed calls and routines of every object, and drops those whose owner is gone.
// The game uses it through `Component`.
class Scheduler : public Current<Scheduler> {
public:
    // `period` 0 calls once.
    TaskId Schedule(const Object& owner, FunctionName name, std::function<void()> call, float delay,
                    float period);

    // Runs `routine` up to its first pause before returning.
    TaskId Start(const Object& owner, Routine routine);

    void Stop(TaskId id);
    bool IsRunning(TaskId id) const;

    // Without a name, every delayed call of the owner.
    void CancelCalls(const Object& owner, std::optional<FunctionName> name);
    bool HasCall(const Object& owner, FunctionName name) const;
    void StopRoutines(const Object& owner);

    // The calls that are due, earliest first, then the routines whose pause is over.
    void RunDue();
    void DropEnded();
    double SecondsToNextTask() const;

private:
    struct Task {
        TaskId id{};
        Life owner;
        std::int64_t frame = 0; // when it was scheduled or last ran; it does not run again in that frame
        bool stopped = false;

        bool HasEnded() const { return stopped || !owner.IsAlive(); }
    };
    struct Call : Task {
        FunctionName name;
        std::function<void()> function;
        double due = 0;
        float period = 0;
    };
    struct RunningRoutine : Task {
        Routine routine;
    };

    Task NewTask(const Object& owner);
    Task* Find(TaskId id) const;
    void RunCalls();
    static void Resume(RunningRoutine& task);

    // Entries are only marked while tasks run, and leave in `DropEnded`.
    std::vector<std::unique_ptr<Call>> calls;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t lastId = 0;
};

} // namespace engine
