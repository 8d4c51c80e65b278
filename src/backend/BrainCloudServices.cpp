// The send path, and the requests of the account and the rewards.
#include "backend/BrainCloudServices.h"

#include "backend/BCConfig.h"
#include "backend/Reply.h"
#include "backend/queue/HandleQueue.h"
#include "backend/typed/API.h"
#include "engine/scene/Persistent.h"
#include "state/Changes.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/records/HandleAchievements.h"

#include <spdlog/spdlog.h>

using platform::CallError;

namespace {

constexpr float tournamentPopUpDelay = 0.2f;
constexpr float queueDelay = 1;
constexpr int mostWheelPrizes = 8;
constexpr const char* wheelFormatText = "ERROR FORMAT WHEEL REWARDS";

// Gives a request that was never sent a failure of the same shape as a backend error, so that one
// handler serves both.
CallError NotAvailable()
{
    return {ErrorCodes::NOT_FOUND, 0, ErrorCodes::NotAvailableText};
}

void LogSuccess(const std::string& reply)
{
    spdlog::info("Success | {0}", reply);
}

void LogFailure(const CallError& error)
{
    spdlog::info("Failed | {0}  {1}  {2}", error.status, error.reason, error.message);
}

// The replies about the player's own profile name the level that they lack.
JsonView ProfileResponse(const Reply& reply)
{
    // The two levels are checked apart, so the failure says which of them was missing.
    return Reply::Need(Reply::Need(reply.Data(), "Field data non present")["response"],
                       "Field response non present");
}

// Only the parts that the player asked to change are checked, in the order name, deck, avatar. The
// first one that fails throws, and the rest are not looked at.
void CheckProfileChange(const JsonView& response, DataMapChangeUserParam change)
{
    if (change.changeName) {
        const JsonView name =
            Reply::Need(response["data"]["name"], "Field custom data not present in response");
        // An accepted name comes back as a plain value. An object in its place is a refusal, whose
        // status and message are passed on.
        if (name.IsObject()) throw Reply::Refusal{name["status"].Int(), name["message"].TextOr()};
    }
    // Here a `status` entry marks a failure, the reverse of the name and the avatar, where the
    // entry has to be present.
    if (change.changeDeck &&
        Reply::Need(response["attributes"], "Field attributes not present in response")["status"])
        throw Reply::Refusal{.message = "attribute update error"};
    if (change.changeAvatar) Reply::Need(response["data"]["avatar"], "Field avatar not present in response");
}

// Empty when the list cannot be read.
std::vector<DataWheelPrize> ReadWheelPrizes(const JsonView& list)
{
    try {
        const auto items = list.Items();
        // Each element is converted while the vector is built, so one malformed prize discards the
        // whole list. That keeps the prize index from pointing into a shortened one.
        return std::vector<DataWheelPrize>(items.begin(), items.end());
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

void BrainCloudServices::OnCreate()
{
    // A duplicate is not initialized.
    if (engine::BecomeKeptInstance(instance, *this)) Initialize();
}

void BrainCloudServices::Send(Text scriptData, Reader read, platform::FailureCallback onFailure)
{
    // The failure callback is used twice: for a reply that arrives but cannot be accepted, and for
    // a call that fails. It is therefore copied, since moving it into one argument could leave the
    // other empty.
    RunScript(scriptData, Reply::ReadWith(std::move(read), onFailure), onFailure);
}

void BrainCloudServices::SendIfAvailable(Text scriptData, Reader read, platform::FailureCallback onFailure)
{
    // Nothing is sent or queued here without a login. The failure is raised before this method
    // returns, so callers must have subscribed beforehand.
    if (!BCConfig::Available()) return onFailure(NotAvailable());
    Send(scriptData, std::move(read), std::move(onFailure));
}

BrainCloudServices::Reader BrainCloudServices::Acknowledged(std::function<void()> onSuccess)
{
    return [onSuccess](const Reply& reply) {
        // Comes first, so that a throw for a bad reply skips the success callback.
        reply.Acknowledge();
        onSuccess();
    };
}

void BrainCloudServices::ScoreEvent(Text scriptData)
{
    // Taken out before the login check, so that a score played while logged out is also kept for
    // the queue.
    const auto settle = HandleQueue::instance->Guard({API_SCORE, scriptData});
    const auto undelivered = [settle](const CallError& error) {
        settle(false);
        OnFailScore.Raise(error.status, error.message);
    };
    if (!BCConfig::Available()) return undelivered(NotAvailable());

    // A reply that cannot be accepted raises the failure event alone, without settling the guard
    // as undelivered: the score did reach the backend, so it is not queued again.
    const auto read =
        Reply::ReadWith([](const Reply& reply) { OnSuccessScore.Raise(reply.TestedResponse().Copy()); },
                        Raising(OnFailScore));
    const auto delivered = [settle, read](Text reply) {
        // Settled before the reply is read, so that subscribers run when the score is already
        // accounted for, whatever they do in their handlers.
        settle(true);
        read(reply);
    };
    RunScript(scriptData, delivered, undelivered);
}

void BrainCloudServices::UserInfoEvent(Text scriptData, Text param)
{
    using namespace Tessavo::Parser::General;
    // `param` is a reference, but capturing it by value copies the string. The copy is needed
    // because the reply arrives after the caller's text may be gone.
    const auto read = [param](const Reply& reply) {
        Reply::Need(ProfileResponse(reply)["status"], "Field status non present in response");
        const JsonView response = reply.TestedResponse();
        Reply::Need(response["data"], "Field data non present in response");
        // `User` is refreshed before the event, so subscribers can read the new details from it.
        User::ParseUserDetails(response, tournamentPopUpDelay);
        OnSuccessUserInfo.Raise(param);
    };
    SendIfAvailable(API<>(APIs::UserInfo, scriptData).ToString(), read, Raising(OnFailUserInfo));
}

void BrainCloudServices::UpdateUserInfoEvent(Text scriptData, DataMapChangeUserParam mapParam)
{
    const auto read = [mapParam](const Reply& reply) {
        // Throws when a requested change was refused, so the success event is raised only if every
        // requested part passed.
        CheckProfileChange(ProfileResponse(reply), mapParam);
        OnSuccessUpdateUserInfo.Raise(mapParam);
    };
    SendIfAvailable(scriptData, read, Raising(OnFailUpdateUserInfo));
}

void BrainCloudServices::GetCurrency()
{
    const auto read = [](const Reply& reply) {
        const JsonView currencies = reply.Data()["currencyMap"].Object();
        Changes changes;
        // A currency that the reply leaves out keeps its stored balance. Both balances are
        // gathered first and applied together, ahead of the event, so that a bad coin entry does
        // not leave the gems changed alone.
        if (const JsonView gems = currencies[ConstantsApp::GEMS])
            changes.Set(USER_GEMS::BALANCE, gems["balance"].Int());
        if (const JsonView coins = currencies[ConstantsApp::COINS])
            changes.Set(USER_COINS::BALANCE, coins["balance"].Int());
        changes.Apply();
        OnSuccessGetCurrency.Raise();
    };
    // The event has no parameters, so the error's details end here.
    const auto fail = [](const CallError&) { OnFailGetCurrency.Raise(); };
    Client().GetCurrency(Reply::ReadWith(read, fail), fail);
}

void BrainCloudServices::GetAchievements(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        HandleAchievements::ParseAchievementJson(reply.Result()["achievements"].Required(), true);
        OnSuccesGetAchievements.Raise();
    };
    Send(scriptData, read, Raising(OnFailGetAchievements));
}

void BrainCloudServices::StoryStartMatchEvent(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        OnSuccessStoryStartMatch.Raise(reply.Response()["startMatch"].Bool());
    };
    SendIfAvailable(scriptData, read, Raising(OnFailStoryStartMatch));
}

void BrainCloudServices::SendSupportEvent(Text scriptData)
{
    // A failed call is reported as not available, whatever its cause, while a reply that is
    // refused or unreadable keeps its own error.
    RunScript(scriptData,
              Reply::ReadWith(Acknowledged([] { OnSuccessSupport.Raise(); }), Raising(OnFailSupport)),
              [](const CallError&) { Raising(OnFailSupport)(NotAvailable()); });
}

void BrainCloudServices::SpinWheelEvent(Text scriptData)
{
    // The reader has no `this`, so it goes through the kept instance.
    const auto read = [](const Reply& reply) { instance->ParseWheelData(reply.TestedResponse()["data"]); };
    SendIfAvailable(scriptData, read, Raising(OnFailSpinWheel));
}

void BrainCloudServices::ParseWheelData(const JsonView& dataObjectCustom)
{
    const auto prizes = ReadWheelPrizes(dataObjectCustom["wheelRewards"]);
    const int index = dataObjectCustom["wheelIndex"].IntOr(-1);
    // A missing index becomes -1 and fails here, as does an empty list with any index. With 8
    // prizes, index 7 passes and 8 does not; 9 prizes fail whatever the index.
    if (index >= 0 && index < std::ssize(prizes) && std::ssize(prizes) <= mostWheelPrizes)
        OnSuccesSpinWheel.Raise(prizes, index);
    else
        OnFailSpinWheel.Raise(ErrorCodes::ERROR, wheelFormatText);
}

void BrainCloudServices::VideoRewardHeart(Text scriptData)
{
    Send(scriptData, Acknowledged([] { OnSuccessVideoRewardHeart.Raise(); }),
         Raising(OnFailVideoRewardHeart));
}

void BrainCloudServices::VideoRewardDouble(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        OnSuccessVideoRewardDouble.Raise(reply.Result()[ConstantsApp::COINS].Int(),
                                         reply.Result()[ConstantsApp::GEMS].Int());
    };
    Send(scriptData, read, Raising(OnFailVideoRewardDouble));
}

void BrainCloudServices::VideoRewardWheelGame(Text scriptData)
{
    Send(scriptData, Acknowledged([] { OnSuccessVideoRewardWheel.Raise(); }),
         Raising(OnFailVideoRewardWheel));
}

void BrainCloudServices::CoinDropRewardEvent(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        // Only the presence of `data` is checked. The subscribers get the raw text and take the
        // reward out of it themselves.
        Reply::Need(reply.TestedResponse()["data"], "ERROR FORMAT COIN DROP REWARDS");
        OnSuccessLoadCoinDropReward.Raise(reply.Text());
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadCoinDropReward));
}

void BrainCloudServices::ClawMachineRewardEvent(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        // The reader's one purpose is to turn a reply without `data` into a failure.
        Reply::Need(reply.TestedResponse()["data"], "ERROR FORMAT CLAW MACHINES REWARDS");
    };
    SendIfAvailable(scriptData, read, Raising(OnFailLoadClawMachineReward));
}

void BrainCloudServices::Checkreview(Text scriptData)
{
    // Both callbacks are empty, so the outcome is dropped.
    RunScript(scriptData, {}, {});
}

void BrainCloudServices::GetNextTorunement(Text scriptData)
{
    RunScript(scriptData, {}, {});
}

void BrainCloudServices::UpdateUserAttributes(Text attributes, bool wipeExisting)
{
    Client().UpdateAttributes(attributes, wipeExisting, LogSuccess, LogFailure);
}

void BrainCloudServices::GetIndentities()
{
    Client().GetIdentities(LogSuccess, LogFailure);
}

void BrainCloudServices::EventTest(bool isDurable, int num1, int num2)
{
    const std::string scriptData = ToText({{"num1", num1}, {"num2", num2}});
    // Shared by the two ways to miss delivery: no login, and a call that fails later. It holds its
    // own copy of the text for the second. A request that is not durable is simply given up; a
    // durable one is queued first, and the queue is then processed after a second.
    const auto keep = [isDurable, scriptData] {
        if (!isDurable) return;
        HandleQueue::instance->AddRequest({SHORTCODE_TEST_SCRIPT, scriptData});
        HandleQueue::instance->DeferredProcessQueue(queueDelay);
    };
    if (!BCConfig::Available()) return keep();
    Client().RunScript(SHORTCODE_TEST_SCRIPT, scriptData, LogSuccess, [keep](const CallError& error) {
        LogFailure(error);
        keep();
    });
}
