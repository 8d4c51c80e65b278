#pragma once

#include <map>
#include <string>

namespace platform {

// A message of the push service: what a notification would show, and data for the game.
struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

} // namespace platform
