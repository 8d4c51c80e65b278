#pragma once

#include "server/core/Json.h"

#include <set>

namespace server {

struct Wallet {
    int consumed = 0, balance = 0, purchased = 0, awarded = 0;

    void Award(int amount);
    // False, with nothing taken, when the balance is too low.
    bool Spend(int amount);
};

// All that is kept about one player. Times are milliseconds since 1970.
struct Profile {
    using Amounts = std::map<std::string, int>; // of "coins", "gems" or "hearts"

    std::string id, name, avatar, deck;
    bool isBot = false;
    std::string language = "it"; // of the push messages
    std::string socialId;        // empty without a social identity
    std::int64_t createdAt = 0, lastLogin = 0, lastSocialAction = 0;
    int loginCount = 0;
    int experience = 0;
    Wallet coins, gems;
    int hearts = 0;
    std::int64_t nextHeartAt = 0, heartLostAt = 0;
    int dailyRow = -1;
    std::int64_t lastDailyAt = 0;
    bool hasRated = false;
    std::map<std::string, int> counters; // the statistics, and whatever else achievements count

    struct Tournament {
        std::string type, division;
        std::int64_t endTime = 0;
        int round = 0;
    } tournament;
    std::string region; // of the regional tier; empty until one is chosen

    // Opponents are counted over the whole world.
    struct WorldProgress {
        int next = 0;
        std::set<int> stars;
    };
    std::map<std::string, WorldProgress> story;

    Amounts wheelPrize, winToDouble; // on offer for a video

    // Pays the "coins", "gems" and "hearts" that `reward` names.
    void Grant(const Json& reward);
    // Takes the "coins" and "gems" of `price`; false, with nothing taken, when either is short.
    bool Pay(const Json& price);
    int Count(const std::string& counter) const;

    // A member that the stored text lacks keeps its default, so members can be added freely.
    static Profile FromText(const std::string& text);
    std::string ToText() const;
};

// What makes two names the same: their letters, whatever the case.
std::string NameKey(std::string name);

Json ToJson(const Wallet& wallet);

} // namespace server
