#include "server/topics/UserData.h"

#include <algorithm>
#include <regex>

namespace server::UserData {
namespace {

constexpr int nameTaken = 407;
constexpr int shortestName = 3, longestName = 20; // characters

// The game's countdown asks a moment before it reaches zero.
constexpr std::int64_t heartLeeway = 2000;

void RefillHearts(const Call& call, Profile& profile)
{
    const int most = call.content.rules["hearts"]["most"];
    const std::int64_t period = call.content.rules["hearts"]["refillSeconds"].get<std::int64_t>() * 1000;
    for (; profile.hearts < most && profile.nextHeartAt <= call.now + heartLeeway;
         profile.nextHeartAt += period)
        ++profile.hearts;
    if (profile.hearts >= most) profile.nextHeartAt = 0;
}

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
    return !profile.hasRated && profile.Count("total_games_won") >= call.content.rules["winsBeforeReview"];
}

Json Rename(Call& call, Profile& profile, const std::string& name)
{
    if (!IsUsableName(name)) throw Refusal("That name cannot be used");
    if (call.IsNameTaken(name, profile.id))
        return Result({{"name", {{"status", nameTaken}, {"message", "That name is taken"}}}});
    profile.name = name;
    return Result({{"name", name}});
}

} // namespace

int LevelOf(const Content& content, int experience)
{
    const Json& rows = content.configs["LevelXpConfig"];
    return int(std::count_if(rows.begin(), rows.end(),
                             [&](const Json& row) { return row["experience"] <= experience; }));
}

bool IsAvatarOf(const Profile& profile, const std::string& avatar)
{
    static const std::regex builtIn("[mf]_(0[1-9]|1[0-8])");
    return std::regex_match(avatar, builtIn) ||
           (!profile.socialId.empty() && avatar == "fb_" + profile.socialId);
}

bool IsUsableName(const std::string& name)
{
    const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
    return characters >= shortestName && characters <= longestName &&
           name.find_first_not_of(' ') != name.npos &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

Json Currency(const Profile& profile)
{
    return {{"coins", ToJson(profile.coins)}, {"gems", ToJson(profile.gems)}};
}

Json Attributes(const Profile& profile)
{
    const Profile::Tournament& tournament = profile.tournament;
    const Json torneo{{"type", tournament.type},
                      {"division", tournament.division},
                      {"endTime", tournament.endTime},
                      {"version", tournament.version}};
    return {{"avatar", profile.avatar},
            {"deck", profile.deck},
            {"torneo", torneo.dump()},
            {"daily_progress", Json{{"row", profile.dailyRow}, {"lastTime", profile.lastDailyAt}}.dump()},
            {"story_progress", "{}"},
            {"heart", Json{{"startTime", profile.nextHeartAt}}.dump()}};
}

Json Describe(Call& call, Profile& profile)
{
    RefillHearts(call, profile);

    // Every reply that carries this key restarts the game's count, so only the login's does.
    Json configs = call.content.configs;
    if (configs.contains("AdMobConfig")) configs["AdMobConfig"].erase("START_COUNTER_INTERSTITIAL");

    return {{"id", profile.id},
            {"profileId", profile.id},
            {"playerName", profile.name},
            {"pictureUrl", profile.avatar},
            {"createdAt", profile.createdAt},
            {"lastLogin", profile.lastLogin},
            {"server_time", call.now},
            {"loginCount", profile.loginCount},
            {"showReviews", IsDueForReview(call, profile)},
            {"experienceLevel", LevelOf(call.content, profile.experience)},
            {"experiencePoints", profile.experience},
            {"currency", Currency(profile)},
            {"attributes", Attributes(profile)},
            {"statistics", Statistics(profile)},
            {"identities", profile.socialId.empty() ? Json::object() : Json{{"Facebook", profile.socialId}}},
            {"configs", std::move(configs)},
            {"store", {{"data", call.content.store}}}};
}

Json UserInfo(Call& call, const Json&)
{
    return Result(Describe(call, call.Caller()));
}

Json UpdateUserInfo(Call& call, const Json& arguments)
{
    Profile& profile = call.Caller();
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
