/*
 * Keeps a counter and a due time for each kind of in-app reminder and raises OnLocalMessageActive
 * when one is due. The first check only stores a record; later ones compare its time with the
 * clock, and a showing moves the record on. The permission reminder also depends on the permission
 * and the number of logins.
 */
#include "economy/reminders/HandleLocalScheduledMessages.h"

#include "engine/scene/Persistent.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "platform/notifications/Notifications.h"
#include "state/User.h"

#include <fmt/format.h>

namespace {

constexpr int daysPerStep = 3;
constexpr std::int64_t loginsPerStep = 3;
constexpr int lastStep = 7;
constexpr int restartStep = 2;

struct Record {
    int counter;
    std::int64_t timeStamp;
};

std::optional<Record> LoadRecord(const std::string& key)
{
    const Json document = ParseJson(engine::Settings::GetString(key));
    const auto counter = JsonView(document)["counter"].AsInt();
    const auto timeStamp = JsonView(document)["timeStamp"].AsLong();
    // A record that lacks either number counts as none, so the reminder starts over with its first
    // delay.
    if (!counter || !timeStamp) return std::nullopt;
    return Record{*counter, *timeStamp};
}

void SaveRecord(const std::string& key, Record record)
{
    engine::Settings::SetString(
        key, fmt::format(R"({{"counter": {},"timeStamp": {}}})", record.counter, record.timeStamp));
}

} // namespace

void HandleLocalScheduledMessages::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

bool HandleLocalScheduledMessages::LacksNotificationPermission()
{
    using Permission = platform::Notifications::Permission;
    const Permission permission = platform::Notifications::Get().GetPermission();
    return permission == Permission::NotRequested || permission == Permission::Denied;
}

void HandleLocalScheduledMessages::CheckScheduledLocalMessage(const std::string& typeMessage)
{
    const bool aboutPermission = typeMessage == REMIND_PERMISSION_NOTIFICATIONS;
    if (!aboutPermission && typeMessage != REMIND_STORY_MODE) return;

    const std::int64_t now = engine::Time::WallSeconds();
    const auto record = LoadRecord(typeMessage);
    if (!record) {
        const int days = aboutPermission ? STEP_DAY_REMIND_PERMISSIONS_NOTIF : STEP_DAY_REMIND_STORY;
        return SaveRecord(typeMessage, {1, now + days * SECOND_DAY});
    }
    // With counter 2 the product is 6, so the sixth login is still held back and the seventh
    // passes. Returning here leaves the record as it is, and a due time already past stays due.
    if (aboutPermission &&
        (!LacksNotificationPermission() || record->counter * loginsPerStep >= User::LOGIN_COUNT))
        return;
    if (record->timeStamp >= now) return;

    // From 1 the counter goes to 2 and the next wait is 2 * 3 = 6 days; it grows to 7 and 21 days,
    // then falls back to 2 and 6 days.
    const int counter = record->counter >= lastStep ? restartStep : record->counter + 1;
    // Saved before the event, so a check made by a listener finds the new due time and does not
    // raise it again.
    SaveRecord(typeMessage, {counter, now + counter * SECOND_DAY * daysPerStep});
    OnLocalMessageActive.Raise(typeMessage);
}
