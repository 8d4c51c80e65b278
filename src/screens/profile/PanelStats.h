#pragma once

#include "screens/profile/PlayerPanelStats.h"
#include "state/UserStats.h"

// The statistics panel of the player's own profile, filled from the counters as they stand.
struct PanelStats {
    engine::Ref<PlayerPanelStats> lines;

    void SinglePlayer() const { lines->SinglePlayer(UserStats::All()); }
    void Multiplayer() const { lines->Multiplayer(UserStats::All()); }
    void StoryMode() const { lines->StoryMode(UserStats::All()); }
};
