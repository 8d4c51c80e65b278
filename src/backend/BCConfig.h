#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace platform {
class BackendClient;
}

// The backend object, kept across scenes. It drives the client, tries to log in until that has worked, and
// logs in afresh when the player returns from a long absence.
class BCConfig : public engine::Component {
public:
    static constexpr float TIME_UPDATE_LOGIN = 16;
    static inline int TIME_FOR_RECONNECT = 1140; // seconds

    static inline engine::Ref<BCConfig> instance;
    static inline std::string APP_ID_BRAINCLOUD;
    static inline engine::Event<bool> OnChanegApplicationFocus;

    static engine::Ref<BCConfig> GetInstance() { return instance; }
    static platform::BackendClient& GetBrainCloud();

    // Whether the player is logged in; false too before there is a backend object.
    static bool Available();

    void InitializeLogin();
    void ForceInitializeLogin();

private:
    void OnCreate() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void RecoverConnection();
    engine::Routine ClosePopUpLoading(float delay);

    std::int64_t lastTimestampFocus = 0; // when the focus was last lost, in seconds
};
