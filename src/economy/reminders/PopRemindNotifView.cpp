/*
 * Lays out the dialog about notifications, with its text and two buttons tied to the methods of
 * PopRemindNotif.
 */
#include "economy/reminders/PopRemindNotif.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

void PopRemindNotif::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopRemindNotif>(root, "REMIND_NOTIF_TITLE");
    btClose.Hidden();
    ui::Icon(content, "Icons/bell", 72, theme::brassLight);
    // Kept in the menu because HandleDataRuntime may replace the text when the dialog starts.
    menu.message = ui::Text(content, theme::body, Tr("REMIND_NOTIF_TEXT")).FontSize(19).Centered();
    const auto buttons = ui::Row(content, theme::gap);
    ui::TextButton(buttons, "btDecline", theme::secondaryButton, Tr("NO"))
        .Grow()
        .OnClick(menu, &PopRemindNotif::PressBtDecline);
    ui::TextButton(buttons, "btAccept", theme::primaryButton, Tr("ACCEPT"))
        .Grow()
        .OnClick(menu, &PopRemindNotif::PressBtAccept);
}
