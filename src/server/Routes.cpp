/*
 * Turns an operation name and its data into one handler call by looking the name up in constant
 * tables of function pointers. Operations that need no login have their own table, tried first;
 * for the others the player is identified and the hearts are refilled before the handler runs. One
 * of them, runScript, is a second dispatch: it unpacks a request text, finds the handler for its
 * "api" in a larger table and wraps what that returns. An unknown name at either level ends in a
 * Refusal.
 */
#include "server/Routes.h"

#include "server/topics/Accounts.h"
#include "server/topics/Achievements.h"
#include "server/topics/Chat.h"
#include "server/topics/Feedback.h"
#include "server/topics/Files.h"
#include "server/topics/Friends.h"
#include "server/topics/Hearts.h"
#include "server/topics/Matches.h"
#include "server/topics/Matchmaking.h"
#include "server/topics/Players.h"
#include "server/topics/Prizes.h"
#include "server/topics/Scores.h"
#include "server/topics/Store.h"
#include "server/topics/Story.h"
#include "server/topics/Tournaments.h"
#include "server/topics/UserData.h"

namespace server {
namespace {

using Table = std::map<std::string, Handler>;

// Pushes and presence follow the player's channel, and everybody may search: there is nothing to remember.
Json Acknowledge(Call&, const Json&)
{
    return Json::object();
}

// Names match by exact case: "score" goes to Scores::Score, but "Score" to Scores::TypedScore. A
// new request takes an entry here and a function with the Handler signature.
const Table scriptRequests{
    {"UserInfo", UserData::UserInfo},
    {"updateuserinfo", UserData::UpdateUserInfo},
    {"score", Scores::Score},
    {"getAchievements", Achievements::GetAchievements},
    {"supportForm", Feedback::SupportForm},
    {"checkreview", Feedback::CheckReview},

    {"automatchmaking", Matchmaking::Search},
    {"challengeagain", Matchmaking::AskRematch},
    {"startmatchagain", Matchmaking::AcceptRematch},
    {"declinematchagain", Matchmaking::DeclineRematch},
    {"challengefriend", Matchmaking::ChallengeFriend},
    {"startmatchfriend", Matchmaking::AcceptChallenge},
    {"declinematchfriend", Matchmaking::DeclineChallenge},
    {"submitasyncmatchturn", Matches::SubmitTurn},
    {"quitmatch", Matches::Quit},

    {"getfriendslist", Friends::List},
    {"invitefriend", Friends::Invite},
    {"acceptfriend", Friends::Accept},
    {"removeFriend", Friends::Remove},
    {"blockUser", Friends::Block},
    {"chatsendmessage", Chat::Send},
    {"chatdeletechannel", Chat::DeleteAfterMatch},
    {"chatdeletefriend", Chat::Delete},
    {"playerdata", Players::PlayerData},
    {"leaderboards", Players::Leaderboards},
    {"subscribeTournament", Tournaments::Subscribe},
    {"getTournamentLeaderboard", Tournaments::Leaderboard},

    {"storystartmatch", Hearts::StartStoryMatch},
    {"videorewardheart", Hearts::RewardForVideo},
    {"spinwheel", Prizes::SpinWheel},
    {"wheelreward", Prizes::ClaimWheel},
    {"coindropreward", Prizes::ClaimCoinDrop},
    {"doubleReward", Prizes::DoubleWin},

    // Only the developer screens send these.
    {"Score", Scores::TypedScore},
    {"UpdateUserAttr", Story::UpdateAttributes},
    {"EnableMatchMaking", Acknowledge},
    {"enablematchmaking", Acknowledge},
    {"CreateAsyncMatch", Matchmaking::MatchCandidate},
};

Handler Find(const Table& table, const std::string& name)
{
    const auto entry = table.find(name);
    if (entry == table.end()) throw Refusal("There is no such request", Refusal::Unknown);
    return entry->second;
}

// The request is JSON text inside JSON: `data` holds "name" and "request", and that text in turn
// holds "api" and, if there are any, "args".
Json RunScript(Call& call, const Json& data)
{
    if (TextAt(data, "name") != "scripts/APIs") throw Refusal("There is no such script", Refusal::Unknown);
    // Kept before it is parsed, since dumping the parsed object again could change its spacing or
    // the order of its keys.
    call.requestText = TextAt(data, "request", Backend::LargestCall);
    const Json request = ParseObject(call.requestText);

    Json response{{"status", 200}, {"success", true}};
    // The handler's members go in last, so one named "status" or "success" would replace the
    // default. With Result(x) the response is {"status": 200, "success": true, "data": x}. Without
    // "args" the handler gets an empty object.
    response.update(
        Find(scriptRequests, TextAt(request, "api"))(call, request.value("args", Json::object())));
    return {{"success", true}, {"response", std::move(response)}};
}

const Table openOperations{
    {"authenticate", Accounts::Authenticate},
    {"remoteConfig", Files::RemoteConfig},
};

const Table operations{
    {"attachIdentity", Accounts::AttachIdentity},
    {"runScript", RunScript},
    {"currency", UserData::ReadCurrency},
    {"fileInfo", Files::FileInfo},
    {"searchUsers", Players::Search},
    {"chatConnect", Chat::Connect},
    {"purchase", Store::Purchase},
    {"registerPush", Acknowledge},
    {"registerPresence", Acknowledge},
};

} // namespace

Json Route(Call& call, const std::string& operation, const Json& data)
{
    // This has to come before Caller(), which refuses anybody without a login.
    if (openOperations.contains(operation)) return openOperations.at(operation)(call, data);
    // Caller() throws for an unknown login or a banned profile, so no handler of the second table
    // runs for one. It also means that an unknown operation without a login is answered as not
    // logged in.
    Hearts::Refill(call, call.Caller());
    return Find(operations, operation)(call, data);
}

} // namespace server
