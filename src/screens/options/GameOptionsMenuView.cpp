/*
 * Builds the options screen as a column of deck carousel, variant carousel, points targets and
 * Continue button. The carousels' events are wired to the menu's handlers here, and the references
 * stored along the way are what OnEnable later uses to position, dim or hide each part.
 */
#include "screens/ScreenPieces.h"
#include "screens/options/GameModElement.h"
#include "screens/options/GameOptionsMenu.h"
#include "screens/options/PointsModElement.h"
#include "shell/widgets/NavigationBar.h"

using view::Box;

namespace {

constexpr float lowestDeck = 160, tallestDeck = 350;
constexpr float variantHeight = 104;
constexpr float sideMargin = 2 * theme::gapLarge;

void AddDecks(GameOptionsMenu& menu, ui::Parent page)
{
    view::SectionTitle(page, "titleDeck", "TITLE_DECK").Margin(sideMargin, 0);
    // The stage prefers a height of 350 and may give way down to 160 when space is short.
    const Box stage = ui::Stack(page).Height(tallestDeck).Shrink(lowestDeck);
    menu.carouselDecks = ui::Make<ui::Carousel>(stage, "carouselDecks");
    menu.carouselDecks->loops = true;
    menu.carouselDecks->OnPanelCentering.Add(&menu, &GameOptionsMenu::OnPanelCentering);
    menu.carouselDecks->OnPanelSelected.Add(&menu, &GameOptionsMenu::OnPanelSelected);
    view::CarouselArrows(stage, *menu.carouselDecks);
    ui::Text(page, theme::caption, Tr("HINT_DECK")).Centered().Margin(theme::pageMargin, 0);
}

void AddVariants(GameOptionsMenu& menu, ui::Parent page)
{
    const Box group = ui::Column(page, theme::gap).Margin(0, theme::gapSmall);
    menu.canvasGroup_ContainerGameMode = group;
    view::SectionTitle(group, "titleGameMod", "TITLE_GAME_MOD").Margin(sideMargin, 0);
    menu.carouselVariants = ui::Make<ui::Carousel>(group, "carouselVariants").Height(variantHeight);
    menu.carouselVariants->loops = true;
    // Each variant takes 0.3 of the width, so about three fit side by side (3 × 0.3 = 0.9).
    menu.carouselVariants->panelFraction = 0.3f;
    menu.carouselVariants->OnPanelCentering.Add(&menu, &GameOptionsMenu::OnPanelGameModDeselected);
    menu.carouselVariants->OnPanelSelected.Add(&menu, &GameOptionsMenu::OnPanelGameModSelected);
    // Adding the variants in enum order makes the panel index, the position in the vector and the
    // TypeGame value agree. The menu relies on this when it opens on the stored variant and when
    // it selects the centred one.
    for (int i = 0; i < GameModElement::VARIANT_COUNT; ++i)
        menu.variants.push_back(GameModElement::Build(menu.carouselVariants, Velmora::TypeGame(i)));
}

void AddPointsTargets(GameOptionsMenu& menu, ui::Parent page)
{
    using enum Velmora::TypePoints;
    const Box group = ui::Column(page, theme::gap).Margin(sideMargin, 0).Hidden();
    // The same group is kept twice: as a box, to dim it and block touches, and as a node, to
    // switch it on and off. It starts hidden, and OnEnable hides it again.
    menu.canvasGroup_ContainerPointsMode = group;
    menu.containerGamePoints = group.Node();
    view::SectionTitle(group, "tileGamePoints", "TITLE_POINTS_MOD");
    const Box tabs = ui::TabBar(group);
    for (const Velmora::TypePoints target : {SHORT, MIDDLE, LONG}) PointsModElement::Build(tabs, target);
}

} // namespace

void GameOptionsMenu::Build(engine::Node& root)
{
    auto [menu, content] =
        view::Screen<GameOptionsMenu>(root, Velmora::NameMenu::GameOptionsMenu, "GAME_OPTIONS");
    // The close button added below replaces the back button, so leaving from the bar passes
    // through PressBtClose.
    menu.navigationBar->ShowBackButton(false);
    menu.GO_ButtonClose =
        ui::IconButton(menu.navigationBar->accessories, "btClose", "Icons/close", theme::quietButton)
            .OnClick(menu, &GameOptionsMenu::PressBtClose)
            .Node();

    content.Padding(0, theme::pageMargin).Justify(ui::Justify::Center);
    AddDecks(menu, content);
    AddVariants(menu, content);
    AddPointsTargets(menu, content);
    // Shares its handler with the close button; the handler tells the two cases apart by
    // isNewPlayer, which also decides which button is visible.
    menu.containerBtContinue = ui::TextButton(content, "btContinue", theme::primaryButton, Tr("Continue"))
                                   .Height(60)
                                   .Margin(sideMargin, theme::gapSmall)
                                   .OnClick(menu, &GameOptionsMenu::PressBtClose)
                                   .Node();
}
