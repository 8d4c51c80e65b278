/*
 * Builds the winner's pop-up with its changing parts held back: the trophy container is empty, and
 * the claim button and both showers are hidden until the class's timed steps bring them in.
 */
#include "cardgame/ui/PrizeView.h"
#include "online/tournament/PopUpClaimRewardTorneo.h"
#include "screens/ScreenPieces.h"

namespace {

view::Box Waterfall(ui::Parent whole, const char* picture, float perSecond)
{
    const auto shower = ui::Make<ui::Particles>(whole, "waterfall").Size(1).Anchor(ui::anchor::Bottom);
    shower->sprite = engine::LoadSprite(picture);
    shower->rate = perSecond;
    shower->particleSize = 40;
    shower->speed = 1000;
    shower->spread = 14;
    shower->lifetime = 2.6f;
    // Emission is switched on here, so that PressBtClaim needs only to activate the hidden box.
    shower->StartEmission();
    return engine::Ref<ui::Box>(shower.Hidden());
}

} // namespace

void PopUpClaimRewardTorneo::Build(engine::Node& root)
{
    auto [menu, whole] = view::BarePopUp<PopUpClaimRewardTorneo>(root);
    const auto page = view::Page(whole);
    menu.GO_ContainerAnimWin = ui::Stack(page).Grow();

    view::SectionTitle(page, "labelPrize", "REWARDS");
    const auto prizes = ui::Row(page, theme::gap).Align(ui::Align::Stretch);
    menu.coinsText = view::RewardTile(prizes, "Items/coin");
    menu.gemsText = view::RewardTile(prizes, "Items/gem");
    menu.trophyText = view::RewardTile(prizes, "");
    // The tile hands back only its label, so the picture is found through the label's parent; the
    // trophy's sprite is set once the tier is known.
    menu.imgTrofeo = menu.trophyText->GetNode().Parent()->GetInChildren<ui::Image>(true);

    const auto footer = ui::Stack(page).Height(theme::buttonHeight).Margin(0, theme::gapSmall);
    menu.GO_ButtonClaim = ui::TextButton(footer, "btClaim", theme::primaryButton, Tr("OBTAIN"))
                              .OnClick(menu, &PopUpClaimRewardTorneo::PressBtClaim)
                              .Hidden();

    menu.GO_WaterfallCoins = Waterfall(whole, "Items/coin", 26);
    menu.GO_WaterfallGems = Waterfall(whole, "Items/gem", 9);
}
