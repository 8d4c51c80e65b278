#pragma once

#include "engine/core/Object.h"
#include "platform/backend/Transport.h"

namespace platform {

// The road to a backend that runs inside the game's own process.
class EmbeddedTransport : public Transport, public engine::Object {
public:
    // The backend, as plain functions that answer at once.
    struct Host {
        std::function<std::string(const std::string& request)> call;
        std::function<int(std::function<void(std::string)> send, std::function<void()> close)> openChannel;
        std::function<void(int channel, const std::string& message)> channelMessage;
        std::function<void(int channel)> closeChannel;
    };

    explicit EmbeddedTransport(Host host) : host(std::move(host)) {}
    ~EmbeddedTransport() override { CloseChannel(); }

    void Call(std::string request, OnReply onReply) override;
    void OpenChannel(ChannelListener listener) override;
    void SendOnChannel(std::string message) override;
    void CloseChannel() override;

private:
    struct Channel : engine::Object {
        int id = 0;
    };

    Host host;
    std::unique_ptr<Channel> channel;
};

} // namespace platform
