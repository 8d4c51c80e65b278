/*
 * Builds the general dialog's nodes and binds them to the references that `HandleDataRuntime`
 * fills later.
 */
#include "shell/PopUpGeneralMenu.h"
#include "shell/view/Scaffold.h"

void PopUpGeneralMenu::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopUpGeneralMenu>(root);
    menu.textHeader = title;
    menu.GO_BtClose = btClose.Node();
    menu.message = ui::Text(content).FontSize(19).Centered().Shrink().Margin(theme::gapTiny, theme::gap);

    // All three buttons share one row and start hidden. `ShowButton` reveals either `btOk` alone
    // or the pair, so the row serves both forms.
    const auto buttons = ui::Row(content, theme::gap);
    menu.btNo = ui::TextButton(buttons, "btNo", theme::secondaryButton).Grow().Hidden();
    menu.btYes = ui::TextButton(buttons, "btYes", theme::primaryButton).Grow().Hidden();
    menu.btOk = ui::TextButton(buttons, "btOk", theme::primaryButton).Grow().Hidden();
}
