/*
 * Describes a profile to the game and lets its owner change the name, avatar or deck. Describe
 * extends the shorter DescribeInPublic with the configuration, attributes, store and the news of
 * an ended tournament. LevelOf derives the level from the experience whenever it is needed, here
 * and in Scores. A change is checked first and stored only if it passes.
 */
#include "server/topics/UserData.h"

#include "server/topics/Players.h"
#include "server/topics/Store.h"
#include "server/topics/Story.h"
#include "server/topics/Tournaments.h"

#include <algorithm>
#include <regex>

namespace server::UserData {
namespace {

constexpr int nameTaken = 407;
constexpr int shortestName = 3, longestName = 20; // characters

Json Statistics(const Profile& profile)
{
    Json statistics{{"total_games_played", profile.Count("total_games_played")}, {"hearts", profile.hearts}};
    for (const std::string mode : {"single", "multi", "story"})
        for (const std::string& key :
             {mode + "_games_played", mode + "_games_won", mode + "_coins_won", mode + "_gems_won",
              "continuos_" + mode + "_won", "max_continuos_" + mode + "_won"})
            statistics[key] = profile.Count(key);
    return statistics;
}

bool IsDueForReview(const Call& call, const Profile& profile)
{
    // A player becomes due at exactly the configured number of wins and stays so until hasRated is
    // set.
    return !profile.hasRated && profile.Count("total_games_won") >= call.content.rules["winsBeforeReview"];
}

Json Rename(Call& call, Profile& profile, const std::string& name)
{
    if (!IsUsableName(name)) throw Refusal("That name cannot be used");
    // A taken name is answered with a status inside "name" instead of a refusal, and the profile
    // keeps its old name.
    if (call.IsNameTaken(name, profile.id))
        return Result({{"name", {{"status", nameTaken}, {"message", "That name is taken"}}}});
    profile.name = name;
    return Result({{"name", name}});
}

} // namespace

int LevelOf(const Content& content, int experience)
{
    const Json& rows = content.configs["LevelXpConfig"];
    // With rows at 0, 100 and 250, an experience of 120 gives level 2. Scores pays levels by row
    // number, so the rows must be in rising order.
    return int(std::count_if(rows.begin(), rows.end(),
                             [&](const Json& row) { return row["experience"] <= experience; }));
}

bool IsAvatarOf(const Profile& profile, const std::string& avatar)
{
    // Matches m_01 to m_18 and f_01 to f_18 as whole texts. It is static so that the pattern is
    // compiled once.
    static const std::regex builtIn("[mf]_(0[1-9]|1[0-8])");
    // Of the "fb_" avatars a player may have only their own; without a social id, not even a bare
    // "fb_" passes.
    return std::regex_match(avatar, builtIn) ||
           (!profile.socialId.empty() && avatar == "fb_" + profile.socialId);
}

bool IsUsableName(const std::string& name)
{
    // In UTF-8, bytes of the form 10xxxxxx continue a character and are not counted, so "Zoë" has
    // 4 bytes but 3 characters and is long enough.
    const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
    // Spaces alone make no name. The last test needs unsigned char: as signed values, the bytes of
    // accented letters would be negative and pass for control characters.
    return characters >= shortestName && characters <= longestName &&
           name.find_first_not_of(' ') != name.npos &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

Json Currency(const Profile& profile)
{
    return {{"coins", ToJson(profile.coins)}, {"gems", ToJson(profile.gems)}};
}

Json Attributes(const Content& content, const Profile& profile)
{
    // The last three hold JSON as text, hence the dump, and so do those that Story adds.
    Json attributes{
        {"avatar", profile.avatar},
        {"deck", profile.deck},
        {"lastSocialAction", profile.lastSocialAction},
        {"torneo", Tournaments::AttributeText(profile)},
        {"daily_progress", Json{{"row", profile.dailyRow}, {"lastTime", profile.lastDailyAt}}.dump()},
        {"heart", Json{{"lastLostTime", profile.heartLostAt}, {"startTime", profile.nextHeartAt}}.dump()}};
    attributes.update(Story::Attributes(content, profile));
    return attributes;
}

Json DescribeInPublic(const Call& call, const Profile& profile)
{
    return {{"profileId", profile.id},
            {"playerName", profile.name},
            {"pictureUrl", profile.avatar},
            {"experienceLevel", LevelOf(call.content, profile.experience)},
            {"experiencePoints", profile.experience},
            {"currency", Currency(profile)},
            {"statistics", Statistics(profile)},
            {"summaryFriendData", Players::Summary(profile)}};
}

Json Describe(Call& call, const Profile& profile)
{
    // Every reply that carries this key restarts the game's count, so only the login's does.
    Json configs = call.content.configs;
    // Only the copy loses the key; the shared content keeps it.
    if (configs.contains("AdMobConfig")) configs["AdMobConfig"].erase("START_COUNTER_INTERSTITIAL");

    Json data = DescribeInPublic(call, profile);
    data["configs"] = std::move(configs);
    data.update(
        {{"id", profile.id},
         {"createdAt", profile.createdAt},
         {"lastLogin", profile.lastLogin},
         {"server_time", call.now},
         {"loginCount", profile.loginCount},
         {"showReviews", IsDueForReview(call, profile)},
         {"attributes", Attributes(call.content, profile)},
         {"identities", profile.socialId.empty() ? Json::object() : Json{{"Facebook", profile.socialId}}},
         {"store", Store::Catalogue(call)}});
    // This adds to the data built above, and changes nothing while the round still runs.
    Tournaments::AnnounceEnd(call, profile, data);
    return data;
}

Json UserInfo(Call& call, const Json&)
{
    return Result(Describe(call, call.Caller()));
}

Json UpdateUserInfo(Call& call, const Json& arguments)
{
    Profile& profile = call.Caller();
    // With a single change no request can be half applied, and whatever is neither name nor avatar
    // is treated as the deck.
    if (arguments.size() != 1) throw Refusal("One change a request");
    if (arguments.contains("name")) return Rename(call, profile, TextAt(arguments, "name"));

    if (arguments.contains("avatar")) {
        if (!IsAvatarOf(profile, TextAt(arguments, "avatar"))) throw Refusal("There is no such avatar");
        profile.avatar = arguments["avatar"];
        return Result({{"avatar", profile.avatar}});
    }

    const Json& decks = call.content.rules["decks"];
    if (std::find(decks.begin(), decks.end(), TextAt(arguments, "deck")) == decks.end())
        throw Refusal("There is no such deck");
    profile.deck = arguments["deck"];
    return {{"data", Json::object()}, {"attributes", {{"deck", profile.deck}}}};
}

Json ReadCurrency(Call& call, const Json&)
{
    return {{"currencyMap", Currency(call.Caller())}};
}

} // namespace server::UserData
