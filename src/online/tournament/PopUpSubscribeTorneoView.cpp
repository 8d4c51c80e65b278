/*
 * Lays out the offer pop-up and fits it to wide screens. Build makes the parts for both forms of
 * the offer, the choice with its fee and the single join button, and HandleDataRuntime later shows
 * one form and hides the other. The scene, the prizes and the texts that depend on the tier are
 * filled in there as well.
 */
#include "cardgame/ui/PrizeView.h"
#include "online/tournament/PopUpSubscribeTorneo.h"
#include "screens/ScreenPieces.h"
#include "shell/widgets/BarCoins.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float tabletRatio = 0.65f, tabletMatch = 0.315f, tabletPictureScale = 1.15f;
constexpr float widePhoneRatio = 0.54f, widePhoneMatch = 0.43f;

} // namespace

void PopUpSubscribeTorneo::Build(engine::Node& root)
{
    using Self = PopUpSubscribeTorneo;
    auto [menu, whole] = view::BarePopUp<Self>(root);
    const auto page = view::Page(whole).Gap(theme::gapSmall);

    const auto header = ui::Row(page, theme::gapSmall);
    menu.coinsBar = BarCoins::Build(header, BarCoins::TYPE_COINS::COINS);
    menu.gemsBar = BarCoins::Build(header, BarCoins::TYPE_COINS::GEMS);
    ui::Spacer(header);
    ui::IconButton(header, "btClose", "Icons/close").OnClick(menu, &Self::PressBtClose);

    // This text stays where the case has no title of its own, as with P_P_LOST in a choice.
    menu.title = ui::Text(page, theme::title, Tr("NEW_TOURNAMENT")).Centered().OneLine();
    menu.GO_ContainerAnim = ui::Stack(page).Grow();

    view::SectionTitle(page, "labelPrize", "TOURNAMENT_PRIZE");
    const auto prizes = ui::Row(page, theme::gap).Align(ui::Align::Stretch);
    menu.gemsPrize = view::RewardTile(prizes, "Items/gem");
    menu.torneoPrize = view::RewardTile(prizes, "");
    // RewardTile returns the label, so the trophy's picture is reached through the label's parent.
    menu.imgTrophy = menu.torneoPrize->GetNode().Parent()->GetInChildren<ui::Image>(true);

    menu.textFooter = ui::Text(page).Centered();
    menu.containerFee = ui::Row(page, theme::gapSmall).Justify(ui::Justify::Center).Hidden();
    menu.labelFee = ui::Text(menu.containerFee, theme::strong).TextColor(theme::brassLight).OneLine();
    ui::Picture(menu.containerFee, "Items/coin").Size(theme::iconSize);

    constexpr const char* joinKey = "TEXT_BUTTON_REGISTRATION_TORNEO";
    const auto choice = view::Buttons(page, "btRefuse", "NO", "btAccept", joinKey);
    menu.GO_ContainerChoice = choice.row;
    // The label is kept because N_R_LOST replaces its NO with the name of the beginners' tier.
    menu.textBtRefuse = choice.plain.OnClick(menu, &Self::PressButtonRefuse)->label;
    choice.main.OnClick(menu, &Self::PressButtonAccept);
    menu.GO_ButtonAutoSubscribe = ui::TextButton(page, "btJoin", theme::primaryButton, Tr(joinKey))
                                      .OnClick(menu, &Self::PressButtonAutoSubscribe)
                                      .Hidden();
}

void PopUpSubscribeTorneo::CorrectionCanvasScaler()
{
    const float ratio = ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // A ratio of 0.6 takes 0.43; one of 0.7 takes 0.315 and also scales the scene by 1.15. At 0.54
    // or less nothing changes.
    if (ratio > widePhoneRatio) SetCanvasMatch(ratio > tabletRatio ? tabletMatch : widePhoneMatch);
    if (ratio > tabletRatio) GO_ContainerAnim->GetNode().SetLocalScale(tabletPictureScale);
}
