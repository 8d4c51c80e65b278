/*
 * Sends the script requests of online matches and chat and turns their outcomes into static
 * events. The methods hand the request text on and choose what to raise on success and on failure;
 * empty callbacks mean that the outcome is ignored. A turn submission holds a static flag from the
 * request to its reply. The id of the last challenged friend is remembered for the real-time
 * listener, which compares refusals with it.
 */
#include "online/BrainCloudServicesMulti.h"

#include "backend/Reply.h"
#include "backend/typed/API.h"
#include "engine/scene/Persistent.h"
#include "online/chat/DataChat.h"
#include "state/Globals.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

using platform::CallError;
using Self = BrainCloudServicesMulti;

namespace {

constexpr const char* matchCreated = "CreateMatchSuccess";
constexpr const char* formatError = "Error Format Json";

// For either callback of a request whose outcome is all that counts.
template <class... Values>
auto Announcing(const engine::Event<Values...>& event, Values... values)
{
    // The values are copied into the callback because it may run after this function has returned.
    // The event is held by reference, so it must outlive the request, as the static events of the
    // class do.
    return [&event, values...](const auto& /*replyOrError*/) { event.Raise(values...); };
}

} // namespace

void BrainCloudServicesMulti::OnCreate()
{
    // An object that does not become the kept instance skips the initialization.
    if (engine::BecomeKeptInstance(instance, *this)) Initialize();
}

void BrainCloudServicesMulti::OnApplicationFocus(bool focus)
{
    if (focus && Globals::LOGGED) Invoke(&Self::CheckChannel, TIMER_FOR_RECONNECT_ON_APPLIVATIO_FOCUS);
}

// Runs a moment after the application regains focus. A channel that is connected or still
// connecting is left alone. Otherwise it is shut down first, and the reconnection waits for the
// same delay once more.
void BrainCloudServicesMulti::CheckChannel()
{
    using Status = platform::RealTimeChannel::Status;
    const Status status = Client().Channel().GetStatus();
    if (status == Status::Connected || status == Status::Connecting) return;
    DisableRTT(false);
    Invoke(&Self::ReconnectRTT, TIMER_FOR_RECONNECT_ON_APPLIVATIO_FOCUS);
}

void BrainCloudServicesMulti::EnableMatchMaking(Text scriptData)
{
    using namespace Tessavo::Parser::General;
    const API<> request(APIs::EnableMatchMaking, scriptData);
    request.RunScript(platform::SuccessCallback(Announcing(OnSuccessEnableMatchMaking)),
                      Raising(OnFailEnableMatchMaking));
}

void BrainCloudServicesMulti::MatchMaking(Text scriptData)
{
    // Two answers count as accepted: a response that holds `NO_MATCHES`, and one whose `data` is
    // the text "CreateMatchSuccess". Neither raises anything here, since the match itself comes
    // over the real-time channel. Another response is reported as `NOT_FOUND`.
    const auto onReply = [](Text text) {
        const Reply reply(text);
        const JsonView response = reply.Data()["response"];
        if (response[NO_MATCHES] || response["data"].TextOr() == matchCreated) return;
        OnFailMatchMaking.Raise(ErrorCodes::NOT_FOUND, formatError);
    };
    RunScript(scriptData, onReply, Raising(OnFailMatchMaking));
}

void BrainCloudServicesMulti::SendSubmitTurn(Text scriptData, bool isValidate, bool isPlayer)
{
    if (BUSY_SUBMIT_TURN) return spdlog::warn("HO LA CHIAMATA SUBMIT TURN OCCUPATA");
    BUSY_SUBMIT_TURN = true;

    // Either callback frees the flag before it raises an event, so a listener may submit the next
    // turn from inside its handler.
    const auto onReply = [isValidate, isPlayer](Text text) {
        BUSY_SUBMIT_TURN = false;
        const Reply reply(text);
        const JsonView response = reply.Data()["response"];
        if (!response) return;
        // The request can succeed and still report `VERSION_FAILED`. The backend's turns are then
        // passed on, for the ready turn as well, and no success is raised.
        if (response["message"].TextOr() == VERSION_FAILED) {
            if (const JsonView turns = response["data"]["turns"]) OnVersionFailed.Raise(turns.CopyList());
        } else if (!isValidate) {
            OnSuccessSendSubmitTurnCard.Raise(isPlayer);
        }
    };
    const auto onFailure = [isValidate, isPlayer](const CallError&) {
        BUSY_SUBMIT_TURN = false;
        if (!isValidate) OnFailSendSubmitTurnCard.Raise(isPlayer);
    };
    RunScript(scriptData, onReply, onFailure);
}

void BrainCloudServicesMulti::QuitMatch(Text scriptData)
{
    RunScript(scriptData, {}, {});
}

void BrainCloudServicesMulti::ChallengeAgain(Text scriptData)
{
    RunScript(scriptData, Announcing(OnSuccessSendChallengeAgain), Raising(OnFailSendChallengeAgain));
}

void BrainCloudServicesMulti::StartMatchAgain(Text scriptData)
{
    RunScript(scriptData, {}, Raising(OnFailStartMatchAgain));
}

void BrainCloudServicesMulti::DeclineChallengeInvite(Text scriptData)
{
    RunScript(scriptData, Announcing(OnSuccessDeclineChallengeInvite),
              Announcing(OnFailDeclineChallengeInvite));
}

void BrainCloudServicesMulti::ChallengeFriend(Text scriptData)
{
    const Json request = ParseJson(scriptData);
    // Taken from the request before it is sent, so that an early refusal already finds it.
    // Challenging A and then B leaves B here, and a refusal from A no longer counts.
    challengedFriend = JsonView(request)["args"]["toId"].TextOr();
    RunScript(scriptData, {}, Raising(OnFailSendChallengeFriend));
}

void BrainCloudServicesMulti::StartMatchFriend(Text scriptData)
{
    RunScript(scriptData, {}, Raising(OnFailStartMatchFriend));
}

void BrainCloudServicesMulti::DeclineChallengeInviteFriend(Text scriptData)
{
    RunScript(scriptData, {}, {});
}

void BrainCloudServicesMulti::ChannelConnect(Text channelId, int maxReturn, const DataChat& dataChatLocal)
{
    // The caller's record is captured by value for use when the reply arrives. The history is
    // local to the handler, so listeners may use its pointer only during the event.
    const auto read = [dataChatLocal](const Reply& reply) {
        const DataChat history(reply.Data()["messages"]);
        OnChannelConnectChat.Raise(true, &history, dataChatLocal);
    };
    const auto onFailure = [dataChatLocal](const CallError&) {
        OnChannelConnectChat.Raise(false, nullptr, dataChatLocal);
    };
    // The same failure handler serves the reading of the reply and the request itself, so both end
    // in one kind of event.
    Client().ConnectChatChannel(channelId, maxReturn, Reply::ReadWith(read, onFailure), onFailure);
}

void BrainCloudServicesMulti::SendChatMessage(Text scriptData)
{
    const auto read = [](const Reply& reply) {
        const JsonView result = reply.Result();
        OnCallbackSendChatMessage.Raise(true, result["messageSent"].Text());
        // Changed after the event, so its listeners still see the former value. A reply without
        // the field leaves it as it was.
        User::lastSocialAction = result["lastSocialAction"].LongOr(User::lastSocialAction);
    };
    const auto onFailure = [](const CallError&) { OnCallbackSendChatMessage.Raise(false, ""); };
    RunScript(scriptData, Reply::ReadWith(read, onFailure), onFailure);
}

void BrainCloudServicesMulti::DeleteChannelChat(Text scriptData)
{
    RunScript(scriptData, {}, {});
}

void BrainCloudServicesMulti::DeleteChatFriendEvent(Text scriptData)
{
    RunScript(scriptData, Announcing(OnDeleteChatFriend, true), Announcing(OnDeleteChatFriend, false));
}
