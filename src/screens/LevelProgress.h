#pragma once

#include <string>

// How far the player has come from the start of the current level towards the next, for the experience bars.
struct LevelProgress {
    int gained = 0;
    int needed = 100;

    // Empty without a usable level table, and full from the table's last level on.
    static LevelProgress OfUser();

    float Fill() const { return float(gained) / float(needed); }
    // "40/250"
    std::string Text() const { return std::to_string(gained) + "/" + std::to_string(needed); }
};
