#pragma once

#include "engine/core/Json.h"
#include "platform/notifications/Notifications.h"

namespace platform {

// The desktop's notifications: the permission, the channels and the schedule in one file of the data folder.
// One whose time has passed counts as delivered.
class StoredNotifications : public Notifications {
public:
    static constexpr const char* FileName = "notifications.json";

    StoredNotifications();

    Permission GetPermission() const override;
    void RequestPermission() override;
    bool HasChannel(const std::string& id) const override;
    void RegisterChannel(const Channel& channel) override;
    Status StatusOf(int id) const override;
    void Send(int id, const std::string& channelId, const Notification& notification) override;
    void Cancel(int id) override;

private:
    void Save() const;

    std::optional<bool> allowed;
    Json channels = Json::object(), schedule = Json::object();
    bool asking = false;
};

} // namespace platform
