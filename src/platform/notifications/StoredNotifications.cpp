/*
 * Keeps the permission, the channels and the schedule in memory as the working copy, and writes
 * them all to one file after each change. The constructor is the only place that reads the file.
 * Nothing here shows a notification or runs a timer: a status is worked out from the stored time
 * whenever it is asked for.
 */
#include "platform/notifications/StoredNotifications.h"

#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"
#include "platform/device/SystemUi.h"

namespace platform {

StoredNotifications::StoredNotifications()
{
    // A file that can't be read counts as empty text, and the members then keep what the header
    // gives them.
    const Json document = ParseJson(engine::DataFolder::Read(FileName).value_or(""));
    const JsonView stored = document;
    // There are three states: no value until the player has answered, then true or false. Save
    // writes the missing value as null.
    allowed = stored["allowed"].AsBool();
    // Anything but an object is passed over, so that `channels` and `schedule` remain objects that
    // can be indexed by key.
    if (stored["channels"].IsObject()) channels = stored["channels"].Copy();
    if (stored["schedule"].IsObject()) schedule = stored["schedule"].Copy();
}

Notifications::Permission StoredNotifications::GetPermission() const
{
    // This test comes first, because during a repeated request `allowed` still holds the earlier
    // refusal.
    if (asking) return Permission::RequestPending;
    if (!allowed) return Permission::NotRequested;
    return *allowed ? Permission::Allowed : Permission::Denied;
}

void StoredNotifications::RequestPermission()
{
    // Only a granted permission or an open dialog stops the request. After a refusal value_or
    // gives false, so the player can be asked again.
    if (asking || allowed.value_or(false)) return;
    asking = true;
    const SystemUi::Dialog dialog(
        "notificationPermission", {"Notifiche", "Notifications"},
        {"Consenti a Briscola di inviarti notifiche?", "Allow Briscola to send you notifications?"});
    // Makes the handler for either button. `asking` is not stored, so a dialog left unanswered at
    // the end of a run leaves the earlier answer in force.
    const auto answer = [this](bool allows) {
        return [this, allows] {
            asking = false;
            allowed = allows;
            Save();
        };
    };
    dialog.AddAnswer("btDeny", theme::secondaryButton, {"Non consentire", "Don't allow"}, answer(false));
    dialog.AddAnswer("btAllow", theme::primaryButton, {"Consenti", "Allow"}, answer(true));
}

bool StoredNotifications::HasChannel(const std::string& id) const
{
    return channels.contains(id);
}

void StoredNotifications::RegisterChannel(const Channel& channel)
{
    channels[channel.id] = {{"name", channel.name},
                            {"description", channel.description},
                            {"importance", channel.importance},
                            {"showsBadge", channel.showsBadge},
                            {"lights", channel.lights},
                            {"vibrates", channel.vibrates},
                            {"bypassesDoNotDisturb", channel.bypassesDoNotDisturb}};
    Save();
}

Notifications::Status StoredNotifications::StatusOf(int id) const
{
    const auto fireTime = JsonView(schedule)[std::to_string(id)]["fireTime"].AsLong();
    if (!fireTime) return Status::Unknown;
    // With a fire time of 1000, the status is Scheduled at second 999 and Delivered from second
    // 1000 on.
    return *fireTime > engine::Time::WallSeconds() ? Status::Scheduled : Status::Delivered;
}

void StoredNotifications::Send(int id, const std::string& channelId, const Notification& notification)
{
    // The id as text is the key, so a second Send with the same id overwrites the entry, even one
    // whose time has passed.
    schedule[std::to_string(id)] = {{"channel", channelId},
                                    {"title", notification.title},
                                    {"text", notification.text},
                                    {"fireTime", notification.fireTime},
                                    {"showsTimestamp", notification.showsTimestamp}};
    Save();
}

void StoredNotifications::Cancel(int id)
{
    // erase gives the number of entries removed, so cancelling an unknown id does not write the
    // file.
    if (schedule.erase(std::to_string(id))) Save();
}

void StoredNotifications::Save() const
{
    engine::DataFolder::Write(FileName, ToText({{"allowed", allowed ? Json(*allowed) : Json()},
                                                {"channels", channels},
                                                {"schedule", schedule}}));
}

} // namespace platform
