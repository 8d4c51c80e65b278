#pragma once

#include "engine/web/Web.h"
#include "platform/backend/Transport.h"

#include <deque>

namespace platform {

class WebSocket;

// The road to a backend at an http or https address. Calls go one at a time, so that the backend sees them
// in the order in which they were made; events come over a WebSocket.
class NetworkTransport : public Transport {
public:
    // Without a scheme the address is http.
    explicit NetworkTransport(std::string address);
    ~NetworkTransport() override;

    void Call(std::string request, OnReply onReply) override;
    void OpenChannel(const std::string& token, ChannelListener listener) override;
    void SendHeartbeat() override;
    void CloseChannel() override;
    void Update() override;
    std::string BaseUrl() const override { return baseUrl; }
    bool IsBusy() const override;

private:
    struct WaitingCall {
        std::string request;
        OnReply onReply;
    };

    void SendNext();

    std::string baseUrl;
    std::deque<WaitingCall> waiting; // the first is `inFlight`
    std::optional<engine::WebRequest> inFlight;
    std::unique_ptr<WebSocket> socket;
};

} // namespace platform
