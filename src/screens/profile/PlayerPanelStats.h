#pragma once

#include "engine/scene/Component.h"

#include <map>

class ElementStats;

namespace ui {
class Box;
}

// The six statistics of one game mode, for any player. A statistic that the map lacks shows as 0.
class PlayerPanelStats : public engine::Component {
public:
    using Statistics = std::map<std::string, int>; // by the names of `UserStats`

    // In the order in which ties are settled.
    enum class Mode { Single, Multi, Story };

    engine::Ref<ElementStats> gamesPlayed, gamesWon, percWin, gamesWinContinuos, consGain, gemsGain;

    static PlayerPanelStats& Build(const engine::Ref<ui::Box>& parent);

    // The mode with the most games, whose tab a profile opens on.
    static Mode MostPlayed(const Statistics& statistics);
    // Rounded half to even; 0 without games.
    static int WinPercentage(int won, int played);

    void SinglePlayer(const Statistics& statistics) { Show("single", statistics); }
    void Multiplayer(const Statistics& statistics) { Show("multi", statistics); }
    void StoryMode(const Statistics& statistics) { Show("story", statistics); }

private:
    void Show(const std::string& mode, const Statistics& statistics);
};
