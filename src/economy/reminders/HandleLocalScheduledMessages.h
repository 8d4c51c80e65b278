#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Decides when an in-app reminder is due. Each has a counter and a due time in the settings, and waits longer
// after every showing.
class HandleLocalScheduledMessages : public engine::Component {
public:
    static constexpr const char* REMIND_STORY_MODE = "remindStoryMode";
    static constexpr const char* REMIND_PERMISSION_NOTIFICATIONS = "remindPermissionsNotification";
    static constexpr std::int64_t SECOND_DAY = 86400;
    static constexpr int STEP_DAY_REMIND_STORY = 2; // days before the first showing
    static constexpr int STEP_DAY_REMIND_PERMISSIONS_NOTIF = 2;

    static inline engine::Ref<HandleLocalScheduledMessages> instance;
    static inline engine::Event<const std::string&> OnLocalMessageActive;

    void CheckScheduledLocalMessage(const std::string& typeMessage);
    // Whether notifications are neither allowed nor being asked for.
    static bool LacksNotificationPermission();

private:
    void OnCreate() override;
};
