/*
 * Turns a flat map of named counters into the six lines of one game mode. The mode's name is
 * joined to fixed pieces of text to form each key, so one method serves the three modes, and the
 * spelling must match the map's exactly.
 */
#include "screens/profile/PlayerPanelStats.h"

#include "engine/ui/Kit.h"
#include "screens/profile/ElementStats.h"
#include "shell/LangTranslate.h"

#include <cmath>

namespace {

int Count(const PlayerPanelStats::Statistics& statistics, const std::string& name)
{
    // The map is const, so `operator[]`, which inserts what is absent, cannot be used.
    const auto entry = statistics.find(name);
    return entry == statistics.end() ? 0 : entry->second;
}

} // namespace

PlayerPanelStats& PlayerPanelStats::Build(ui::Parent parent)
{
    const auto lines = ui::Column(parent, theme::gapTiny).Name("panelStats");
    PlayerPanelStats& panel = lines.Node().Add<PlayerPanelStats>();
    panel.gamesPlayed = ElementStats::Build(lines, "Icons/cards");
    panel.gamesWon = ElementStats::Build(lines, "Icons/trophy");
    panel.percWin = ElementStats::Build(lines, "Icons/stats");
    panel.gamesWinContinuos = ElementStats::Build(lines, "Icons/medal");
    panel.consGain = ElementStats::Build(lines, "Icons/coin");
    panel.gemsGain = ElementStats::Build(lines, "Icons/gem");
    return panel;
}

PlayerPanelStats::Mode PlayerPanelStats::MostPlayed(const Statistics& statistics)
{
    // The order must be that of `Mode`, since the index of the largest count becomes the mode. The
    // first of equals wins: 4, 7, 7 gives index 1, Multi, and no games at all gives Single.
    const std::array games{Count(statistics, "single_games_played"), Count(statistics, "multi_games_played"),
                           Count(statistics, "story_games_played")};
    return Mode(std::ranges::max_element(games) - games.begin());
}

int PlayerPanelStats::WinPercentage(int won, int played)
{
    // 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. The test also avoids a
    // division by zero.
    return played > 0 ? int(std::lrint(float(won) / float(played) * 100)) : 0;
}

void PlayerPanelStats::Show(const std::string& mode, const Statistics& statistics)
{
    const int played = Count(statistics, mode + "_games_played");
    const int won = Count(statistics, mode + "_games_won");
    gamesPlayed->UpdateValues(Tr("GAMES_PLAYED"), played);
    gamesWon->UpdateValues(Tr("GAMES_WON"), won);
    percWin->UpdateValues(Tr("PERC_WIN"), std::to_string(WinPercentage(won, played)) + "%");
    // Here the mode stands inside the key: "multi" gives "max_continuos_multi_won".
    gamesWinContinuos->UpdateValues(Tr("MAX_GAMES_WON_CONT"),
                                    Count(statistics, "max_continuos_" + mode + "_won"));
    consGain->UpdateValues(Tr("COINS_GAINED"), Count(statistics, mode + "_coins_won"));
    gemsGain->UpdateValues(Tr("GEMS_GAINED"), Count(statistics, mode + "_gems_won"));
}
