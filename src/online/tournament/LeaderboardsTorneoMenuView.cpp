/*
 * Builds the tournament screen and draws the line that marks the winning places. Build adds the
 * coin and gem bars to the navigation bar, then stacks the tier tabs, the title strip, the column
 * labels, the list and two buttons. Texts and colours that depend on the tier are left for
 * ShowEmptyTier, which sets them through the stored references.
 */
#include "engine/text/Utf8.h"
#include "online/tournament/LeaderboardsTorneoMenu.h"
#include "online/tournament/RowLeaderboard.h"
#include "online/tournament/TabLeaderboardTorneo.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/BarCoins.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float tabletRatio = 0.65f, tabletSlope = 0.6f;
constexpr float stripHeight = 58;
constexpr float winLineHeight = 26, winRuleHeight = 2;

void AddColumnLabels(ui::Parent content)
{
    // The two labels are spread to the ends of the row, the player on one side and the points on
    // the other.
    const auto row = ui::Row(content).Padding(theme::gap, 0).Justify(ui::Justify::Spread);
    for (const char* key : {"PLAYER_LABEL", "POINTS"})
        ui::Text(row, theme::overline, engine::Utf8::ToUpper(Tr(key))).OneLine();
}

} // namespace

void LeaderboardsTorneoMenu::Build(engine::Node& root)
{
    using Self = LeaderboardsTorneoMenu;
    auto [menu, content] = view::Screen<Self>(root, Velmora::NameMenu::LeaderboardsTorneoMenu, "TOURNAMENTS");
    menu.coinsBar = BarCoins::Build(menu.navigationBar->accessories, BarCoins::TYPE_COINS::COINS);
    menu.gemsBar = BarCoins::Build(menu.navigationBar->accessories, BarCoins::TYPE_COINS::GEMS);

    const auto tabRow = ui::Row(content, theme::gapSmall).Align(ui::Align::Stretch);
    // Each tab is built with its tier code, which ChangeTab later compares to find the one to
    // select.
    for (const char* tCode :
         {ConstantsApp::T_PRINCIPIANTI, ConstantsApp::T_REGIONALE, ConstantsApp::T_NAZIONALE})
        menu.tabs.emplace_back(TabLeaderboardTorneo::Build(tabRow, tCode));

    // The strip is kept as well as its labels, because ChangeTitle gives it another surface for
    // each tier.
    menu.imgStrip =
        ui::Column(content).Height(stripHeight).Justify(ui::Justify::Center).Padding(theme::gap, 0);
    menu.title = ui::Text(menu.imgStrip, theme::heading).Centered().OneLine();
    menu.labelDate = ui::Text(menu.imgStrip, theme::caption).TextColor(theme::ivory).Centered().OneLine();

    AddColumnLabels(content);
    menu.contentList = ui::List(content, RowLeaderboard::Gap);
    // Hidden until CallbackLoadSuccess finds that the player's own tournament has ended.
    menu.labelNewTorneo = ui::Text(content, theme::heading).Centered().Dock(ui::anchor::Center).Hidden();

    const auto buttons = ui::Row(content, theme::gap);
    menu.btShop = ui::TextButton(buttons, "btShop", theme::secondaryButton, Tr("SHOP"), "Icons/store")
                      .Grow()
                      .OnClick(menu, &Self::PressBtShop);
    menu.btMinigames =
        ui::TextButton(buttons, "btMinigames", theme::secondaryButton, Tr("MINI_GAMES"), "Icons/wheel")
            .Grow()
            .OnClick(menu, &Self::PressBtMinigames);
}

void LeaderboardsTorneoMenu::CorrectionCanvasScaler()
{
    MatchWideScreen(tabletSlope, tabletRatio);
}

// The line goes in after whatever the list holds at that moment, so PopulateList decides its place
// by when it calls. For nWin 3, the 3 replaces [%pos] in the translated text.
void LeaderboardsTorneoMenu::AddWinLine(int nWin)
{
    const auto line = ui::Row(contentList->Content(), theme::gapSmall).Name("winUpTo").Height(winLineHeight);
    // Both rules grow equally, which keeps the icon and text between them in the middle.
    const auto addRule = [&] { ui::Stack(line).Grow().Height(winRuleHeight).Surface({theme::green}); };
    addRule();
    ui::Icon(line, "Icons/up", theme::overline.size, theme::green);
    ui::Text(line, theme::overline, Tr("LABEL_WIN_UP_TO", {{"[%pos]", nWin}}))
        .TextColor(theme::green)
        .OneLine();
    addRule();
}
