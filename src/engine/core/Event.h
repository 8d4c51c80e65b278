#pragma once

#include "engine/core/Bind.h"
#include "engine/core/Boundary.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// What events of every signature share: the ordered list and its rules.
class EventBase {
public:
    // Ends every subscription of `owner`, its lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { subscriptions.clear(); }
    bool HasSubscribers() const;

protected:
    struct Subscription {
        const Object* owner = nullptr; // null for a static function
        Life life;
        FunctionName name;
        std::shared_ptr<const void> handler;

        bool HasEnded() const { return owner && !life.IsAlive(); }
    };

    void Append(const Object* owner, FunctionName name, std::shared_ptr<const void> handler);
    void RemoveLast(const Object* owner, FunctionName name);
    void CallEach(const std::function<void(const void* handler)>& call) const;

private:
    std::vector<Subscription> subscriptions;
};

// A list of handlers. Raising calls a snapshot of it in subscription order, so a handler may subscribe,
// unsubscribe or destroy anything. A handler may be listed twice. A subscription ends with its owner.
template <class... Arguments>
class Event : public EventBase {
public:
    using Handler = std::function<void(Arguments...)>;

    // `function` is a method of `owner` or a lambda.
    template <std::derived_from<Object> Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        const FunctionName name(function);
        Append(owner, name, std::make_shared<Handler>(Bind(owner, std::move(function))));
    }

    // A static function stays until it is removed.
    template <class... Parameters>
    void Add(void (*function)(Parameters...))
    {
        Append(nullptr, FunctionName(function), std::make_shared<Handler>(function));
    }

    // Removes the last equal entry, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) { RemoveLast(owner, FunctionName(method)); }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...))
    {
        RemoveLast(nullptr, FunctionName(function));
    }

    void Raise(Arguments... arguments) const
    {
        CallEach([&](const void* handler) { (*static_cast<const Handler*>(handler))(arguments...); });
    }
};

} // namespace engine
