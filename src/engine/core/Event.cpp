/*
 * Keeps the subscriptions of an event in order and calls them from a copy. Entries whose owner has
 * died are skipped at once, but leave the list only when the next one is appended.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void EventBase::RemoveAll(const Object* owner)
{
    std::erase_if(subscriptions, [&](const Subscription& entry) { return entry.owner == owner; });
}

bool EventBase::HasSubscribers() const
{
    return !std::ranges::all_of(subscriptions, &Subscription::HasEnded);
}

void EventBase::Append(const Object* owner, FunctionName name, std::shared_ptr<const void> handler)
{
    std::erase_if(subscriptions, [](const Subscription& entry) { return entry.HasEnded(); });
    subscriptions.push_back({owner, owner ? owner->GetLife() : Life(), name, std::move(handler)});
}

void EventBase::RemoveLast(const Object* owner, FunctionName name)
{
    const auto last =
        std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](const Subscription& entry) {
            // A new object can get the address of a dead one, so ended entries must not match.
            return entry.owner == owner && entry.name == name && !entry.HasEnded();
        });
    // `base()` of a reverse iterator points one element further on, so it is advanced first to
    // erase the match itself.
    if (last != subscriptions.rend()) subscriptions.erase(std::next(last).base());
}

void EventBase::CallEach(const std::function<void(const void*)>& call) const
{
    // The copy shares the handlers, so one that is removed during the raise stays valid, and is
    // still called if its owner lives.
    const std::vector<Subscription> snapshot = subscriptions;
    for (const Subscription& entry : snapshot) {
        if (!entry.HasEnded()) Boundary::Run([&] { call(entry.handler.get()); });
    }
}

} // namespace engine
