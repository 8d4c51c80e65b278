// What the pop-ups at the end of a game are opened with, and the constraints on a deal.
#pragma once

#include <nlohmann/json.hpp>

struct DataPopUpWin {
    int points = 0;
};

struct DataPopUpLevelUp {
    nlohmann::ordered_json scoreResponse;
};

struct DataDifficultyGame {
    int levIA = 0, sumCards = 0, percSettebello = 0, qtSumCards = 0;
};
