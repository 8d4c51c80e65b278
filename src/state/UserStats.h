#pragma once

#include <map>
#include <string>

class Changes;
class JsonView;

// The player's counters, each named as its key in the user data's "statistics".
struct UserStats {
    static inline int total_games_played = 0;
    static inline int hearts = 0;
    static inline int single_games_played = 0;
    static inline int single_games_won = 0;
    static inline int single_coins_won = 0;
    static inline int single_gems_won = 0;
    static inline int continuos_single_won = 0;
    static inline int max_continuos_single_won = 0;
    static inline int multi_games_played = 0;
    static inline int multi_games_won = 0;
    static inline int multi_coins_won = 0;
    static inline int multi_gems_won = 0;
    static inline int continuos_multi_won = 0;
    static inline int max_continuos_multi_won = 0;
    static inline int story_games_played = 0;
    static inline int story_games_won = 0;
    static inline int story_coins_won = 0;
    static inline int story_gems_won = 0;
    static inline int continuos_story_won = 0;
    static inline int max_continuos_story_won = 0;

    // An absent key keeps its counter.
    static void UpdateUserStats(const JsonView& data, Changes& changes);

    // The same counters of any player, by key; only those that `data` holds.
    static std::map<std::string, int> Read(const JsonView& data);
    // The player's own, by key.
    static std::map<std::string, int> All();
};
