#pragma once

#include "engine/core/Json.h"

#include <functional>

// Switches that can change without a new version of the game. They come from the backend and are kept in
// the data folder for runs without a connection.
namespace platform::RemoteConfig {

enum class Origin { Defaults, Cached, Remote };

struct Response {
    Origin origin = Origin::Defaults;
    Json values;
};

// Always answers, on a later frame.
void Fetch(const std::string& environment, std::function<void(const Response&)> onCompleted);

} // namespace platform::RemoteConfig
