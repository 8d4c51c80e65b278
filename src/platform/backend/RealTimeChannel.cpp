/*
 * Runs the event connection as a small state machine that `Update` drives. `Enable` only records
 * the wish; the next update opens the connection, the first message completes it, and later ones
 * go to the listener of the service that they name. Failures pass through `Fail`, which switches
 * the channel off before it tells anyone.
 */
#include "platform/backend/RealTimeChannel.h"

#include "engine/core/Bind.h"
#include "engine/core/Json.h"
#include "engine/time/Time.h"
#include "platform/backend/Transport.h"

namespace platform {
namespace {

// How long the greeting or the echo of a heartbeat may take.
constexpr double answerSeconds = 10;

using Service = RealTimeChannel::Service;
// "channel" is not among them, so the echo of a heartbeat ends in `Receive` without reaching a
// listener.
constexpr std::pair<std::string_view, Service> services[] = {
    {"asyncMatch", Service::AsyncMatch}, {"messaging", Service::Messaging}, {"chat", Service::Chat},
    {"presence", Service::Presence},     {"event", Service::Event},         {"push", Service::Push},
};

} // namespace

void RealTimeChannel::Enable(SuccessCallback success, FailureCallback failure)
{
    if (wanted) return;
    wanted = true;
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    engine::Time::KeepAwake();
}

void RealTimeChannel::Disable()
{
    wanted = false;
    status = Status::Disconnected;
    transport.CloseChannel();
}

void RealTimeChannel::Update()
{
    if (!wanted) return;
    if (!linkUp) return Fail(CallError::Network());
    if (status == Status::Disconnected) return Connect();

    // Counted from our last sending, not from the last event. By default a heartbeat goes out
    // after 30 s, and if nothing at all arrives in the 10 s after it, the connection counts as
    // lost.
    const double silence = engine::Time::RealNow() - lastSent;
    if (awaitingAnswer) {
        if (silence > answerSeconds) Fail(CallError::Network());
    } else if (silence >= heartbeatSeconds) {
        awaitingAnswer = true;
        lastSent = engine::Time::RealNow();
        transport.SendHeartbeat();
    }
}

void RealTimeChannel::Connect()
{
    status = Status::Connecting;
    awaitingAnswer = true;
    lastSent = engine::Time::RealNow();
    // `loginToken` refers to a string that may change meanwhile; the witness needs the one used
    // here.
    connectedWith = loginToken;
    transport.OpenChannel(loginToken, {engine::Bind(this, &RealTimeChannel::Receive),
                                       engine::Bind(this, [this] { Fail(CallError::Network()); }),
                                       engine::Bind(this, [this] { Fail(CallError::LoginLost()); })});
}

void RealTimeChannel::Receive(const std::string& message)
{
    if (!linkUp) return;
    awaitingAnswer = false;
    const Json parsed = ParseJson(message);
    if (status == Status::Connecting) {
        status = Status::Connected;
        // A copy, here and below: a callback may replace itself.
        if (const SuccessCallback callback = onSuccess) callback(message);
        return;
    }
    const std::string name = JsonView(parsed)["service"].TextOr();
    // `contains` is asked first because `listeners[service]` would insert an empty listener for a
    // service that has none.
    for (const auto& [serviceName, service] : services)
        if (serviceName == name && listeners.contains(service)) return Listener(listeners[service])(message);
}

void RealTimeChannel::Fail(const CallError& error)
{
    // Off first, so that a callback may call `Enable` again at once.
    Disable();
    if (witness) witness(error, connectedWith);
    if (const FailureCallback callback = onFailure) callback(error);
}

} // namespace platform
