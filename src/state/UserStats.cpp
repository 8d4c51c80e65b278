/*
 * Keeps the player's statistics in step with the backend through one table that pairs each JSON
 * key with the address of its static counter. Updating, reading another player's data and listing
 * the player's own values all loop over that table, so they cover the same set of keys.
 */
#include "state/UserStats.h"

#include "state/Changes.h"

namespace {

// A new counter needs a member in `UserStats` and a row here; the three methods then pick it up.
// The strings must match the backend's keys exactly, "continuos" included.
constexpr std::pair<const char*, int*> counters[] = {
    {"total_games_played", &UserStats::total_games_played},
    {"hearts", &UserStats::hearts},
    {"single_games_played", &UserStats::single_games_played},
    {"single_games_won", &UserStats::single_games_won},
    {"single_coins_won", &UserStats::single_coins_won},
    {"single_gems_won", &UserStats::single_gems_won},
    {"continuos_single_won", &UserStats::continuos_single_won},
    {"max_continuos_single_won", &UserStats::max_continuos_single_won},
    {"multi_games_played", &UserStats::multi_games_played},
    {"multi_games_won", &UserStats::multi_games_won},
    {"multi_coins_won", &UserStats::multi_coins_won},
    {"multi_gems_won", &UserStats::multi_gems_won},
    {"continuos_multi_won", &UserStats::continuos_multi_won},
    {"max_continuos_multi_won", &UserStats::max_continuos_multi_won},
    {"story_games_played", &UserStats::story_games_played},
    {"story_games_won", &UserStats::story_games_won},
    {"story_coins_won", &UserStats::story_coins_won},
    {"story_gems_won", &UserStats::story_gems_won},
    {"continuos_story_won", &UserStats::continuos_story_won},
    {"max_continuos_story_won", &UserStats::max_continuos_story_won},
};

} // namespace

// Each counter is passed to `Changes` together with its key's value, so the counters are not
// assigned directly here.
void UserStats::UpdateUserStats(const JsonView& data, Changes& changes)
{
    for (const auto& [key, counter] : counters) changes.Take(*counter, data[key]);
}

// Builds a separate map and never touches the static counters, so it can be used on another
// player's data.
std::map<std::string, int> UserStats::Read(const JsonView& data)
{
    std::map<std::string, int> values;
    for (const auto& [key, counter] : counters)
        if (data[key]) values[key] = data[key].Int();
    return values;
}

// Holds an entry for every row of the table, with 0 for a counter that was never set.
std::map<std::string, int> UserStats::All()
{
    std::map<std::string, int> values;
    for (const auto& [key, counter] : counters) values[key] = *counter;
    return values;
}
