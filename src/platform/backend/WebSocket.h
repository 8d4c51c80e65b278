#pragma once

#include "platform/backend/Transport.h"

#include <chrono>
#include <memory>

namespace platform {

// One WebSocket on a thread of its own, open from its creation to its destruction. An https address gives
// TLS with a verified certificate. The listener runs on the main thread, and only while this lives.
class WebSocket {
public:
    WebSocket(const std::string& url, Transport::ChannelListener listener);
    ~WebSocket();

    // Messages that are sent before the connection is up wait for it.
    void Send(std::string message);

    // For a few seconds after a `Send`, until anything comes back.
    bool IsAwaitingAnswer() const;

private:
    struct Connection;

    std::shared_ptr<Transport::ChannelListener> listener;
    std::shared_ptr<Connection> connection;
    std::chrono::steady_clock::time_point lastSent;
};

} // namespace platform
