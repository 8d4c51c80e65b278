#pragma once

#include "engine/core/Current.h"
#include "engine/core/Json.h"
#include "platform/backend/RealTimeChannel.h"
#include "platform/backend/Transport.h"

#include <deque>

namespace platform {

// The game's one connection to its backend. Every call ends in exactly one of its two callbacks, on a later
// frame and in the order of the calls. Nothing is held back or sent twice, so there is nothing to flush.
class BackendClient : public engine::Current<BackendClient>, public engine::Object {
public:
    struct Identity {
        std::string type; // "Email" or "Facebook"
        std::string externalId;
        std::string token;
    };

    BackendClient(std::unique_ptr<Transport> transport, std::string appId);

    const std::string& AppId() const { return appId; }
    // False again once the backend has said that it no longer knows this login.
    bool IsAuthenticated() const { return !token.empty(); }
    const std::string& ProfileId() const { return profileId; }
    const std::string& SessionId() const { return sessionId; }

    RealTimeChannel& Channel() { return channel; }

    // Once a frame.
    void Update();

    void Authenticate(const Identity& identity, bool forceCreate, const Json& extra, SuccessCallback,
                      FailureCallback);
    void AttachIdentity(const Identity& identity, const Json& extra, SuccessCallback, FailureCallback);
    void GetIdentities(SuccessCallback, FailureCallback);
    // Forgets the login, as if it had been lost.
    void ResetAuthentication() { token.clear(); }

    void RunScript(const std::string& name, const std::string& data, SuccessCallback, FailureCallback);
    void UpdateAttributes(const std::string& attributes, bool wipeExisting, SuccessCallback, FailureCallback);
    void GetCurrency(SuccessCallback, FailureCallback);
    void PurchaseItem(const std::string& defId, int quantity, SuccessCallback, FailureCallback);
    void SearchUsers(const std::string& text, int maxResults, SuccessCallback, FailureCallback);
    void ConnectChatChannel(const std::string& channelId, int maxMessages, SuccessCallback, FailureCallback);
    void RegisterPresenceForFriends(const std::string& platform, bool bidirectional);
    void RegisterPushToken(const std::string& platform, const std::string& deviceToken);

    // The reply's "data"."fileDetails" holds "version", and a "url" for `engine::WebRequest`.
    void GetFileInfo(const std::string& folder, const std::string& name, SuccessCallback, FailureCallback);

    // A file's address as the backend wrote it may be a path on the backend's own host; this is the whole of
    // it.
    std::string AddressOf(const std::string& url) const;

    // Needs no login.
    void GetRemoteConfig(const std::string& environment, SuccessCallback, FailureCallback);

    // Pulls the cable, or plugs it in. While it is out nothing is sent, and replies on their way are lost.
    void SetLink(bool up) { channel.linkUp = up; }
    bool IsBusy() const { return transport->IsBusy(); }
    // Stays busy until every event that the backend has sent so far is here: the echo comes after them.
    void CatchUp() { transport->SendHeartbeat(); }

private:
    void Call(std::string_view operation, const Json& arguments, SuccessCallback, FailureCallback);
    void DeliverAnswered();
    // What a failure of a call or of the channel says about the login whose token it was made with.
    void Heed(const CallError& error, const std::string& tokenUsed);

    struct PendingCall {
        std::string token;
        SuccessCallback onSuccess;
        FailureCallback onFailure;
        bool answered = false;
        std::optional<std::string> reply;
    };

    std::unique_ptr<Transport> transport;
    std::string appId, token, profileId, sessionId;
    RealTimeChannel channel;
    std::deque<std::shared_ptr<PendingCall>> pending;
};

} // namespace platform
