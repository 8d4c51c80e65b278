/*
 * Copies the economy records out of each login and computes level-dependent coin amounts from
 * them.
 */
#include "state/config/Configs.h"

Configs Configs::Instance;

int Configs::CoinsAtLevel(int baseCoins, int level) const
{
    const float factor = coinsConfig ? coinsConfig->FACTOR_LEVEL : 0;
    // The fraction is cut off. With factor 0.5, base 100 and level 3 this gives 150 + 100 = 250;
    // without a configuration the factor is 0 and the base amount remains.
    return int(factor * float(baseCoins) * float(level) + float(baseCoins));
}

void Configs::OnParse()
{
    expConfig = authData.configs.value().ExpConfig;
    coinsConfig = authData.configs->CoinsConfig;
    gemsConfig = authData.configs->GemsConfig;
}
