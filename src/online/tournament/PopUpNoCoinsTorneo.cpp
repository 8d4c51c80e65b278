/*
 * Tells the player what a tournament's fee is short of, with one picture for each currency and a
 * message that names the tournament and the currency. Build makes the dialog, and OnStart fits it
 * to the payload or closes it if there is none. The shop button opens the store in this pop-up's
 * place.
 */
#include "online/tournament/PopUpNoCoinsTorneo.h"

#include "cardgame/ui/PrizeView.h"
#include "engine/text/Utf8.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/EconomyPayloads.h"
#include "state/payloads/OnlinePayloads.h"

namespace {

constexpr float pictureSize = 120;

} // namespace

void PopUpNoCoinsTorneo::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpNoCoinsTorneo>(root, "ATTENTION");
    PopUpNoCoinsTorneo& menu = card.menu;
    const auto pictures = ui::Row(card.content, theme::gap).Justify(ui::Justify::Center);
    menu.containerCoins = ui::Picture(pictures, "Store/coins_2").Size(pictureSize);
    menu.containerGems = ui::Picture(pictures, "Store/gems_2").Size(pictureSize).Hidden();
    menu.message = ui::Text(card.content).Centered();

    const auto buttons = view::Buttons(card.content, "btNo", "CLOSE", "btShop", "SHOP");
    buttons.row->SetActive(true);
    buttons.plain.OnClick(menu, &PopUpNoCoinsTorneo::PressButtonClose);
    buttons.main.OnClick(menu, &PopUpNoCoinsTorneo::PressButtonShop);
}

void PopUpNoCoinsTorneo::OnStart()
{
    const auto* data = Payload<DataPopUpNoCoinsTorneo>();
    if (!data) return ClosePopUp();
    // With neither flag set, coins are shown, so that the dialog always has a picture. Both flags
    // give both pictures and COINS_GEMS; gems alone give the gem picture and GEMS.
    const bool showsCoins = data->enableCoins || !data->enableGems;
    containerCoins->SetActive(showsCoins);
    containerGems->SetActive(data->enableGems);
    const char* currencyKey = !data->enableGems ? "COINS" : showsCoins ? "COINS_GEMS" : "GEMS";
    message->SetText(
        Tr("MESSAGE_NO_COINS_TORNEO",
           {{"[%typeTorneo]", engine::Utf8::ToUpper(data->nameTorneo)}, {"[%typeCoins]", Tr(currencyKey)}}));
}

void PopUpNoCoinsTorneo::PressButtonShop()
{
    OpenPopUpStore();
    ClosePopUp();
}

void PopUpNoCoinsTorneo::OpenPopUpStore()
{
    uiManager->CreatePopUpStore({{{"coins", "coins"}, {"gems", "gems"}}, Tr("SHOP"), ""}, "popUpStore");
}
