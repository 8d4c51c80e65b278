#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

// Challenges a friend, and keeps the wait overlay up until the answer. Unless a match comes of it, the player
// is told why not.
class FriendChallenge : public engine::Component {
public:
    engine::Event<> OnRefused; // it could not be sent, or the friend declined; silence raises nothing
    engine::Event<> OnMatched; // the current match is ready for the table, and the overlay is still up

    void Send(const std::string& toId, const std::string& nameFoe);

private:
    void OnFailSendChallengeFriend(int status, const std::string& error);
    void CallbackDeclineInviteFriend(const std::string& fromId, const std::string& userName,
                                     const std::string& reason);
    void ClosePopWaitingChallenge();
    void SuccessStartMatchFriend(const Json& data);
    void GiveUp(std::string_view messageKey, const std::string& nameFoe = {});
    void StopWaiting();
};
