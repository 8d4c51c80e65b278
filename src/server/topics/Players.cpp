/*
 * Builds what the game shows of other players, from small cards up to search results and
 * leaderboards, and the larger shapes reuse Summary for the title. Bots are defined in the content
 * and get a profile of their own the first time one is needed; from then on they are loaded like
 * other players. Push sends a notification from the caller, worded in the receiver's language.
 */
#include "server/topics/Players.h"

#include "server/topics/Achievements.h"
#include "server/topics/Friends.h"
#include "server/topics/Tournaments.h"
#include "server/topics/UserData.h"

#include <fmt/format.h>

namespace server::Players {
namespace {

constexpr int mostSearchResults = 50;
constexpr int leaderboardRows = 100;
constexpr std::size_t podiumRows = 3;

Json Leaderboard(Call& call, const std::string& counter)
{
    Json rows = Json::array(), podium = Json::array();
    // The counter's JSON path is bound once and used twice, as in "$.counters.single_score".
    // Players without the counter yield NULL, which is not above 0, so they drop out. Equal scores
    // are ordered by rowid.
    for (const std::string& id :
         call.db.FindTexts("SELECT id FROM profiles WHERE json_extract(state, ?1) > 0 AND NOT banned "
                           "ORDER BY json_extract(state, ?1) DESC, rowid LIMIT ?2",
                           "$.counters." + counter, leaderboardRows)) {
        const Profile& profile = call.Load(id);
        // The rank is the row's position, so ties do not share one: two players with 40 points at
        // the top get 1 and 2.
        rows.push_back(RankingRow(profile, rows.size() + 1, profile.Count(counter)));
        if (podium.size() < podiumRows) podium.push_back(rows.back());
    }
    return Result({{"leaderboard", std::move(rows)}, {"podium", std::move(podium)}});
}

} // namespace

Json Card(const Profile& profile)
{
    return {{"id", profile.id}, {"name", profile.name}, {"pic", profile.avatar}};
}

// Gives the title as the tier and the number of wins in it. Two wins in the lowest tier and one in
// the highest give the highest with a count of 1; no wins give an empty object.
Json Summary(const Profile& profile)
{
    // The highest tier won gives the title.
    for (auto tier = Tournaments::tiers.rbegin(); tier != Tournaments::tiers.rend(); ++tier)
        if (const int wins = profile.Count(*tier + "_won"); wins > 0)
            return {{"userTitle", {{"type", *tier}, {"count", wins}}}};
    return Json::object();
}

Json RankingRow(const Profile& profile, std::size_t rank, int score)
{
    return {{"rank", rank},         {"playerId", profile.id},
            {"name", profile.name}, {"pictureUrl", profile.avatar},
            {"score", score},       {"summaryFriendData", Summary(profile)}};
}

// Null means that the id belongs to no bot, which MatchCandidate relies on to tell bots from
// people. The profile is created on the first request alone, so later calls keep what has been
// saved on it.
Profile* FindBot(Call& call, const std::string& id)
{
    for (const Json& bot : call.content.bots) {
        if (bot["id"] != id) continue;
        if (call.db.FindText("SELECT id FROM profiles WHERE id = ?", id)) return &call.Load(id);
        Profile profile{
            .id = id, .name = call.FreeName(bot["name"], id), .avatar = bot["avatar"], .isBot = true};
        profile.createdAt = call.now;
        profile.experience = bot["experience"];
        profile.tournament.type = Tournaments::tiers.front();
        profile.Grant(call.content.rules["newPlayer"]);
        return &call.Create(std::move(profile));
    }
    return nullptr;
}

// Needs at least one bot in the content. The id comes from the list that FindBot walks, so the
// result is not null.
Profile& AnyBot(Call& call)
{
    const Json& bots = call.content.bots;
    return *FindBot(call, bots[call.RandomBelow(bots.size())]["id"]);
}

void Push(Call& call, const std::string& toId, const std::string& type, const std::string& extraMessage)
{
    const Profile& sender = call.Caller();
    // Each type passed in needs a text in the receiver's language. A "{}" in it becomes the
    // sender's name; a second "{}" would make the formatting throw, as there is just one argument.
    const std::string text = call.content.rules["pushTexts"][type][call.Load(toId).language];
    Json data{
        {"type", type}, {"fromId", sender.id}, {"fromName", sender.name}, {"fromAvatar", sender.avatar}};
    if (!extraMessage.empty()) data["extraMessage"] = extraMessage;
    call.Send(
        {toId}, "push", "INCOMING",
        {{"from", sender.id},
         {"notification", {{"title", sender.name}, {"body", fmt::format(fmt::runtime(text), sender.name)}}},
         {"data", std::move(data)}});
}

Json PlayerData(Call& call, const Json& arguments)
{
    const Profile& profile = call.Load(TextAt(arguments, "playerId"));
    Json data = UserData::DescribeInPublic(call, profile);
    // These fields depend on who asks or on the present moment, and replace any of the same name
    // in the public description. A bot counts as online without a channel.
    data.update({{"isFriend", Friends::AreFriends(call, call.Caller().id, profile.id)},
                 {"isOnline", profile.isBot || call.world.channels.IsOnline(profile.id)},
                 {"achievements", Achievements::List(call, profile)},
                 {"currTournament", Tournaments::AttributeText(profile)}});
    return Result(std::move(data));
}

// The shortest names come first, so that one typed in full is never crowded out.
Json Search(Call& call, const Json& data)
{
    // A request for 200 is served as 50, while 10 stays 10.
    const int most = std::min(IntAt(data, "maxCount", 1, std::numeric_limits<int>::max()), mostSearchResults);
    Json matches = Json::array();
    // The text goes through NameKey so that it is compared in the same form as the stored key.
    // instr finds it anywhere in the name and, unlike LIKE, gives "%" and "_" no special meaning.
    for (const std::string& id :
         call.db.FindTexts("SELECT id FROM profiles WHERE instr(name_key, ?) > 0 AND NOT banned "
                           "ORDER BY length(name_key), name_key LIMIT ?",
                           NameKey(TextAt(data, "text")), most)) {
        const Profile& profile = call.Load(id);
        matches.push_back({{"profileId", id},
                           {"profileName", profile.name},
                           {"pictureUrl", profile.avatar},
                           {"summaryFriendData", Summary(profile)}});
    }
    return {{"matchedCount", matches.size()}, {"matches", matches}};
}

Json Leaderboards(Call& call, const Json&)
{
    // Each board is already wrapped by Result, so the reply holds two results inside an outer one.
    return Result(
        {{"single", Leaderboard(call, "single_score")}, {"multi", Leaderboard(call, "multi_score")}});
}

} // namespace server::Players
