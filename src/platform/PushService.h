#pragma once

#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "platform/PushMessage.h"

namespace platform {

class BackendClient;

// Push messages. On a desktop they come over the backend's real-time channel.
class PushService : public engine::Current<PushService>, public engine::Object {
public:
    // Both are raised on the main thread.
    engine::Event<const std::string&> OnToken;
    engine::Event<const PushMessage&> OnMessage;

    explicit PushService(BackendClient& client);

    // Answers on a later frame whether push messages and analytics can work on this device.
    void CheckDependencies(std::function<void(bool available)> onChecked);

    // `OnToken` follows on a later frame.
    void RequestToken();

private:
    void Receive(const std::string& text);
};

} // namespace platform
