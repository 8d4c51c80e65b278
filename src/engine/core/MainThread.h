#pragma once

#include "engine/core/Current.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one road by which a service's answer reaches the game: on a later frame, in order, on the main thread.
class MainThread : public Current<MainThread> {
public:
    // From any thread. A call made on another thread must not hold handles (`Ref`, `Bind`), which belong
    // to the main thread: keep those in the service and post an id.
    static void Post(std::function<void()> call);

    // `wake` is called after each post, on the posting thread, to end the loop's sleep.
    void SetWake(std::function<void()> wake);

    // Runs what was posted before this call.
    void RunPosted();
    bool HasPosted() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::function<void()> wake;
};

} // namespace engine
