#pragma once

#include "engine/core/Json.h"

struct DataDailyReward {
    int coins = 0;
    int gems = 0;
};

// The seven-day reward calendar and the player's place in it. The backend grants; this only shows.
struct ConfigDailyReward {
    static inline Json CONFIG_LIST; // null until it has come
    static inline std::vector<DataDailyReward> listRewards;
    static inline int dailyProgress = 0;           // today's index in the calendar
    static inline std::int64_t todayTimeStamp = 0; // when the backend last granted
    static inline std::int64_t precTimeStamp = 0;
    static inline bool showPopUp = false;

    // Builds `listRewards`.
    static void Initialize();

    // True once for each grant.
    static bool CheckShowPopDailyReward();
};
