/*
 * Lays out the end panel: a dimmed backdrop, and on it a framed card with the points page and the
 * buttons below.
 */
#include "cardgame/ui/EndGameMenu.h"
#include "cardgame/ui/PrizeView.h"
#include "engine/text/Utf8.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

void EndGameMenu::Build(engine::Node& root)
{
    auto [menu, whole] = view::BareScreen<EndGameMenu>(root, Velmora::NameMenu::EndGameMenu);
    // The backdrop takes the touches, so the table behind the panel does not react.
    ui::Stack(whole).Surface({theme::dimming}).BlockTouches();
    const auto card = view::FramedCard(
        ui::Column(whole).SafeArea().Justify(ui::Justify::Center).Padding(theme::pageMargin));
    menu.pointsPage = PointsPage::Build(card);

    menu.btContinue =
        ui::TextButton(card, "btContinue", theme::primaryButton, engine::Utf8::ToUpper(Tr("Continue")));
    const view::ButtonPair online =
        view::Buttons(card, "btExitMulti", "BT_EXIT_MULTI", "btChallenge", "BT_REVENGE_MULTI");
    // The row is kept as a whole because UpdatePointsPage shows either it or btContinue.
    menu.containerButtonsMulti = online.row;
    menu.btExitMulti = online.plain;
    menu.btChallenge = online.main;
}
