#pragma once

#include "state/model/AAuthParser.h"

namespace Tessavo::Game {

// The story's worlds and their cities, as the last login brought them.
class Story : public Parser::AAuthParser {
public:
    static Story Instance;

    std::vector<Parser::General::World> Worlds;

    // Null when there is none. The next login replaces what these point to.
    const Parser::General::World* GetWorld(const std::string& id) const;
    const Parser::General::City* GetCity(const std::string& worldId, int cityIdx) const;

    // Whether a city, or one of its opponents, has been beaten. No id means the current world.
    bool IsDefeated(std::optional<int> cityIdx, std::optional<int> subIdx) const;
    bool IsDefeated(const std::string& worldId, std::optional<int> cityIdx, std::optional<int> subIdx) const;

    // Sends a story score and applies its reply to `Player`. A failure changes nothing and is not reported.
    void IncProgress(const Parser::General::ScoreReq& req);

private:
    void OnParse() override;
};

} // namespace Tessavo::Game
