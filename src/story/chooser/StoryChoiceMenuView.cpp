/*
 * Lays out the world chooser and connects its buttons to the menu's methods. From top to bottom
 * come the navigation bar with two extra buttons, the currency counters, the carousel and the room
 * for the promotion. The tiles are not made here, as Populate adds them at each showing.
 */
#include "story/chooser/StoryChoiceMenu.h"

#include "engine/scene/Node.h"
#include "screens/ScreenLink.h"
#include "screens/ScreenPieces.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/NavigationBar.h"

void StoryChoiceMenu::Build(engine::Node& root)
{
    auto [menu, content] =
        view::Screen<StoryChoiceMenu>(root, Velmora::NameMenu::StoryChoiceMenu, "TAB_STORYMODE");
    menu.navigationBar->RebindBack(*menu.navigationBar, &NavigationBar::PressBtBackFromChoiceStoryMenu);
    // The ScreenLink must name the same screen that the click handler opens.
    ui::IconButton(menu.navigationBar->accessories, "btMiniGames", "Icons/wheel", theme::quietButton)
        .OnClick(menu, &StoryChoiceMenu::PresBtMiniGames)
        .Node()
        .Add<ScreenLink>(&UI_Manager::GO_MiniGamesMenu);
    ui::IconButton(menu.navigationBar->accessories, "btStore", "Icons/store", theme::quietButton)
        .OnClick(menu, &StoryChoiceMenu::PressBtShop)
        .Node()
        .Add<ScreenLink>(&UI_Manager::GO_StoreMenu);

    menu.currencies =
        story::Currencies::Build(ui::Row(content, theme::gapSmall).Justify(ui::Justify::Center));

    // The negative margin cancels the page's own at the sides, so the carousel can use the full
    // width.
    const auto stage = ui::Stack(content).Grow().Shrink().Margin(-theme::pageMargin, 0);
    menu.scrollSnap = ui::Make<ui::Carousel>(stage, "worlds");
    view::CarouselArrows(stage, *menu.scrollSnap);
    menu.containerAutopromo = ui::Column(content).Name("containerAutopromo");
}
