/*
 * Converts a player's record to and from JSON text, books coins and gems in wallets that also keep
 * running totals, and folds names to lower case for comparison.
 */
#include "server/core/Profile.h"

namespace server {

// A member left out of these lists is neither saved nor loaded, and comes back with its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wallet, consumed, balance, purchased, awarded)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile::Tournament, type, division, endTime, round)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile::WorldProgress, next, stars)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, id, name, avatar, deck, isBot, language, socialId,
                                                createdAt, lastLogin, lastSocialAction, loginCount,
                                                experience, coins, gems, hearts, nextHeartAt, heartLostAt,
                                                dailyRow, lastDailyAt, hasRated, counters, tournament, region,
                                                story, wheelPrize, winToDouble)

void Wallet::Award(int amount)
{
    balance += amount;
    awarded += amount;
}

bool Wallet::Spend(int amount)
{
    if (balance < amount) return false;
    balance -= amount;
    consumed += amount;
    return true;
}

void Profile::Grant(const Json& reward)
{
    // A kind that the reward does not name counts as 0. Hearts have no wallet, so no totals are
    // kept of them.
    coins.Award(reward.value("coins", 0));
    gems.Award(reward.value("gems", 0));
    hearts += reward.value("hearts", 0);
}

bool Profile::Pay(const Json& price)
{
    // Gems are checked before coins are taken, so a failure leaves both alone: a price of 100
    // coins and 5 gems against 200 coins and 3 gems fails before either Spend runs.
    const int gemsDue = price.value("gems", 0);
    return gems.balance >= gemsDue && coins.Spend(price.value("coins", 0)) && gems.Spend(gemsDue);
}

int Profile::Count(const std::string& counter) const
{
    const auto entry = counters.find(counter);
    return entry == counters.end() ? 0 : entry->second;
}

Profile Profile::FromText(const std::string& text)
{
    return nlohmann::json::parse(text).get<Profile>();
}

std::string Profile::ToText() const
{
    return nlohmann::json(*this).dump();
}

// Covers ASCII and the accented capitals of Latin-1, which UTF-8 writes as C3 80 to C3 9E.
std::string NameKey(std::string name)
{
    constexpr char caseDistance = 'a' - 'A';
    unsigned char previous = 0;
    for (char& byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        // É is C3 89 and becomes C3 A9. 97 is the multiplication sign, which has no small form.
        const bool isAccentedCapital = previous == 0xC3 && code >= 0x80 && code <= 0x9E && code != 0x97;
        if ((code >= 'A' && code <= 'Z') || isAccentedCapital) byte = char(code + caseDistance);
        previous = code;
    }
    return name;
}

Json ToJson(const Wallet& wallet)
{
    return nlohmann::json(wallet);
}

} // namespace server
