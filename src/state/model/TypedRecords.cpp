/*
 * Fills the typed records from JSON by overloads of `Read`. A macro writes one function per
 * record, which calls `Read` on each member whose key is there; the member's type then selects the
 * overload for a plain value, an optional, a pointer, a list, a map or another record. Nested
 * records are thus filled by recursion. In the other direction, `ScoreReq` writes its request by
 * hand.
 */
#include "state/model/TypedRecords.h"

#include "shell/util/Extension.h"

namespace Tessavo::Parser::General {

// Keeps a value of any kind unread. Being no template, it is preferred to the generic overload
// below for `Json` members.
void Read(const JsonView& json, Json& value)
{
    value = json.Copy();
}

// A city and its requirement hold each other.
void Read(const JsonView& json, City& record);

// The fallback for plain values: whatever is not one of the listed number types or bool is taken
// as text, so a record type must have its own overload.
template <class T>
void Read(const JsonView& json, T& value)
{
    if constexpr (std::same_as<T, int>)
        value = json.Int();
    else if constexpr (std::same_as<T, std::int64_t>)
        value = json.Long();
    else if constexpr (std::same_as<T, float>)
        value = json.Float();
    else if constexpr (std::same_as<T, bool>)
        value = json.Bool();
    else
        value = json.Text();
}

// Members are only read when their key is present and not null, so an engaged optional means that
// the reply held the section. An empty object still gives an engaged record with default members.
template <class T>
void Read(const JsonView& json, std::optional<T>& value)
{
    Read(json, value.emplace());
}

// Allocates only for a key that is present, which ends the recursion from a city to its
// requirement and on to another city.
template <class T>
void Read(const JsonView& json, std::shared_ptr<T>& value)
{
    value = std::make_shared<T>();
    Read(json, *value);
}

// Appends, so it expects an empty list. Unlike record members, null items are not skipped.
template <class T>
void Read(const JsonView& json, std::vector<T>& list)
{
    for (const JsonView& item : json.List()) Read(item, list.emplace_back());
}

// The entry is created before its value is read and stays in the map if that read throws.
template <class T>
void Read(const JsonView& json, std::map<std::string, T>& map)
{
    for (const auto& [key, member] : json.Object().Members()) Read(member, map[key]);
}

// The member's name becomes the key: `READ_MEMBER(xp)` reads `object["xp"]` into `record.xp`. An
// absent or null key leaves the member's default.
#define READ_MEMBER(name)                                                                                    \
    if (!object[#name].IsNull()) Read(object[#name], record.name);
// Defines `Read` for one record by applying `READ_MEMBER` to every listed name. A member left out
// of the list compiles but stays at its default.
#define READ_RECORD(Type, ...)                                                                               \
    void Read(const JsonView& json, Type& record)                                                            \
    {                                                                                                        \
        const JsonView object = json.Object();                                                               \
        NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__)                                                        \
    }

// Order matters: a record comes after the records it holds directly. Otherwise the generic
// overload would be chosen for them, and its assignment of a text to a record does not compile.
READ_RECORD(CurrencyItem, consumed, balance, purchased, awarded)
READ_RECORD(Currency, gems, coins)
READ_RECORD(RewardType, xp, coins, gems)
READ_RECORD(DailyReward, xp, coins, gems)
READ_RECORD(Rewards, currency, dailyReward, game)
READ_RECORD(ExpConfig, EXP_SINGLE_GAME, EXP_MULTI_GAME, EXP_STORY_GAME, EXP_SINGLE_GAME_WON,
            EXP_MULTI_GAME_WON, EXP_STORY_GAME_WON)
READ_RECORD(CoinsConfig, COINS_LOSE_SINGLE, COINS_WIN_SINGLE, COINS_LOSE_MULTI, COINS_WIN_MULTI,
            COINS_LOSE_STORY, COINS_WIN_STORY, FACTOR_LEVEL, COINS_QUIT_MULTI)
READ_RECORD(GemsConfig, GEMS_WIN_SINGLE, GEMS_WIN_MULTI)
READ_RECORD(Reward, coins, xp, gems)
READ_RECORD(LevelXpConfig, gameId, level, statusTitle, experience, fbAction, reward)
READ_RECORD(SubLevelImages, boss, sub)
READ_RECORD(Require, level, world, city, games_won)
READ_RECORD(City, name, nameEN, sublevels, subLevelImages, rewards, subRewards, require, bossNotAnimated,
            starsHands)
READ_RECORD(World, id, name, nameEN, img, isActive, cities, require, type)
READ_RECORD(Configs, ExpConfig, CoinsConfig, GemsConfig, LevelXpConfig, DailyConfig, StoryWorldConfig)
READ_RECORD(Attributes, authType, avatar, deck, devices, lastDeviceId, lastPlatf, lastVersion, localTime,
            lastScore, daily_progress, story_progress)
READ_RECORD(Statistics, max_continuos_single_won, total_games_played, multi_coins_won, multi_games_won,
            continuos_story_won, continuos_single_won, single_games_played, single_games_won,
            continuos_multi_won, max_continuos_multi_won, single_coins_won, hearts, max_continuos_story_won,
            story_coins_won, story_games_played, multi_games_played, story_games_won)
READ_RECORD(StoryProgress, city, subLvl, atBoss, completed)
READ_RECORD(AuthData, abTestingId, lastLogin, server_time, refundCount, timeZoneOffset, experiencePoints,
            maxBundleMsgs, createdAt, parentProfileId, emailAddress, experienceLevel, countryCode, vcClaimed,
            id, compressIfLarger, amountSpent, previousLogin, playerName, pictureUrl, incoming_events,
            sessionId, languageCode, vcPurchased, isTester, summaryFriendData, loginCount, emailVerified,
            xpCapped, profileId, newUser, playerSessionExpiry, maxKillCount, sent_events, currency, rewards,
            attributes, configs, statistics)
READ_RECORD(ScoreRes, rewards, xpCapped, experiencePoints, newUserLevel, story, attribute)
READ_RECORD(MatchesFound, playerName, pictureUrl, playerRating, summaryFriendData, playerId)
READ_RECORD(FindMatchMaking, matchesFound, rejectCount)

ScoreReq::ScoreReq() : DATETIME(Extension::Format(Util::Now())) {}

// A list of pairs that each begin with a string becomes a JSON object. The kinds follow the
// members: `dev` goes out as a boolean, `WON` as a number and `MULTI_ABORTED` as text.
Json ScoreReq::ToJson() const
{
    return {{"DATETIME", DATETIME},
            {"dev", dev},
            {"WON", WON},
            {"MODE", MODE},
            {"PLY_SCORE", PLY_SCORE},
            {"OPP_SCORE", OPP_SCORE},
            {"SCORE", SCORE},
            {"USER_LEVEL", USER_LEVEL},
            {"OPP_ID", OPP_ID},
            {"MULTI_ABORTED", MULTI_ABORTED},
            {"WorldId", WorldId}};
}

} // namespace Tessavo::Parser::General
