/*
 * Builds the screen from top to bottom: the two tabs, the podium and the scrolling list. It sends
 * no request and fills in no names; it only stores the widgets that LeaderboardsMenu works with
 * later.
 */
#include "online/tournament/LeaderboardsMenu.h"
#include "online/tournament/RowLeaderboard.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float winnerMedalSize = 76, medalSize = 56;
constexpr float nameSize = 15, nameHeight = 22;

} // namespace

void LeaderboardsMenu::Build(engine::Node& root)
{
    auto [menu, content] =
        view::Screen<LeaderboardsMenu>(root, Velmora::NameMenu::LeaderboardsMenu, "LEADERBOARDS");
    const auto tabs = ui::TabBar(content);
    menu.toggleSingle = ui::Tab(tabs, "toggleSingle", Tr("SINGLE_PLAYER"));
    menu.toggleMulti = ui::Tab(tabs, "toggleMulti", Tr("MULTIPLAYER"));

    const auto podium = ui::Row(content, theme::gapSmall).Align(ui::Align::End).Surface(theme::panel);
    podium.Padding(theme::gap);
    // The winner stands in the middle with the larger medal. The labels are still stored by place,
    // not by position on screen: the first one built, for place 2, goes to index 1.
    for (const int place : {2, 1, 3}) {
        const auto step = ui::Column(podium, theme::gapTiny).Grow();
        ui::Picture(step, "Medals/" + std::to_string(place)).Size(place == 1 ? winnerMedalSize : medalSize);
        menu.podiumNames.at(place - 1) =
            ui::Text(step, theme::strong).FontSize(nameSize).Height(nameHeight).Centered().Ellipsis();
    }
    menu.contentList = ui::List(content, RowLeaderboard::Gap);
    menu.contentList->SetEmptyText(Tr("LEADERBOARD_EMPTY"));
}
