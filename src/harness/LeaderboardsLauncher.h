#pragma once

#include "engine/ui/Kit.h"

class LeaderboardsMenu;

// Opens the general leaderboards, to which no screen of the game leads, with real or made-up rows.
class LeaderboardsLauncher : public engine::Component {
public:
    static void Build(ui::Parent page);

private:
    void Open();
    void OpenWithTestRows();

    engine::Ref<LeaderboardsMenu> menu;
    engine::Ref<engine::Node> holder;
};
