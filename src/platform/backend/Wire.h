#pragma once

#include "engine/core/Json.h"
#include "platform/backend/Callbacks.h"

// The envelopes of docs/PROTOCOL.md.
namespace platform::wire {

constexpr const char* CallPath = "/call";
constexpr const char* ChannelPath = "/events";

inline std::string Request(std::string_view operation, const std::string& token, const Json& arguments)
{
    return ToText({{"operation", operation}, {"token", token}, {"data", arguments}});
}

inline std::string Hello(const std::string& token)
{
    return ToText({{"token", token}});
}

// How the backend closes a channel whose token is no login.
constexpr std::uint16_t LoginUnknownClose = 4403;

constexpr const char* Connected = R"({"service":"channel","operation":"CONNECTED"})";
constexpr const char* Heartbeat = R"({"service":"channel","operation":"HEARTBEAT"})";

// Absent for a success. What is no envelope at all did not come from the backend, but from the way there.
inline std::optional<CallError> ErrorOf(const JsonView& reply)
{
    constexpr int success = 200;
    const auto status = reply["status"].AsInt();
    if (!status) return CallError::Network();
    if (*status == success) return {};
    return CallError{*status, reply["reason_code"].IntOr(0), reply["status_message"].TextOr()};
}

} // namespace platform::wire
