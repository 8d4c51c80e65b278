#pragma once

#include "engine/ui/Kit.h"

#include <array>

namespace Tessavo::UI::Manager::Story {

// A prototype of the city map: twenty markers at fixed places along a path, and the player's marker.
class Test : public engine::Component {
public:
    static constexpr int PathLength = 110, CityCount = 20;

    // From the middle of the map, y up.
    static const std::array<engine::Vec2, CityCount> citiesPoints;
    static const std::array<engine::Vec2, PathLength> pathPoints;

    float ShiftPlayerX = 0, ShiftPlayerY = 20;
    engine::Vec2 CitySize{72, 35};
    std::vector<engine::Ref<ui::Box>> itemList;
    engine::Ref<ui::Box> player;

    static void Build(ui::Parent page);

    void BuildList();
    void TransformPlayer(engine::Vec2 point);

private:
    void OnStart() override;

    engine::Ref<ui::Box> map;
};

} // namespace Tessavo::UI::Manager::Story
