#pragma once

#include "engine/core/Current.h"

#include <cstdint>
#include <string>

namespace platform {

// Notifications that the device shows by itself at a later time.
class Notifications : public engine::Current<Notifications> {
public:
    enum class Permission { NotRequested, Allowed, Denied, RequestPending };
    enum class Status { Unavailable, Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id, name, description;
        int importance = 0;
        bool showsBadge = false, lights = false, vibrates = false, bypassesDoNotDisturb = false;
    };
    struct Notification {
        std::string title, text;
        std::int64_t fireTime = 0; // seconds since 1970
        bool showsTimestamp = false;
    };

    virtual ~Notifications() = default;

    virtual Permission GetPermission() const = 0;
    // The permission is `RequestPending` until the player has answered.
    virtual void RequestPermission() = 0;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;

    virtual Status StatusOf(int id) const = 0;
    // Replaces a pending notification of that id.
    virtual void Send(int id, const std::string& channelId, const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;

    static const char* NameOf(Permission permission)
    {
        constexpr const char* names[] = {"NotRequested", "Allowed", "Denied", "RequestPending"};
        return names[int(permission)];
    }
};

} // namespace platform
