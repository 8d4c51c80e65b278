/*
 * Queues calls from any thread and runs them later on whichever thread calls RunPosted; one mutex
 * guards the queue and the wake callback.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Boundary.h"

#include <utility>

namespace engine {

void MainThread::Post(std::function<void()> call)
{
    MainThread& self = Get();
    const std::lock_guard lock(self.mutex);
    self.posted.push_back(std::move(call));
    if (self.wake) self.wake();
}

void MainThread::SetWake(std::function<void()> newWake)
{
    const std::lock_guard lock(mutex);
    wake = std::move(newWake);
}

void MainThread::RunPosted()
{
    // Swapping the queue out releases the lock before the calls run, so that a call may itself
    // post.
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex);
        calls.swap(posted);
    }
    for (const auto& call : calls) Boundary::Run(call);
}

bool MainThread::HasPosted() const
{
    const std::lock_guard lock(mutex);
    return !posted.empty();
}

} // namespace engine
