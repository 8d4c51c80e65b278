#pragma once

#include "engine/core/Object.h"
#include "platform/backend/Transport.h"

namespace platform {

// The road to a backend that runs inside the game's own process.
class EmbeddedTransport : public Transport, public engine::Object {
public:
    using Sink = std::function<void(const std::string& event)>;

    // The backend, as plain functions that answer at once.
    struct Host {
        std::function<std::string(const std::string& request)> call;
        // Nothing for a token that is no login, and for other refusals.
        std::function<std::optional<std::uint64_t>(const std::string& token, Sink)> openChannel;
        std::function<void(std::uint64_t channel)> closeChannel;
        // Whether a refusal was for a token that is no login. Without it, none is.
        std::function<bool(const std::string& token)> isUnknownLogin;
    };

    explicit EmbeddedTransport(Host host) : host(std::move(host)) {}
    ~EmbeddedTransport() override { CloseChannel(); }

    void Call(std::string request, OnReply onReply) override;
    void OpenChannel(const std::string& token, ChannelListener listener) override;
    void SendHeartbeat() override;
    void CloseChannel() override;

private:
    struct Channel : engine::Object {
        std::optional<std::uint64_t> id;
        bool loginUnknown = false;
        Sink deliver;
    };

    Host host;
    std::unique_ptr<Channel> channel;
};

} // namespace platform
