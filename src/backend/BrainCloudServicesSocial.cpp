// The requests about friends, other players, leaderboards and tournaments.
#include "backend/BrainCloudServices.h"
#include "backend/Reply.h"
#include "engine/text/Strings.h"
#include "platform/backend/BackendClient.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/UserStats.h"
#include "state/config/ConfigTorneo.h"
#include "state/records/HandleAchievements.h"

using platform::CallError;

namespace {

constexpr int mostSearchResults = 50;
constexpr int defaultWinningPlaces = 1000;
constexpr const char* defaultRankingAvatar = "m_01";
constexpr const char* defaultFriendAvatar = "m_02";

// The row type is whatever readRow returns; the list inside decltype is not evaluated and only
// serves to name that type. Rows keep the order of the reply.
template <class ReadRow>
auto ReadRows(const JsonView& list, ReadRow readRow)
{
    std::vector<decltype(readRow(list))> rows;
    for (const JsonView& item : list.List()) rows.push_back(readRow(item));
    return rows;
}

DataRowRanking ReadRanking(const JsonView& item)
{
    DataRowRanking row;
    row.position = item["rank"].Text();
    row.username = item["name"].Text();
    row.idUser = item["playerId"].Text();
    row.points = item["score"].Text();
    row.avatar = item["pictureUrl"].Required().TextOr(defaultRankingAvatar);
    return row;
}

DataFriend ReadFriend(const JsonView& item)
{
    const JsonView user = item["user"];
    DataFriend row;
    row.username = user["name"].Text();
    row.idUser = user["id"].Text();
    // Presence is judged by the connections listed under "cxs" and kept as text: an empty list
    // gives "0", one or more entries give "1".
    row.online = user["cxs"].Items().empty() ? "0" : "1";
    row.avatar = user["pic"].Required().TextOr(defaultFriendAvatar);
    row.shortChatId = item["chatId"].TextOr();
    row.chatLastMessage = item["chatLastMessage"].TextOr();
    // -1 marks a friend with no time of a last message, so it can't be mistaken for a real one.
    row.chatLastTime = item["chatLastTime"].LongOr(-1);
    row.userTitleObject = ReadUserTitle(item);
    return row;
}

DataRowRequests ReadRequest(const JsonView& item)
{
    DataRowRequests row;
    row.username = item["name"].Text();
    row.idUser = item["profileId"].Text();
    row.avatar = item["avatar"].Required().TextOr(defaultFriendAvatar);
    return row;
}

DataRowSearch ReadMatch(const JsonView& item)
{
    DataRowSearch row;
    row.username = item["profileName"].Text();
    row.idUser = item["profileId"].Text();
    row.avatar = item["pictureUrl"].Required().TextOr(defaultFriendAvatar);
    row.userTitleObject = ReadUserTitle(item);
    return row;
}

// Copies the listed fields under the keys the game uses, so "experienceLevel" becomes
// "experience_level". A field or wallet that the reply lacks gets no entry, so a reader of the map
// must be ready for a missing key.
std::map<std::string, std::string> ReadProfile(const JsonView& player)
{
    static constexpr std::pair<const char*, const char*> copiedAs[] = {
        {"playerName", "playerName"},
        {"pictureUrl", "pictureUrl"},
        {"experienceLevel", "experience_level"},
        {"experiencePoints", "experience_points"},
    };
    std::map<std::string, std::string> profile;
    for (const auto& [source, key] : copiedAs)
        if (player[source]) profile[key] = player[source].TextOr();
    for (const char* currency : {ConstantsApp::COINS, ConstantsApp::GEMS})
        if (const JsonView wallet = player["currency"][currency])
            profile[currency] = wallet["balance"].Text();
    return profile;
}

// The tournament is JSON embedded in a field of the player. The parsed copy needs a name of its
// own, since the view of "type" looks into it until the return. A null type is shown as
// T_PRINCIPIANTI.
std::string ShortTournamentName(const JsonView& player)
{
    const Json tournament = player["currTournament"].Embedded();
    const JsonView type = JsonView(tournament)["type"];
    return ConfigTorneo::ShortNameOf(type.IsNull() ? ConstantsApp::T_PRINCIPIANTI
                                                   : ConfigTorneo::CodeOf(type.Text()));
}

} // namespace

// The reply carries friends and pending requests together. Friends are keyed by id, so if an id
// came twice the later row would win. activeList isn't sent; it goes through to the event
// unchanged, so that the listener knows which list was asked for.
void BrainCloudServices::FriendsEvent(Text scriptData, Friends_TYPE activeList)
{
    const auto read = [activeList](const Reply& reply) {
        FriendsMap friends;
        for (const DataFriend& row : ReadRows(reply.Result()["presence"], ReadFriend))
            friends[row.idUser] = row;
        const JsonView requests = reply.Result()["friendsRequests"].Required();
        // Requests that aren't a list count as none, and the friends are still delivered.
        OnSuccessLoadFriends.Raise(
            friends, requests.IsList() ? ReadRows(requests, ReadRequest) : std::vector<DataRowRequests>(),
            activeList);
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadFriends));
}

void BrainCloudServices::SearchUsers(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        // The count itself isn't used; the line only insists that the reply has one before the
        // matches are read.
        reply.Data()["matchedCount"].Required();
        OnSuccessSearchUsers.Raise(ReadRows(reply.Data()["matches"], ReadMatch));
    };
    // The same handler serves a failed call and, through ReadWith, the reading of the reply.
    const auto fail = Raising(OnFailSearchUsers);
    Client().SearchUsers(scriptData, mostSearchResults, Reply::ReadWith(read, fail), fail);
}

// A call that went through can still carry a refusal, so the reply is searched for the known
// markers before success is raised. Each marker leaves the reader by an exception with its own
// status and message. Mind the order of the arguments: the success event takes name then id, the
// failure event takes id then name after status and message.
void BrainCloudServices::InviteFriend(Text scriptData, Text toName, Text toId)
{
    const auto read = [toName, toId](const Reply& reply) {
        if (reply.Mentions(ALREADY_SENT_ERROR))
            throw Reply::Refusal{ErrorCodes::DUPLICATE, ALREADY_SENT_ERROR};
        if (reply.Mentions(INVITED_USER_BLOCKED_ERROR))
            throw Reply::Refusal{ErrorCodes::ERROR, INVITED_USER_BLOCKED_ERROR};
        if (reply.Mentions(INVITE_FRIEND_ERROR)) throw Reply::Refusal{ErrorCodes::DUPLICATE, "error"};
        OnSuccessInviteFriend.Raise(toName, toId);
    };
    Send(scriptData, read, [toName, toId](const CallError& error) {
        OnFailInviteFriend.Raise(error.status, error.message, toId, toName);
    });
}

// The name and id in the success event are the caller's own; they aren't read from the reply.
void BrainCloudServices::AcceptFriend(Text scriptData, Text toName, Text toId)
{
    Send(scriptData, Acknowledged([toName, toId] { OnSuccessAcceptFriend.Raise(toName, toId); }),
         Raising(OnFailAcceptFriend));
}

// One event reports both outcomes as true or false, so the status and message of a failure are
// dropped.
void BrainCloudServices::RemoveFriendEvent(Text scriptData)
{
    Send(scriptData, Acknowledged([] { OnRemoveFriend.Raise(true); }),
         [](const CallError&) { OnRemoveFriend.Raise(false); });
}

// Reports like RemoveFriendEvent, by a single event with true or false.
void BrainCloudServices::BlockFriendEvent(Text scriptData)
{
    Send(scriptData, Acknowledged([] { OnBlockFriend.Raise(true); }),
         [](const CallError&) { OnBlockFriend.Raise(false); });
}

void BrainCloudServices::PlayerProfileEvent(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        const JsonView player = reply.Result();
        const auto profile = ReadProfile(player);
        const auto statistics = UserStats::Read(player["statistics"]);
        // Achievements are optional. They are parsed before the event is raised, so its listeners
        // run after HandleAchievements has dealt with them.
        if (player["achievements"]) HandleAchievements::ParseAchievementJson(player["achievements"], false);
        OnSuccessLoadPlayerProfile.Raise(profile, statistics, player["isFriend"].BoolOr(false),
                                         player["isOnline"].BoolOr(false), ReadUserTitle(player),
                                         ShortTournamentName(player));
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadPlayerProfile));
}

void BrainCloudServices::LeaderboardsEvent(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        std::vector<std::vector<DataRowRanking>> lists;
        // The nesting fixes the order that listeners must index by: 0 is leaderboard single, 1
        // leaderboard multi, 2 podium single, 3 podium multi.
        for (const char* list : {"leaderboard", "podium"})
            for (const char* mode : {"single", "multi"})
                lists.push_back(ReadRows(reply.Result()[mode]["data"][list], ReadRanking));
        OnSuccessLoadLeaderboards.Raise(lists);
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadLeaderboards));
}

// Every check comes before the change to User: already subscribed, a tournament type the game
// doesn't support, no terms. A refusal therefore leaves the player's stored tournament as it was.
void BrainCloudServices::SubscribeTournament(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        if (reply.Mentions(ALREADY_SUBSCRIBE_TORNEO_ERROR))
            throw Reply::Refusal{.message = ALREADY_SUBSCRIBE_TORNEO_ERROR};
        const JsonView result = reply.Result();
        if (!ConfigTorneo::IsSupported(ConfigTorneo::CodeOf(result["tipoNext"].Text())))
            throw Reply::Refusal{.message = UNSUPPERTED_TORNEO};
        const auto terms = result["tournamentConfigs"].List();
        if (terms.empty()) throw Reply::Refusal{.message = ErrorCodes::FormatText};
        // Only the first entry of the terms is used. It is read before User is touched, so a
        // failure here changes nothing.
        const NextTorneoConfigs next(terms.front());
        // Taken before the assignment below replaces the old attributes, to carry the player's
        // setting over. With no earlier attributes it is false.
        const bool hide = User::dataTorneoAttributes && User::dataTorneoAttributes->hide;
        User::dataTorneoAttributes = DataTorneoAttributes(result["NewAttrTorneoStr"].Embedded(), hide);
        OnSuccessSubscribeTorneo.Raise(next);
    };
    Send(scriptData, read, Raising(OnFailSubscribeTorneo));
}

void BrainCloudServices::GetTournamentLeaderboard(Text scriptData, Text tCode)
{
    const auto read = [tCode](const Reply& reply) {
        // Only without a board: on a board the marker could be a player's name.
        const JsonView board = reply.Data()["response"]["data"]["data"];
        if (!board["leaderboard"] && reply.Mentions(FIRST_LEADERBOARD_NOT_GENERATED))
            throw Reply::Refusal{.message = FIRST_LEADERBOARD_NOT_GENERATED};
        std::vector<DataRowRankingTorneo> rows;
        // The size is taken before the row is added, so the flag alternates from true: row 0 gets
        // true, row 1 false, row 2 true.
        for (const JsonView& item : board["leaderboard"].List())
            rows.push_back({ReadRanking(item), rows.size() % 2 == 0, ReadUserTitle(item)});
        // A missing end or start is passed as 0 and a missing "winUpTo" as 1000, while the
        // server's time has no fallback. tCode tells the listener which tournament was asked for.
        OnSuccessLoadLeaderboardsTorneo.Raise(tCode, rows, board["tournamentEnd"].LongOr(0),
                                              board["tournamentStart"].LongOr(0), board["server_time"].Long(),
                                              board["winUpTo"].IntOr(defaultWinningPlaces));
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadLeaderboardstorneo));
}
