#pragma once

#include "state/Enums.h"

// The result of a game, for the end panel.
struct ScoreData {
    int puntiPlayer = 0, puntiFoe = 0; // card points
    int winPlayer = 0, winFoe = 0;     // games won at this table, this one included
    int numRoundPlayed = 0;
    Velmora::TypeGame typeGame = Velmora::TypeGame::Classica;
};

// What the win pop-up shows.
struct WinPrize {
    enum class Star { None, NotEarned, EarnedBefore, EarnedNow }; // `None` outside the story

    int coins = 0, gems = 0, experience = 0;
    Star star = Star::None;
};
