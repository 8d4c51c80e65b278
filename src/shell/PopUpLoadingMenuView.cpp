/*
 * Builds the overlay as a centred card with an icon, a message and a button that stays hidden
 * until the data asks for it.
 */
#include "shell/PopUpLoadingMenu.h"
#include "shell/view/Scaffold.h"

void PopUpLoadingMenu::Build(engine::Node& root)
{
    auto [menu, whole] =
        view::BarePopUp<PopUpLoadingMenu>(root, {}, Velmora::NameMenu::PopUpLoadingMenu, layer::WaitOverlay);
    const auto card =
        ui::Panel(whole, theme::dialog).AlignSelf(ui::Align::Center).MinWidth(220).MaxWidth(320);
    card.Padding(theme::gapLarge + theme::gapTiny).Gap(theme::pageMargin);

    menu.image = ui::Icon(card, "Icons/spinner", 56, theme::brassLight);
    // The icon's own node, so that `Update` turns the picture and not the card.
    menu.imgTrans = menu.image->GetNode();
    menu.spriteLoading = menu.image->sprite;
    // At 60 frames a second this makes -300 degrees a second, or a full turn in 1.2 seconds.
    menu.speedRotation = -5;
    menu.msg = ui::Text(card, theme::heading).Centered();
    menu.button = ui::TextButton(card, "btLoading", theme::secondaryButton).Hidden();
}
