#pragma once

#include <functional>
#include <string>

namespace platform {

// Why a call to the backend failed.
struct CallError {
    static constexpr int NetworkStatus = 900;
    static constexpr int NetworkReason = 90001;
    static constexpr int LoginLostStatus = 403;
    static constexpr int LoginLostReason = 40304;
    static constexpr int StorageStatus = 503;

    int status = 0;
    int reason = 0;
    std::string message;

    static CallError Network() { return {NetworkStatus, NetworkReason, "Network error"}; }
    static CallError LoginLost() { return {LoginLostStatus, LoginLostReason, "Not logged in"}; }

    // Whether the same request may yet succeed: nothing was wrong with the request itself.
    bool IsTemporary() const
    {
        return reason == NetworkReason || reason == NetworkStatus || reason == LoginLostReason ||
               status == StorageStatus;
    }
};

// Either may be empty. They outlive their maker: wrap them in `engine::Bind` unless that lives for good.
using SuccessCallback = std::function<void(const std::string& reply)>;
using FailureCallback = std::function<void(const CallError& error)>;

} // namespace platform
