/*
 * Turns texts from the backend's real-time channel into push messages, starting when the
 * constructor registers `Receive`. The dependency check answers true, and each token request draws
 * new random hex; both answers are posted, so they never run inside the call that asked.
 */
#include "platform/PushService.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"
#include "platform/backend/BackendClient.h"

namespace platform {

PushService::PushService(BackendClient& client)
{
    client.Channel().Register(RealTimeChannel::Service::Push, engine::Bind(this, &PushService::Receive));
}

void PushService::CheckDependencies(std::function<void(bool)> onChecked)
{
    engine::MainThread::Post([onChecked] { onChecked(true); });
}

void PushService::RequestToken()
{
    constexpr int tokenBytes = 16;
    engine::MainThread::Post(
        engine::Bind(this, [this] { OnToken.Raise(engine::SecureRandomHex(tokenBytes)); }));
}

void PushService::Receive(const std::string& text)
{
    const Json event = ParseJson(text);
    const JsonView push = JsonView(event)["data"];
    // A text without an object under `data` is dropped, and no event is raised.
    if (!push.IsObject()) return;
    PushMessage message{push["from"].TextOr(), push["notification"]["title"].TextOr(),
                        push["notification"]["body"].TextOr()};
    for (const auto& [key, value] : push["data"].Members()) message.data[key] = value.TextOr();
    OnMessage.Raise(message);
}

} // namespace platform
