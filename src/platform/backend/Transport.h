#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Carries the client's texts to a backend and back, and understands none of them. Its callbacks run on the
// main thread, and never inside the call that caused them.
class Transport {
public:
    // Absent when the network failed.
    using OnReply = std::function<void(std::optional<std::string> reply)>;

    struct ChannelListener {
        std::function<void(const std::string& message)> onMessage;
        std::function<void()> onDropped;      // also when it could not be opened
        std::function<void()> onLoginUnknown; // in place of `onDropped`: the backend knows no such login
    };

    virtual ~Transport() = default;

    // Exactly one answer, after a bounded wait; answers keep the order of their calls.
    virtual void Call(std::string request, OnReply onReply) = 0;

    // There is one channel. Its first message is the backend's greeting; after `CloseChannel` its listener
    // hears nothing more.
    virtual void OpenChannel(const std::string& token, ChannelListener listener) = 0;
    virtual void SendHeartbeat() = 0;
    virtual void CloseChannel() = 0;

    // Once a frame.
    virtual void Update() {}

    // What the address of a file on the backend is relative to.
    virtual std::string BaseUrl() const { return {}; }

    // Whether an answer is on its way from another thread.
    virtual bool IsBusy() const { return false; }
};

} // namespace platform
