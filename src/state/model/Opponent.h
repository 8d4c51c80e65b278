#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Tessavo::Game {

// The opponent of a story or online match. Name the members: `Opponent{.Name = name, .isAI = true}`.
struct Opponent {
    std::string Name;
    engine::Sprite Avatar;
    bool isAI = false;
    int AILevel = 0;
    bool isBoss = false;
    std::string AvatarName; // of an online opponent
    std::string City;
    std::string Id; // an online opponent's profile id
    bool bossIsNotAnimated = false;
};

} // namespace Tessavo::Game
