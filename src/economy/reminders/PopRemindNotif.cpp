/*
 * Runs the dialog that leads to the device's permission request. Accepting starts a routine that
 * asks, waits for the answer, has the reminders scheduled if allowed and closes the dialog.
 */
#include "economy/reminders/PopRemindNotif.h"

#include "economy/analytics/HandleAnalytics.h"
#include "economy/reminders/AndroidLocalNotifications.h"
#include "state/config/RemoteTexts.h"

using platform::Notifications;

void PopRemindNotif::HandleDataRuntime()
{
    HandleAnalytics::ShowPopUpRemindNotif();
    const std::string remote = RemoteTexts::Translate(RemoteTexts::MESSAGE_REMIND_NOTIF);
    // An empty remote text keeps the one set in Build.
    if (!remote.empty()) message->SetText(remote);
}

void PopRemindNotif::PressBtAccept()
{
    HandleAnalytics::PressBtAcceptPopUpNotifCustom();
    StartRoutine(RequestPermission());
}

engine::Routine PopRemindNotif::RequestPermission()
{
    Notifications::Get().RequestPermission();
    // Any status but pending ends the wait, so a refusal closes the dialog too.
    co_await engine::WaitUntil(
        [] { return Notifications::Get().GetPermission() != Notifications::Permission::RequestPending; });
    if (AndroidLocalNotifications::SendRemindersIfAllowed() == Notifications::Permission::Allowed)
        HandleAnalytics::PressBtAcceptPopUpNotifSystem();
    ClosePopUp();
}
