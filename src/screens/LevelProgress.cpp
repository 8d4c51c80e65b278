/*
 * Turns the user's total experience into the part gained within the current level, using a table
 * whose entry n holds the total at which level n ends.
 */
#include "screens/LevelProgress.h"

#include "state/User.h"
#include "state/config/ConfigLevelExp.h"

LevelProgress LevelProgress::OfUser()
{
    const std::vector<DataLevelExp>& levels = ConfigLevelExp::listLevel;
    const int level = User::USER_LEVEL;
    const LevelProgress empty;
    if (levels.empty() || level < 0) return empty;
    // Past the table there is no next threshold, so both numbers are the default 100 and the bar
    // is full.
    if (level >= int(levels.size())) return {empty.needed, empty.needed};

    const int low = level == 0 ? 0 : levels[level - 1].experience;
    const int high = levels[level].experience;
    // With thresholds 100 and 350, level 1 and 140 points give 40 of 250. A table that doesn't
    // rise here gives the empty progress, which keeps `needed` above zero for the division in
    // Fill.
    return high > low ? LevelProgress{User::EXPERIENCE_POINTS - low, high - low} : empty;
}
