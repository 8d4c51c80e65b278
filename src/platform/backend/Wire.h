#pragma once

#include "engine/core/Json.h"
#include "platform/backend/Callbacks.h"

// The envelopes of docs/PROTOCOL.md.
namespace platform::wire {

constexpr const char* CallPath = "/api";
constexpr const char* ChannelPath = "/events";

inline std::string Request(std::string_view operation, const std::string& token, const Json& arguments)
{
    return ToText({{"op", operation}, {"token", token}, {"args", arguments}});
}

inline std::string Hello(const std::string& token)
{
    return ToText({{"token", token}});
}

inline std::string Heartbeat()
{
    return R"({"service":"heartbeat"})";
}

// Absent for a success. What is no envelope at all did not come from the backend, but from the way there.
inline std::optional<CallError> ErrorOf(const JsonView& reply)
{
    constexpr int success = 200;
    const auto status = reply["status"].AsInt();
    if (!status) return CallError::Network();
    if (*status == success) return {};
    return CallError{*status, reply["reason"].IntOr(0), reply["message"].TextOr()};
}

} // namespace platform::wire
