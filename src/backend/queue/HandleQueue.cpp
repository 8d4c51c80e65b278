/*
 * Stores requests per profile and sends the front one, waiting for its reply before the next.
 * ProcessQueue does the sending; the reply handlers clear `busy`, update the stored queue and
 * schedule further tries. Callbacks carry the owner's profile id, because another player may have
 * logged in before the reply arrives.
 */
#include "backend/queue/HandleQueue.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/queue/QueuePersistor.h"
#include "engine/scene/Persistent.h"
#include "platform/backend/BackendClient.h"

#include <algorithm>

namespace {

constexpr float firstSendDelay = 1;
constexpr float pauseBetweenSends = 5;

void RemoveFirst(std::vector<DataRequestQueue>& requests, const DataRequestQueue& request)
{
    // Erases one match only, so an equal second request stays queued.
    if (const auto found = std::ranges::find(requests, request); found != requests.end())
        requests.erase(found);
}

} // namespace

void HandleQueue::OnCreate()
{
    if (engine::BecomeKeptInstance(instance, *this)) queue = QueuePersistor::Read(heldBeforeLogin);
}

void HandleQueue::InitialisePersistentQueue()
{
    const std::string& loggedIn = BCConfig::GetBrainCloud().ProfileId();
    if (profileId == loggedIn) return;
    // Only requests from before the first login are carried over. On a later switch the old
    // profile's queue is already in its own file.
    const auto held = profileId.empty() ? queue : std::vector<DataRequestQueue>();
    profileId = loggedIn;
    queue = QueuePersistor::Read(profileId);
    for (const DataRequestQueue& request : held) AddRequest(request);
    // Only once they are in the profile's file: a kill in between sends them twice, which is credited once.
    if (!held.empty()) QueuePersistor::Write(heldBeforeLogin, {});
    DeferredProcessQueue(firstSendDelay);
}

void HandleQueue::AddRequest(DataRequestQueue req)
{
    queue.push_back(std::move(req));
    QueuePersistor::Write(profileId, queue);
}

std::function<void(bool)> HandleQueue::Guard(DataRequestQueue req)
{
    // Written to the file before the caller gets its callback, and so before it sends.
    AddRequest(req);
    guarded.push_back(req);
    return engine::Bind(this, [this, owner = profileId, req](bool delivered) {
        RemoveFirst(guarded, req);
        if (delivered) RemoveRequest(owner, req);
        // Needed after either outcome: ProcessQueue gives up without a new try when it finds a
        // guarded request in front.
        if (!queue.empty()) DeferredProcessQueue(firstSendDelay);
    });
}

void HandleQueue::RemoveRequest(const std::string& owner, const DataRequestQueue& request)
{
    // A request guarded before the first login has an empty owner, and that login moves it into
    // the loaded queue. If A's reply arrives while B is loaded, A's file is edited and B's queue
    // stays untouched.
    const bool isLoaded = owner == profileId || owner.empty();
    auto requests = isLoaded ? queue : QueuePersistor::Read(owner);
    RemoveFirst(requests, request);
    if (isLoaded) queue = requests;
    QueuePersistor::Write(isLoaded ? profileId : owner, requests);
}

void HandleQueue::DeferredProcessQueue(float delay)
{
    Invoke(&HandleQueue::ProcessQueue, delay);
}

void HandleQueue::ProcessQueue()
{
    if (busy || queue.empty() || std::ranges::count(guarded, queue.front())) return;
    platform::BackendClient& client = BCConfig::GetBrainCloud();
    // Sending under another login would credit the wrong player, so the queue waits and tries
    // again.
    if (!BCConfig::Available() || client.ProfileId() != profileId)
        return DeferredProcessQueue(BCConfig::TIME_UPDATE_LOGIN);

    const DataRequestQueue& head = queue.front();
    const bool isScore = head.eventKey == BrainCloudServices::API_SCORE;
    // Set before the call, so that a reply arriving during it is not overwritten and the queue
    // left blocked.
    busy = true;
    client.RunScript(isScore ? BrainCloudServices::SHORTCODE_SCRIPT_API
                             : BrainCloudServices::SHORTCODE_TEST_SCRIPT,
                     head.jsonScriptData,
                     engine::Bind(this, [this, owner = profileId,
                                         head](const std::string&) { SuccessEventResponsee(owner, head); }),
                     engine::Bind(this, [this, owner = profileId, head](const platform::CallError& error) {
                         FailEventResponse(owner, head, error);
                     }));
}

void HandleQueue::SuccessEventResponsee(const std::string& owner, const DataRequestQueue& request)
{
    busy = false;
    DeferredProcessQueue(pauseBetweenSends);
    RemoveRequest(owner, request);
}

void HandleQueue::FailEventResponse(const std::string& owner, const DataRequestQueue& request,
                                    const platform::CallError& error)
{
    busy = false;
    if (!error.IsTemporary()) RemoveRequest(owner, request);
    // A temporary failure keeps the request in front, to be retried before later ones. After a
    // profile switch the new queue may have found `busy` set and given up, so it is woken here.
    if (error.IsTemporary() || owner != profileId) DeferredProcessQueue(pauseBetweenSends);
}
