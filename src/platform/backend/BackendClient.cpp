/*
 * Sends every backend operation through `Call`, which queues it and delivers the outcomes in the
 * order the calls were made, whatever order the answers come in. `Authenticate` stores the token
 * that later requests carry. A lost login, reported by a call or by the channel, reaches `Heed`,
 * which resets the authentication if that token is still in use. `Update` drives both the
 * transport and the channel, so it has to keep being called.
 */
#include "platform/backend/BackendClient.h"

#include "engine/core/Bind.h"
#include "engine/core/Boundary.h"
#include "engine/core/MainThread.h"
#include "platform/backend/Wire.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

// Gives login and attachment the same shape of identity. The `secret` is the identity's own token,
// not the login token that the client keeps.
Json Describe(const BackendClient::Identity& identity, const Json& extra)
{
    return {{"type", identity.type},
            {"externalId", identity.externalId},
            {"secret", identity.token},
            {"extra", extra}};
}

} // namespace

// `channel` is built from `*transport`, so `transport` must be declared before it: members are
// initialised in the order of their declaration, not of this list.
BackendClient::BackendClient(std::unique_ptr<Transport> road, std::string appId)
    : transport(std::move(road)), appId(std::move(appId)),
      channel(*transport, token,
              [this](const CallError& error, const std::string& used) { Heed(error, used); })
{
}

void BackendClient::Update()
{
    transport->Update();
    channel.Update();
}

void BackendClient::Call(std::string_view operation, const Json& arguments, SuccessCallback onSuccess,
                         FailureCallback onFailure)
{
    // Remembers the token in use now, so that a refusal can later be matched to the login it
    // belongs to.
    const auto call =
        std::make_shared<PendingCall>(PendingCall{token, std::move(onSuccess), std::move(onFailure)});
    pending.push_back(call);
    const auto answer = engine::Bind(this, [this, call](std::optional<std::string> reply) {
        call->answered = true;
        // A reply that comes in while the link is down is dropped, which leaves `reply` empty, as
        // for a call that was never sent.
        if (channel.linkUp) call->reply = std::move(reply);
        DeliverAnswered();
    });
    if (channel.linkUp)
        transport->Call(wire::Request(operation, token, arguments), answer);
    else
        engine::MainThread::Post([answer] { answer(std::nullopt); });
}

void BackendClient::DeliverAnswered()
{
    // One unanswered call holds back all those behind it. With A, B and C sent and B answered
    // first, nothing is delivered; A's answer then releases A and B, while C waits.
    while (!pending.empty() && pending.front()->answered) {
        const auto call = pending.front();
        // Removed before its callbacks run, so a callback that makes new calls cannot have this
        // one delivered again.
        pending.pop_front();
        const auto error = wire::ErrorOf(ParseJson(call->reply.value_or("")));
        // Comes before the failure callback, which therefore finds a lost login already reset and
        // can start a new one.
        if (error) Heed(*error, call->token);
        engine::Boundary::Run([&] {
            if (error && call->onFailure) call->onFailure(*error);
            if (!error && call->onSuccess) call->onSuccess(*call->reply);
        });
    }
}

void BackendClient::Heed(const CallError& error, const std::string& tokenUsed)
{
    // A late refusal of an earlier login says nothing about the present one.
    if (error.reason == CallError::LoginLostReason && tokenUsed == token) ResetAuthentication();
}

void BackendClient::Authenticate(const Identity& identity, bool forceCreate, const Json& extra,
                                 SuccessCallback onSuccess, FailureCallback onFailure)
{
    Json arguments = Describe(identity, extra);
    arguments["forceCreate"] = forceCreate;
    arguments["language"] = Device::Language();
    // Stores the login before passing the reply on, so calls made from `onSuccess` carry the new
    // token. Calls made while the login is still pending go out with the old one.
    const auto keepLogin = [this, onSuccess](const std::string& text) {
        Json reply = ParseJson(text);
        token = JsonView(reply)["token"].TextOr();
        profileId = JsonView(reply)["data"]["profileId"].TextOr();
        sessionId = JsonView(reply)["data"]["sessionId"].TextOr();
        reply.erase("token"); // the game keeps and may log the reply
        if (onSuccess) onSuccess(ToText(reply));
    };
    Call("authenticate", arguments, keepLogin, std::move(onFailure));
}

void BackendClient::AttachIdentity(const Identity& identity, const Json& extra, SuccessCallback onSuccess,
                                   FailureCallback onFailure)
{
    Call("attachIdentity", Describe(identity, extra), onSuccess, onFailure);
}

void BackendClient::GetIdentities(SuccessCallback onSuccess, FailureCallback onFailure)
{
    Call("identities", Json::object(), onSuccess, onFailure);
}

void BackendClient::RunScript(const std::string& name, const std::string& data, SuccessCallback onSuccess,
                              FailureCallback onFailure)
{
    // `data` travels as one string: JSON inside it is not merged into the arguments.
    Call("runScript", {{"name", name}, {"request", data}}, onSuccess, onFailure);
}

void BackendClient::UpdateAttributes(const std::string& attributes, bool wipeExisting,
                                     SuccessCallback onSuccess, FailureCallback onFailure)
{
    Call("updateAttributes", {{"attributes", attributes}, {"wipeExisting", wipeExisting}}, onSuccess,
         onFailure);
}

void BackendClient::GetCurrency(SuccessCallback onSuccess, FailureCallback onFailure)
{
    Call("currency", Json::object(), onSuccess, onFailure);
}

void BackendClient::PurchaseItem(const std::string& defId, int quantity, SuccessCallback onSuccess,
                                 FailureCallback onFailure)
{
    Call("purchase", {{"defId", defId}, {"quantity", quantity}}, onSuccess, onFailure);
}

void BackendClient::SearchUsers(const std::string& text, int maxResults, SuccessCallback onSuccess,
                                FailureCallback onFailure)
{
    Call("searchUsers", {{"text", text}, {"maxCount", maxResults}}, onSuccess, onFailure);
}

void BackendClient::ConnectChatChannel(const std::string& channelId, int maxMessages,
                                       SuccessCallback onSuccess, FailureCallback onFailure)
{
    Call("chatConnect", {{"channelId", channelId}, {"maxCount", maxMessages}}, onSuccess, onFailure);
}

void BackendClient::RegisterPresenceForFriends(const std::string& platform, bool bidirectional)
{
    // Without callbacks the caller hears nothing of a failure, but `DeliverAnswered` still acts on
    // a lost login.
    Call("registerPresence", {{"platform", platform}, {"bidirectional", bidirectional}}, {}, {});
}

void BackendClient::RegisterPushToken(const std::string& platform, const std::string& deviceToken)
{
    Call("registerPush", {{"platform", platform}, {"token", deviceToken}}, {}, {});
}

void BackendClient::GetFileInfo(const std::string& folder, const std::string& name, SuccessCallback onSuccess,
                                FailureCallback onFailure)
{
    const auto completeUrl = [this, onSuccess](const std::string& text) {
        Json reply = ParseJson(text);
        const std::string url = JsonView(reply)["data"]["fileDetails"]["url"].TextOr();
        // Assigning through `[]` would create missing objects, so a reply without a URL gains no
        // empty file details.
        if (!url.empty()) reply["data"]["fileDetails"]["url"] = AddressOf(url);
        if (onSuccess) onSuccess(ToText(reply));
    };
    Call("fileInfo", {{"folder", folder}, {"name", name}}, completeUrl, onFailure);
}

std::string BackendClient::AddressOf(const std::string& url) const
{
    // A path such as "/files/a" gets the base URL in front with no slash added between them; a
    // text that does not start with a slash comes back unchanged.
    return url.starts_with('/') ? transport->BaseUrl() + url : url;
}

void BackendClient::GetRemoteConfig(const std::string& environment, SuccessCallback onSuccess,
                                    FailureCallback onFailure)
{
    Call("remoteConfig", {{"environment", environment}}, onSuccess, onFailure);
}

} // namespace platform
