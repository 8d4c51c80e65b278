/*
 * Holds the data that passes between the backend and the observable models. A login reply is read
 * into `AuthData`, which each model copies and takes its own sections from; a score travels out as
 * `ScoreReq` and comes back as `ScoreRes`. Plain members start at a default that also stands for
 * an absent key, while optional members show whether their section came at all. A new member must
 * also be listed for its record in the source file, or it is never filled.
 */
#pragma once

#include "engine/core/Json.h"

#include <map>
#include <memory>

// The typed reading of the backend's replies: plain records whose members are named as the JSON keys.
namespace Tessavo::Parser::General {

// `Require` comes first and can only point to a city, because `City` holds an optional `Require`,
// which needs the complete type.
struct City;

struct CurrencyItem {
    int consumed = 0;
    // The one figure that `Player` takes over.
    int balance = 0;
    int purchased = 0;
    int awarded = 0;
};

struct Currency {
    CurrencyItem gems;
    CurrencyItem coins;
};

// What a match has won.
struct RewardType {
    int xp = 0;
    int coins = 0;
    int gems = 0;
};

struct DailyReward {
    // Left as raw JSON, so a value of any kind is accepted here, unlike `RewardType::xp`.
    Json xp;
    CurrencyItem coins;
    CurrencyItem gems;
};

struct Rewards {
    std::optional<Currency> currency;
    std::optional<DailyReward> dailyReward;
    // The only part that `Story::IncProgress` adds to the player's balances.
    std::optional<RewardType> game;
};

struct ExpConfig {
    int EXP_SINGLE_GAME = 0;
    int EXP_MULTI_GAME = 0;
    int EXP_STORY_GAME = 0;
    int EXP_SINGLE_GAME_WON = 0;
    int EXP_MULTI_GAME_WON = 0;
    int EXP_STORY_GAME_WON = 0;
};

// The amounts are bases, which `Configs::CoinsAtLevel` raises with the level.
struct CoinsConfig {
    int COINS_LOSE_SINGLE = 0;
    int COINS_WIN_SINGLE = 0;
    int COINS_LOSE_MULTI = 0;
    int COINS_WIN_MULTI = 0;
    int COINS_LOSE_STORY = 0;
    int COINS_WIN_STORY = 0;
    // The share of the base added per level: 0.5 at level 2 doubles the base, and 0 pays the same
    // at every level.
    float FACTOR_LEVEL = 0;
    int COINS_QUIT_MULTI = 0;
};

struct GemsConfig {
    int GEMS_WIN_SINGLE = 0;
    int GEMS_WIN_MULTI = 0;
};

struct Reward {
    int coins = 0;
    int xp = 0;
    int gems = 0;
};

// `ActionEXP` takes the level from the number of rows reached, not from `level`, so the rows must
// be complete and in ascending order.
struct LevelXpConfig {
    std::string gameId;
    int level = 0;
    std::string statusTitle;
    // Reached as soon as the player's points equal it.
    int experience = 0;
    std::string fbAction;
    Reward reward;
};

struct SubLevelImages {
    std::string boss;
    std::vector<std::string> sub;
};

// What opens a world or a city.
struct Require {
    int level = 0;
    std::vector<std::string> world;
    // Null when no city is required. Copies of the record share this one object, so a change
    // through one copy shows in the others.
    std::shared_ptr<City> city;
    int games_won = 0;
};

// `sublevels` opponents, each paying `subRewards`, and then the boss, who pays `rewards`.
struct City {
    std::string name;
    std::string nameEN;
    // Opponents are counted from 0, so the valid indices end at `sublevels` - 1.
    int sublevels = 0;
    SubLevelImages subLevelImages;
    Reward rewards;
    Reward subRewards;
    std::optional<Require> require;
    bool bossNotAnimated = false;
    int starsHands = 0;
};

struct World {
    // The key that `Story::GetWorld` searches for and under which the player's progress is stored.
    std::string id;
    std::string name;
    std::string nameEN;
    std::string img;
    bool isActive = false;
    // The position in this list is the city index used by `Player::CityID` and
    // `StoryProgress::city`, so the order carries meaning.
    std::vector<City> cities;
    std::optional<Require> require;
    std::string type;
};

// Members bear the names of their types to match the JSON keys; the `General::` prefix keeps the
// type reachable beside a member of the same name.
struct Configs {
    std::optional<General::ExpConfig> ExpConfig;
    std::optional<General::CoinsConfig> CoinsConfig;
    std::optional<General::GemsConfig> GemsConfig;
    // While this is empty, `ActionEXP` stores points without deriving a level.
    std::vector<General::LevelXpConfig> LevelXpConfig;
    std::vector<Reward> DailyConfig;
    std::vector<World> StoryWorldConfig;
};

// The two progress texts hold JSON.
struct Attributes {
    std::string authType;
    std::string avatar;
    std::string deck;
    std::string devices;
    std::string lastDeviceId;
    std::string lastPlatf;
    std::string lastVersion;
    std::string localTime;
    std::string lastScore;
    std::string daily_progress;
    // Keyed by world id once parsed; `Player` replaces an empty text by "{}".
    std::string story_progress;
};

struct Statistics {
    int max_continuos_single_won = 0;
    int total_games_played = 0;
    int multi_coins_won = 0;
    int multi_games_won = 0;
    int continuos_story_won = 0;
    int continuos_single_won = 0;
    int single_games_played = 0;
    int single_games_won = 0;
    int continuos_multi_won = 0;
    int max_continuos_multi_won = 0;
    int single_coins_won = 0;
    // The only one of these that `Player` shows.
    int hearts = 0;
    int max_continuos_story_won = 0;
    int story_coins_won = 0;
    int story_games_played = 0;
    int multi_games_played = 0;
    int story_games_won = 0;
};

// The player's place in one world: the city, and the opponents beaten there.
struct StoryProgress {
    // An index into `World::cities`; every city below it counts as beaten.
    int city = 0;
    // Opponents with a lower index are beaten: 2 means that 0 and 1 are, and 2 is not.
    int subLvl = 0;
    bool atBoss = false;
    // Outweighs the other members: `Story::IsDefeated` then answers true for any city of the
    // world.
    bool completed = false;
};

// The "data" of a login reply.
struct AuthData {
    int abTestingId = 0;
    std::int64_t lastLogin = 0;
    std::int64_t server_time = 0;
    int refundCount = 0;
    int timeZoneOffset = 0;
    // The total, from which `ActionEXP` works out the level.
    int experiencePoints = 0;
    int maxBundleMsgs = 0;
    std::int64_t createdAt = 0;
    // Raw JSON members such as this one accept a value of any kind without throwing.
    Json parentProfileId;
    std::string emailAddress;
    int experienceLevel = 0;
    Json countryCode;
    int vcClaimed = 0;
    std::string id;
    int compressIfLarger = 0;
    int amountSpent = 0;
    std::int64_t previousLogin = 0;
    std::string playerName;
    std::string pictureUrl;
    Json incoming_events;
    std::string sessionId;
    std::string languageCode;
    int vcPurchased = 0;
    bool isTester = false;
    Json summaryFriendData;
    int loginCount = 0;
    bool emailVerified = false;
    bool xpCapped = false;
    std::string profileId;
    // Read as text, unlike the flags declared as bool, so a JSON boolean is the wrong kind here.
    std::string newUser;
    int playerSessionExpiry = 0;
    int maxKillCount = 0;
    Json sent_events;
    // `Player` unwraps this section, the attributes, the configurations and the statistics with
    // `value()`, which throws `std::bad_optional_access` if one is absent; it does not need
    // `rewards`.
    std::optional<Currency> currency;
    std::optional<Rewards> rewards;
    std::optional<Attributes> attributes;
    std::optional<Configs> configs;
    std::optional<Statistics> statistics;
};

struct ScoreRes {
    std::optional<Rewards> rewards;
    bool xpCapped = false;
    // The new total, not the gain; the gain is in `rewards`.
    int experiencePoints = 0;
    int newUserLevel = 0;
    std::map<std::string, StoryProgress> story;
    // Without it `Story::IncProgress` ignores the whole reply.
    std::optional<Attributes> attribute;
};

struct MatchesFound {
    std::string playerName;
    std::string pictureUrl;
    int playerRating = 0;
    Json summaryFriendData;
    std::string playerId;
};

struct FindMatchMaking {
    std::vector<MatchesFound> matchesFound;
    int rejectCount = 0;
};

// These texts are sent as `ScoreReq::MODE`, so changing one changes the request.
struct GameMode {
    static constexpr const char* Single = "Single";
    static constexpr const char* Multi = "Multiplayer";
    static constexpr const char* Story = "StoryMode";
};

// The arguments of the typed score request.
struct ScoreReq {
    std::string DATETIME; // the moment of its creation
    bool dev = false;
    int WON = 0;
    std::string MODE = GameMode::Story;
    int PLY_SCORE = 0;
    int OPP_SCORE = 0;
    int SCORE = 0;
    int USER_LEVEL = 0;
    std::string OPP_ID;
    std::string MULTI_ABORTED = "false";
    // The same world that `Player::WorldID` starts with; a score for another world must set it.
    std::string WorldId = "it";

    ScoreReq();
    Json ToJson() const;
};

// Fill the members whose keys are there and not null. They throw `JsonError` for a value of the wrong kind.
void Read(const JsonView& json, AuthData& record);
// If one of these throws, the members read so far stay filled, so the record should be discarded.
void Read(const JsonView& json, ScoreRes& record);
void Read(const JsonView& json, FindMatchMaking& record);
// Declared here because `ActionStoryProgress` reads each world's place on its own.
void Read(const JsonView& json, StoryProgress& record);
void Read(const JsonView& json, Json& value);

} // namespace Tessavo::Parser::General
