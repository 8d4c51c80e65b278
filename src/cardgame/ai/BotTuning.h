#pragma once

#include <vector>

// How the online bot passes for a person. "AI_Config" sets these. Times are seconds and chances percent.
struct BotTuning {
    static inline int TIME_MIN_FOR_BOT = 5, TIME_MAX_FOR_BOT = 7; // a short wait, in half seconds
    static inline int PROB_WAIT_LONG_TIME = 5;
    static inline std::vector<int> ARRAY_LONG_WAIT{3, 3, 3};
    static inline int PROB_CHALLENGE_AGAIN_PLAYER = 100; // that it accepts a rematch
    static inline int PROB_CHALLENGE_AGAIN_FOE = 100;    // that it asks for one
    static inline int TIME_MAX_FOR_CHALLENGE_AGAIN = 20;
    static inline int MIN_CONSECUTIVE_GAMES_BOT = 1, MAX_CONSECUTIVE_GAMES_BOT = 1;
};
