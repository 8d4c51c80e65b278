#pragma once

#include "engine/core/Object.h"
#include "platform/backend/Callbacks.h"

#include <map>
#include <optional>

namespace platform {

class Transport;

// The connection on which the backend sends events. It never reconnects by itself: a refusal, a drop or a
// missed heartbeat switches it off and calls the failure callback of the last `Enable`, whose owner decides.
// A refusal of the login fails as a call's would (`CallError::LoginLost`), anything else as the network.
class RealTimeChannel : public engine::Object {
public:
    enum class Status { Connected, Disconnected, Connecting, Disconnecting };
    enum class Service { AsyncMatch, Messaging, Chat, Presence, Event, Push };
    using Listener = std::function<void(const std::string& message)>;
    // Hears every failure first, with the token that the failed connection was opened with.
    using FailureWitness = std::function<void(const CallError& error, const std::string& token)>;

    static constexpr int DefaultHeartbeatSeconds = 30;

    // `loginToken` is read at each connection.
    RealTimeChannel(Transport& transport, const std::string& loginToken, FailureWitness witness)
        : transport(transport), loginToken(loginToken), witness(std::move(witness))
    {
    }

    // Connects at the next update; success carries the backend's greeting. Ignored unless it is off.
    void Enable(SuccessCallback onSuccess, FailureCallback onFailure);
    // No callback follows.
    void Disable();

    bool IsEnabled() const { return status == Status::Connected; }
    Status GetStatus() const { return status; }
    void SetHeartbeatSeconds(int seconds) { heartbeatSeconds = seconds; }

    // One listener a service. Listeners survive reconnection.
    void Register(Service service, Listener listener) { listeners[service] = std::move(listener); }
    void Deregister(Service service) { listeners.erase(service); }

private:
    friend class BackendClient;

    void Update();
    void Connect();
    void Receive(const std::string& message);
    void Fail(const CallError& error);

    Transport& transport;
    const std::string& loginToken;
    FailureWitness witness;
    std::string connectedWith; // the token of the latest connection
    std::map<Service, Listener> listeners;
    SuccessCallback onSuccess;
    FailureCallback onFailure;
    Status status = Status::Disconnected;
    bool wanted = false;
    bool linkUp = true;
    int heartbeatSeconds = DefaultHeartbeatSeconds;
    double lastSent = 0;
    bool awaitingAnswer = false;
};

} // namespace platform
