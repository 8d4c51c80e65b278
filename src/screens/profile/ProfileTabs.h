#pragma once

#include "engine/ui/Kit.h"

class AchievementList;

// The lower half of any player's profile: a tab of statistics with a toggle for each game mode, and a tab of
// trophies. Its owner fills both.
class ProfileTabs : public engine::Component {
public:
    engine::Ref<ui::Toggle> toggleSingle, toggleMulti, toggleStory;
    engine::Ref<ui::ScrollView> containerPanelStats; // the statistics go into its content, below the toggles
    engine::Ref<AchievementList> achievements;

    // Adds its rows to the column `records`.
    static ProfileTabs& Build(ui::Parent records);

    // "stats" or "trophies".
    void PressButtonTab(std::string_view typeButton);

private:
    engine::Ref<ui::Label> AddTab(ui::Parent row, const char* name, const char* key, const char* type);

    engine::Ref<ui::Label> textPlayer, textTrophies; // each with its underline as first child
};
