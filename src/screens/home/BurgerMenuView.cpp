/*
 * Lays out the side menu: a dimmed area that closes it when pressed, a thin brass edge, and the
 * drawer with its header and list of rows. Each row ties a name, an icon and a text key to a
 * handler of BurgerMenu. The nodes of the rows that depend on the scene are kept in the menu, for
 * BurgerMenu::OnEnable to show or hide.
 */
#include "BuildSettings.h"
#include "screens/ScreenLink.h"
#include "screens/ScreenPieces.h"
#include "screens/home/BurgerMenu.h"

using view::Box;

namespace {

constexpr float drawerWidth = 300;
// Used with opposite signs: as the offset of the closed menu and as the negative margin that makes
// up for it.
constexpr float slide = 60;

constexpr engine::Surface drawerFace{.top = theme::feltLight,
                                     .bottom = theme::night,
                                     .shadow = theme::black.WithAlpha(0.6f),
                                     .shadowBlur = 24};

} // namespace

void BurgerMenu::Build(engine::Node& root)
{
    auto [menu, whole] =
        view::BareScreen<BurgerMenu>(root, Velmora::NameMenu::BurgerMenu, {.closedOffset = {slide, 0}});

    // The dimming reaches past the left edge, so that it still covers the window while the menu slides.
    const Box across = ui::Row(whole).Align(ui::Align::Stretch).Margin({-slide, 0, 0, 0}).BlockTouches();
    across.Surface({theme::dimming});
    // Grows into the width that the edge and the drawer leave, so a press anywhere beside the
    // drawer closes the menu.
    ui::Pressable(across, "btOutside").Grow().OnClick(menu, &BurgerMenu::PressBtClose);
    ui::Stack(across).Width(2).Surface({theme::brassLight, theme::brassDark});
    const Box drawer =
        ui::Column(across).Width(drawerWidth).Surface(drawerFace).SafeArea().Padding(theme::gapSmall);

    const Box header = ui::Row(drawer).Padding({theme::gapLarge, theme::gapSmall, theme::gapTiny, 0});
    ui::Text(header, theme::title, Tr("MENU")).Name("labelMenu").Grow().OneLine();
    ui::IconButton(header, "btClose", "Icons/close").OnClick(menu, &BurgerMenu::PressBtClose);
    view::Ornament(drawer).Margin(theme::gapSmall, theme::gapTiny);

    const auto rows = ui::List(drawer)->Content();
    // The explicit return type matters: without it the lambda would return the node by value, not
    // the node that sits in the list.
    const auto row = [&, &menu = menu](const char* name, const char* icon, const char* key,
                                       void (BurgerMenu::*handler)()) -> engine::Node& {
        const auto button = ui::Pressable(rows, name).AsRow(theme::pageMargin).Surface(theme::well);
        button.Height(54).Padding(theme::pageMargin, 0).OnClick(menu, handler);
        ui::Icon(button, icon, 26, theme::brassLight);
        button->label = ui::Text(button, theme::strong, Tr(key)).Grow().OneLine();
        return button.Node();
    };
    menu.GO_Profile = row("btProfile", "Icons/profile", "PROFILE", &BurgerMenu::PressProfileMenu);
    menu.GO_Options = row("btOptions", "Icons/options", "OPTIONS", &BurgerMenu::PressOptionsButton);
    // The store's row gets a ScreenLink to the store's holder in UI_Manager, where the mini games
    // and the tournaments are handled in OnEnable.
    row("btStore", "Icons/store", "SHOP", &BurgerMenu::PressStoreButton)
        .Add<ScreenLink>(&UI_Manager::GO_StoreMenu);
    menu.GO_MiniGames = row("btMiniGames", "Icons/wheel", "MINI_GAMES", &BurgerMenu::PressMiniGamesButton);
    menu.GO_Leaderboards =
        row("btTournaments", "Icons/trophy", "TOURNAMENTS", &BurgerMenu::PressLeaderboardsButton);
    row("btHelp", "Icons/help", "HELP", &BurgerMenu::PressHelpButton);
    row("btContact", "Icons/mail", "CONTACT_US", &BurgerMenu::PressContactButton);
    row("btInfo", "Icons/info", "INFO", &BurgerMenu::PressInfoButton);
    // An empty LinkSite leaves this row out, since it would have nowhere to lead.
    if (*BuildSettings::LinkSite)
        row("btOtherGames", "Icons/globe", "OTHER_GAMES", &BurgerMenu::PressOtherGamesButton);
    menu.GO_Exit = row("btExit", "Icons/exit", "QUIT", &BurgerMenu::PressExitButton);
}
