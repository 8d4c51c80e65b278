/*
 * Derives level, neighbouring rows and percentage from an experience total by finding the first
 * row that lies above it.
 */
#include "state/model/ActionEXP.h"

#include "shell/util/Extension.h"

#include <algorithm>

namespace Tessavo::General::Utils {

void ActionEXP::SetXp(int xp)
{
    v = xp;
    if (LevelXpList.empty()) return;
    // With rows at 0, 100 and 300, an xp of 150 stops at the third row: `Level` is 2 and `Percent`
    // is 50 * 100 / 200 = 25. Past the last row there is no next level and `Percent` is 100.
    const auto next =
        std::ranges::find_if(LevelXpList, [xp](const auto& row) { return row.experience > xp; });
    Level = int(next - LevelXpList.begin());
    CurrentLevel = Level > 0 ? std::optional(*std::prev(next)) : std::nullopt;
    NextLevel = next != LevelXpList.end() ? std::optional(*next) : std::nullopt;
    const int reached = CurrentLevel ? CurrentLevel->experience : 0;
    Percent = NextLevel ? float(xp - reached) * 100 / float(NextLevel->experience - reached) : 100;
    // Raised last, so listeners find the derived fields up to date.
    Event.Raise(xp);
}

std::string ActionEXP::toPercent() const
{
    return Extension::Percent(Percent);
}

} // namespace Tessavo::General::Utils
