#pragma once

#include <string>

namespace platform {
struct PushMessage;
}

// A push message as the game shows it in a banner.
struct DataTopNotification {
    std::string title;
    std::string message;
    std::string nameAvatar;
    std::string fromId;
    std::string type = "system";
    std::string fromName;
    bool isHidden = false;
    bool hasExtraMessage = false;
    bool ready = false; // false without a message

    DataTopNotification() = default;
    explicit DataTopNotification(const platform::PushMessage& push);
};
