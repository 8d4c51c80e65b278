#pragma once

#include "state/model/AAuthParser.h"
#include "state/model/ActionEXP.h"
#include "state/model/ActionStoryProgress.h"
#include "state/model/Opponent.h"

namespace Tessavo::Game {

// The typed, observable model of the player, filled at each login. The story reads its world, its progress
// and its opponent from here; everything else reads `User`.
class Player : public Parser::AAuthParser {
public:
    using Text = General::Utils::ActionVariable<std::string>;
    using Number = General::Utils::ActionVariable<int>;

    static Player Instance;

    Text Name;
    Text Avatar;
    Number Gems{-1};
    Number Coins{-1};
    General::Utils::ActionEXP EXP;
    Text WorldID{"it"};
    Number CityID{0};
    Number SubIdx{0};
    General::Utils::ActionStoryProgress Story_Progress{"{}"};
    Number Hearts{0};
    std::optional<Opponent> CurrentOpponent;

    void SetAttributes(const Parser::General::Attributes& attributes);
    void SetCurrency(const Parser::General::Currency& currency);
    void SetStatistic(const Parser::General::Statistics& statistics);

    // Absent without progress there. No id means the current world.
    std::optional<Parser::General::StoryProgress> GetProgress(const std::string& worldId = {}) const;

    // Null when there is none. The next login replaces what these point to.
    const Parser::General::World* GetCurrentWorld() const;
    const Parser::General::City* GetCurrentCity() const;
    const Parser::General::City* GetCurrentCity(const std::string& worldId) const;

private:
    void OnParse() override;
};

} // namespace Tessavo::Game
