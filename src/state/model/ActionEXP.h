#pragma once

#include "shell/util/ActionVariable.h"
#include "state/model/TypedRecords.h"

namespace Tessavo::General::Utils {

// Observable experience points, and the level that follows from them.
class ActionEXP : public ActionVariable<int> {
public:
    using ActionVariable::ActionVariable;

    std::vector<Parser::General::LevelXpConfig> LevelXpList; // in ascending order
    int Level = 0;
    float Percent = 0; // of the way to the next level
    std::optional<Parser::General::LevelXpConfig> CurrentLevel;
    std::optional<Parser::General::LevelXpConfig> NextLevel;

    // Derives the level and raises the event, also for the same value; without a table it only stores.
    void SetXp(int xp);

    int XP() const { return Value(); }
    void UpdateXp(int xp)
    {
        if (xp != XP()) SetXp(xp);
    }

    std::string toPercent() const;
};

} // namespace Tessavo::General::Utils
