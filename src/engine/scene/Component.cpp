/*
 * Passes a component's requests on to its node and to the scheduler, naming the component as owner
 * so that its calls and routines can be ended together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

namespace engine {

void Component::SetActive(bool active)
{
    node->SetActive(active);
}

bool Component::IsActive() const
{
    return node->IsActive();
}

TaskId Component::After(float delay, std::function<void()> call)
{
    return Scheduler::Get().Schedule(*this, {}, std::move(call), delay, 0);
}

void Component::CancelInvoke()
{
    Scheduler::Get().CancelCalls(*this, std::nullopt);
}

TaskId Component::StartRoutine(Routine routine)
{
    return Scheduler::Get().Start(*this, std::move(routine));
}

TaskId Component::Animate(Tween tween, std::function<void(float)> step, std::function<void()> done)
{
    // A tween is itself a routine, so StopAllRoutines and hiding the node end it too.
    return StartRoutine(Play(tween, std::move(step), std::move(done)));
}

void Component::StopAllRoutines()
{
    Scheduler::Get().StopRoutines(*this);
}

void Component::StopTask(TaskId id)
{
    Scheduler::Get().Stop(id);
}

bool Component::IsRunning(TaskId id)
{
    return Scheduler::Get().IsRunning(id);
}

} // namespace engine
