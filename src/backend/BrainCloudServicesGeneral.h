#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/backend/Callbacks.h"

namespace platform {
class BackendClient;
}

// Base of the three request services. It gives them the client and owns the life of the real-time channel:
// one attempt at a time, the listeners, the heartbeat and the reconnection after a failure.
class BrainCloudServicesGeneral : public engine::Component {
public:
    // Status and message.
    using FailEvent = engine::Event<int, const std::string&>;

    static constexpr const char* SHORTCODE_SCRIPT_API = "scripts/APIs";
    static constexpr float TIMER_FOR_RECONNECT_ON_FAILURE = 7;
    static constexpr float TIMER_FOR_RECONNECT_ON_APPLIVATIO_FOCUS = 2;

    static inline bool RTT_BUSY_CONNECTING = false;

    // True when the channel was up already.
    static inline engine::Event<bool> OnSuccessEnableRTT;
    static inline FailEvent OnFailEnableRTT;
    // A friend's id and name, and whether the friend is online.
    static inline engine::Event<const std::string&, const std::string&, bool> OnSuccessStatusFriends;

    // The listeners are those of the service that first succeeds in this: call it on the online service.
    void EnableRTT();
    // At the table the connection itself stays open.
    static void DisableRTT(bool deregister);
    void ReconnectRTT();
    static void SetTimerHeartRTT(int value);
    static bool IsRTT_Ready();

    static void RTTPresenceCallback(const std::string& json);

protected:
    virtual void Initialize() {}
    virtual void RTTMessagingCallback(const std::string& /*json*/) {}
    virtual void RTTAsyncMatchCallback(const std::string& /*json*/) {}
    virtual void RTTChatCallback(const std::string& /*json*/) {}

    static platform::BackendClient& Client();

    // Runs the game's script with a text of `JsonStringServices`.
    static void RunScript(const std::string& scriptData, platform::SuccessCallback,
                          platform::FailureCallback);

    // Raises one of the static failure events with the call's status and message.
    static platform::FailureCallback Raising(const FailEvent& onFail);

private:
    void onRTTEnabled(const std::string& reply);
    void onRTTFailure(const platform::CallError& error);
    void RegisterListeners();

    static inline bool firstTime = true;
};
