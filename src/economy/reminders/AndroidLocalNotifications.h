#pragma once

#include "engine/scene/Component.h"
#include "platform/notifications/Notifications.h"

// Schedules the two notifications that invite the player back. Each schedule replaces the one before, so they
// move on for as long as the game is played.
class AndroidLocalNotifications : public engine::Component {
public:
    static constexpr const char* TYPE_CHANNEL_REMIND = "ChannelRemind";
    static constexpr const char* CHANNEL_ID_REMIND = "Remind_Game";
    static constexpr int FIRST_REMIND_NOTIFICATION_ID = 1001;
    static constexpr int SECOND_REMIND_NOTIFICATION_ID = 1002;

    static inline engine::Ref<AndroidLocalNotifications> instance;

    // Logs the permission and, if the player has given it, schedules both reminders. Returns the permission.
    static platform::Notifications::Permission SendRemindersIfAllowed();
    void SendNotification(std::string_view typeChannel, int notificationId);

private:
    void OnCreate() override;
    static platform::Notifications::Notification CreateRemindNotification(int notificationId);
};
