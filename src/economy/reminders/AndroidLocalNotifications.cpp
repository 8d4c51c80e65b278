/*
 * Schedules the two reminders through the device's notification service. SendRemindersIfAllowed
 * checks the permission and calls SendNotification for each id, which registers the channel, looks
 * at what became of the previous notification and sends a new one with a random text in the
 * player's language. Each id keeps its own delay and texts, and using the same ids every time is
 * what lets a new schedule take the place of the old.
 */
#include "economy/reminders/AndroidLocalNotifications.h"

#include "engine/core/Random.h"
#include "engine/scene/Persistent.h"
#include "engine/time/Time.h"
#include "shell/LangTranslate.h"

#include <spdlog/spdlog.h>

using platform::Notifications;

namespace {

constexpr const char* fullGameName = "Briscola Ondavera";
constexpr int highImportance = 4;
// In seconds: 259200 for the first reminder, 604800 for the second.
constexpr std::int64_t firstDelay = std::int64_t{3} * 86400;
constexpr std::int64_t secondDelay = std::int64_t{7} * 86400;
constexpr float resendDelay = 0.3f;

using Texts = std::array<const char*, 3>;
constexpr Texts arrayFirstIt{"Giocare a Briscola allena la mente. Resta in forma.",
                             "Rilassati con una bella partita a Briscola.",
                             "Scala le classifiche e diventa il migliore."};
constexpr Texts arraySecondIt{"E' un pò che manchi, ti aspettiamo per giocare a Briscola.",
                              "Non ti sarari scordato di noi :)",
                              "Torna a giocare a Briscola, nuove sfide ti aspettano."};
constexpr Texts arrayFirstEn{"Train your mind and keep fit.", "Relax with a good game of Briscola.",
                             "Climb the leaderboards and become the best."};
constexpr Texts arraySecondEn{"It's been a while, we're waiting for you to play.",
                              "You will not have forgotten about us :)",
                              "Come back to play, new challenges await you."};

} // namespace

void AndroidLocalNotifications::OnCreate()
{
    // Sets the `instance` through which the static SendRemindersIfAllowed works; until then that
    // call schedules nothing.
    engine::BecomeKeptInstance(instance, *this);
}

Notifications::Permission AndroidLocalNotifications::SendRemindersIfAllowed()
{
    const Notifications::Permission permission = Notifications::Get().GetPermission();
    spdlog::info("PERMISSIONS NOTIFICATIONS STATUS: {}", Notifications::NameOf(permission));
    // The returned permission tells what the player chose, not that anything was scheduled:
    // without an instance it can be Allowed with no reminder sent.
    if (permission == Notifications::Permission::Allowed && instance)
        for (const int id : {FIRST_REMIND_NOTIFICATION_ID, SECOND_REMIND_NOTIFICATION_ID})
            instance->SendNotification(TYPE_CHANNEL_REMIND, id);
    return permission;
}

void AndroidLocalNotifications::SendNotification(std::string_view typeChannel, int notificationId)
{
    if (typeChannel != TYPE_CHANNEL_REMIND) return;
    Notifications& service = Notifications::Get();
    // Android needs the channel before a notification can be posted to it, so this comes ahead of
    // any sending. It is skipped once the channel exists.
    if (!service.HasChannel(CHANNEL_ID_REMIND))
        service.RegisterChannel({.id = CHANNEL_ID_REMIND,
                                 .name = fullGameName,
                                 .description = "Informazioni sul gioco",
                                 .importance = highImportance,
                                 .showsBadge = true,
                                 .vibrates = true});
    if (notificationId != FIRST_REMIND_NOTIFICATION_ID && notificationId != SECOND_REMIND_NOTIFICATION_ID)
        return;

    // Captures the id by value, since it may run after this method has returned. The text and the
    // fire time are worked out when it runs.
    const auto send = [notificationId] {
        Notifications::Get().Send(notificationId, CHANNEL_ID_REMIND,
                                  CreateRemindNotification(notificationId));
    };
    const Notifications::Status status = service.StatusOf(notificationId);
    // A reminder already delivered is cancelled first, and the new one follows after a short
    // pause. In the other states, a pending one included, it is sent at once under the same id;
    // when the status is unavailable nothing is sent.
    if (status == Notifications::Status::Delivered) {
        service.Cancel(notificationId);
        After(resendDelay, send);
    } else if (status != Notifications::Status::Unavailable) {
        send();
    }
}

Notifications::Notification AndroidLocalNotifications::CreateRemindNotification(int notificationId)
{
    // Any id but the first is taken for the second, so the caller must have ruled out others, as
    // SendNotification does.
    const bool first = notificationId == FIRST_REMIND_NOTIFICATION_ID;
    const Texts& texts = LangTranslate::IsItalian() ? (first ? arrayFirstIt : arraySecondIt)
                                                    : (first ? arrayFirstEn : arraySecondEn);
    // The delay counts from this call: at second 1000000 the first reminder is set for 1259200 and
    // the second for 1604800.
    return {.title = fullGameName,
            .text = texts[engine::Random::Below(0, int(texts.size()))],
            .fireTime = engine::Time::WallSeconds() + (first ? firstDelay : secondDelay),
            .showsTimestamp = true};
}
