#pragma once

#include "online/tournament/RowLeaderboard.h"

struct DataRowRankingTorneo;

// A row of a tournament's ranking, which also shows the player's title and alternates in colour.
class RowLeaderboardTorneo : public RowLeaderboard {
public:
    static void Add(ui::Parent list, const DataRowRankingTorneo& data);
};
