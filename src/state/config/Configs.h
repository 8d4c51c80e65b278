#pragma once

#include "state/model/AAuthParser.h"

// What games pay and cost, taken from every login. The records are absent until then.
class Configs : public Tessavo::Parser::AAuthParser {
public:
    static Configs Instance;

    std::optional<Tessavo::Parser::General::ExpConfig> expConfig;
    std::optional<Tessavo::Parser::General::CoinsConfig> coinsConfig;
    std::optional<Tessavo::Parser::General::GemsConfig> gemsConfig;

    // A coin amount of `coinsConfig`, such as `COINS_WIN_SINGLE`, grown with the player's level. The
    // backend pays by the same single-precision formula.
    int CoinsAtLevel(int baseCoins, int level) const;

private:
    void OnParse() override;
};
