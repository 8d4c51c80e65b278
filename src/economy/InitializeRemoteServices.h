#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace platform::RemoteConfig {
struct Response;
}

// Fetches the remote configuration after the first login attempt and copies its values to their owners.
// Start-up waits for it, so it completes without a connection too: from the cache, or with the defaults.
class InitializeRemoteServices : public engine::Component {
public:
    static constexpr const char* PRODUCTION = "production";
    static constexpr const char* PREVIEW = "preview";

    static inline engine::Ref<InitializeRemoteServices> instance;
    static inline bool isInitialized = false; // it has run with a connection
    static inline bool isReady = false;       // the last `Init` followed a successful login

    // Carries `isReady`.
    static inline engine::Event<bool> OnRecoveryCompleted;

    // Once `isInitialized`, it does nothing and raises nothing.
    void Init(bool hasConnection);
    void ApplyRemoteConfig(const platform::RemoteConfig::Response& response);

private:
    void OnCreate() override;
};
