// What the pop-ups of the story map are opened with.
#pragma once

#include "state/model/TypedRecords.h"
#include <optional>

struct DataPopUpChallengeBoss {
    Tessavo::Parser::General::City city;
    std::string idWorld;
    int level = 0;
};

struct DataPopUpLevelDefeated {
    Tessavo::Parser::General::City city;
    std::string idWorld;
    int level = 0;
};

struct DataPopUpLevelDetails {
    Tessavo::Parser::General::City city;
    std::optional<Tessavo::Parser::General::StoryProgress> progress;
    std::string idWorld;
    int level = 0;
    std::vector<int> starsList; // of the city's opponents, the boss last
};
