#pragma once

#include "backend/queue/DataRequestQueue.h"
#include "engine/scene/Component.h"
#include "platform/backend/Callbacks.h"

// Keeps the scores that could not be delivered in the profile's file and resends them, oldest first and one
// at a time. A line leaves the file only after its reply, so a request may be sent twice; it is resent byte
// for byte, which is how the backend knows to credit it once.
class HandleQueue : public engine::Component {
public:
    static inline engine::Ref<HandleQueue> instance;

    // After each login: loads that profile's queue, unless it is the one that is loaded.
    void InitialisePersistentQueue();

    // Before the run's first login the request is held in a file of its own, also across runs, and joins
    // the queue of whoever logs in first.
    void AddRequest(DataRequestQueue req);

    // Stores a request that its sender is about to send itself, so that it outlives a crash. The queue
    // leaves it alone until the sender has called what this returns, saying whether it was answered.
    std::function<void(bool delivered)> Guard(DataRequestQueue req);

    void DeferredProcessQueue(float delay);
    void ProcessQueue();

    const std::vector<DataRequestQueue>& Pending() const { return queue; }

private:
    void OnCreate() override;
    void RemoveRequest(const std::string& owner, const DataRequestQueue& request);
    void SuccessEventResponsee(const std::string& owner, const DataRequestQueue& request);
    void FailEventResponse(const std::string& owner, const DataRequestQueue& request,
                           const platform::CallError& error);

    std::vector<DataRequestQueue> queue;
    std::vector<DataRequestQueue> guarded; // on their way from their own senders
    std::string profileId;                 // whose queue it is; empty before the first login
    static constexpr const char* heldBeforeLogin = "";
    bool busy = false;
};
