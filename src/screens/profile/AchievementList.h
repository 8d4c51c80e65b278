#pragma once

#include "engine/scene/Component.h"
#include "state/records/HandleAchievements.h"

namespace ui {
class Box;
class ScrollView;
} // namespace ui

// A player's achievements as a scrolling list of tiles: those of the tournaments, and below them the others.
class AchievementList : public engine::Component {
public:
    using Table = HandleAchievements::Table;

    engine::Ref<ui::ScrollView> contentListTrophies;
    engine::Ref<ui::Box> panelTornei, panelTrofei;

    // It takes the room that is left in its column.
    static AchievementList& Build(const engine::Ref<ui::Box>& parent);

    // Replaces the tiles.
    void Populate(const Table& tornei, const Table& story, const Table& trofei);
    void Clear();
};
