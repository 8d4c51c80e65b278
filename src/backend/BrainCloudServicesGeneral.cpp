/*
 * Opens and closes the real-time channel and passes script calls on to the backend client.
 * EnableRTT starts an attempt, which ends in onRTTEnabled or onRTTFailure; a failure closes the
 * attempt and books ReconnectRTT, which leads back to EnableRTT. The busy flag is static, so it
 * bars a second attempt from any instance while one is pending.
 */
#include "backend/BrainCloudServicesGeneral.h"

#include "engine/scene/Scenes.h"
#include "platform/backend/BackendClient.h"
#include "state/ConstantsApp.h"

#include <spdlog/spdlog.h>

using engine::Bind;
using platform::RealTimeChannel;
using Service = RealTimeChannel::Service;
using Self = BrainCloudServicesGeneral;

platform::BackendClient& BrainCloudServicesGeneral::Client()
{
    return platform::BackendClient::Get();
}

void BrainCloudServicesGeneral::RunScript(const std::string& scriptData, platform::SuccessCallback onSuccess,
                                          platform::FailureCallback onFailure)
{
    Client().RunScript(SHORTCODE_SCRIPT_API, scriptData, std::move(onSuccess), std::move(onFailure));
}

// The callback keeps a reference to the event, not a copy, so the event must outlive the call. A
// static event does.
platform::FailureCallback BrainCloudServicesGeneral::Raising(const FailEvent& onFail)
{
    return [&onFail](const platform::CallError& error) { onFail.Raise(error.status, error.message); };
}

void BrainCloudServicesGeneral::EnableRTT()
{
    RealTimeChannel& channel = Client().Channel();
    // The empty reply stands for "already up": onRTTEnabled then skips the registrations and
    // raises true.
    if (channel.IsEnabled()) return onRTTEnabled("");
    if (channel.GetStatus() != RealTimeChannel::Status::Disconnected) return;
    if (RTT_BUSY_CONNECTING) return spdlog::warn("RTT BUSY ON ENABLE");
    RTT_BUSY_CONNECTING = true;
    channel.Enable(Bind(this, &Self::onRTTEnabled), Bind(this, &Self::onRTTFailure));
}

void BrainCloudServicesGeneral::onRTTEnabled(const std::string& reply)
{
    if (!reply.empty()) {
        RTT_BUSY_CONNECTING = false;
        // The flag is static and cleared by the exchange, so this runs on the first success only.
        if (std::exchange(firstTime, false)) RegisterListeners();
        // Registered on every new connection, because DisableRTT removes the presence listener
        // whatever its argument.
        Client().Channel().Register(Service::Presence, RTTPresenceCallback);
        SetTimerHeartRTT(RealTimeChannel::DefaultHeartbeatSeconds);
    }
    OnSuccessEnableRTT.Raise(reply.empty());
}

void BrainCloudServicesGeneral::RegisterListeners()
{
    RealTimeChannel& channel = Client().Channel();
    channel.Register(Service::AsyncMatch, Bind(this, &Self::RTTAsyncMatchCallback));
    channel.Register(Service::Messaging, Bind(this, &Self::RTTMessagingCallback));
    channel.Register(Service::Chat, Bind(this, &Self::RTTChatCallback));
    Client().RegisterPresenceForFriends("all", true);
}

void BrainCloudServicesGeneral::onRTTFailure(const platform::CallError& error)
{
    OnFailEnableRTT.Raise(error.status, error.message);
    // Also clears the busy flag. Otherwise EnableRTT would turn the booked reconnection away.
    DisableRTT(false);
    Invoke(&Self::ReconnectRTT, TIMER_FOR_RECONNECT_ON_FAILURE);
}

void BrainCloudServicesGeneral::DisableRTT(bool deregister)
{
    RealTimeChannel& channel = Client().Channel();
    if (deregister)
        for (const Service service : {Service::AsyncMatch, Service::Event, Service::Messaging, Service::Chat})
            channel.Deregister(service);
    channel.Deregister(Service::Presence);
    if (engine::Scenes::ActiveName() != ConstantsApp::TABLE_SCENE) channel.Disable();
    RTT_BUSY_CONNECTING = false;
}

void BrainCloudServicesGeneral::ReconnectRTT()
{
    // The channel may have come up, or another attempt begun, during the wait.
    if (Client().Channel().GetStatus() == RealTimeChannel::Status::Disconnected) EnableRTT();
}

void BrainCloudServicesGeneral::SetTimerHeartRTT(int value)
{
    Client().Channel().SetHeartbeatSeconds(value);
}

bool BrainCloudServicesGeneral::IsRTT_Ready()
{
    return Client().Channel().IsEnabled() && !RTT_BUSY_CONNECTING;
}

void BrainCloudServicesGeneral::RTTPresenceCallback(const std::string& json)
{
    const Json message = ParseJson(json);
    const JsonView data = JsonView(message)["data"], from = data["from"];
    if (!from["id"] || !from["name"] || !data["online"]) return;
    // Both signs are needed: a message with "online" true but no "cxs" under "from" counts as
    // offline.
    const bool online = data["online"].BoolOr(false) && from["cxs"];
    spdlog::debug("Friend {} online: {}", from["id"].TextOr(), online);
    OnSuccessStatusFriends.Raise(from["id"].TextOr(), from["name"].TextOr(), online);
}
