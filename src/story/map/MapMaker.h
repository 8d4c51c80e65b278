#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Rivak {

class LevelButton;
class SceneCurve;

enum class MapType { Vertical, Horizontal };

// A section of a map, with its cities in order. The first section holds the road.
class Biome : public engine::Component {
public:
    std::vector<engine::Ref<LevelButton>> levelButtons;
    engine::Ref<SceneCurve> sceneCurve;
};

// Lists the sections of a map: from the top for a vertical one, which is travelled upward.
class MapMaker : public engine::Component {
public:
    MapType mapType = MapType::Vertical;
    std::vector<engine::Ref<Biome>> biomes;
};

} // namespace Rivak
