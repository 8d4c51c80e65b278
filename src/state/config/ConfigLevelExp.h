#pragma once

#include <string>
#include <vector>

class Changes;
class JsonView;

struct DataLevelExp {
    int level = 1;
    std::string statusTitle;
    int experience = 1; // at which the level begins
    std::string fbAction;
};

// The level table. The row of level L is at position L - 1; it is empty before the first login.
struct ConfigLevelExp {
    static inline std::vector<DataLevelExp> listLevel;

    // Anything but a list leaves the table alone.
    static void Initialize(const JsonView& configList, Changes& changes);
};
