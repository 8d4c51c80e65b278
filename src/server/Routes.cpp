#include "server/Routes.h"

#include "server/topics/Accounts.h"
#include "server/topics/Achievements.h"
#include "server/topics/Feedback.h"
#include "server/topics/Files.h"
#include "server/topics/Scores.h"
#include "server/topics/UserData.h"

namespace server {
namespace {

using Table = std::map<std::string, Handler>;

const Table scriptRequests{
    {"UserInfo", UserData::UserInfo},
    {"updateuserinfo", UserData::UpdateUserInfo},
    {"score", Scores::Score},
    {"getAchievements", Achievements::GetAchievements},
    {"supportForm", Feedback::SupportForm},
    {"checkreview", Feedback::CheckReview},
};

Handler Find(const Table& table, const std::string& name)
{
    const auto entry = table.find(name);
    if (entry == table.end()) throw Refusal("There is no such request", Refusal::Unknown);
    return entry->second;
}

Json RunScript(Call& call, const Json& data)
{
    if (TextAt(data, "name") != "scripts/APIs") throw Refusal("There is no such script", Refusal::Unknown);
    call.requestText = TextAt(data, "request", Backend::LargestCall);
    const Json request = ParseObject(call.requestText);

    Json response{{"status", 200}, {"success", true}};
    response.update(
        Find(scriptRequests, TextAt(request, "api"))(call, request.value("args", Json::object())));
    return {{"success", true}, {"response", std::move(response)}};
}

// Pushes and presence follow the player's channel, so there is nothing to remember.
Json Acknowledge(Call&, const Json&)
{
    return Json::object();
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
    {"registerPush", Acknowledge},
    {"registerPresence", Acknowledge},
};

} // namespace

Json Route(Call& call, const std::string& operation, const Json& data)
{
    if (openOperations.contains(operation)) return openOperations.at(operation)(call, data);
    call.Caller();
    return Find(operations, operation)(call, data);
}

} // namespace server
