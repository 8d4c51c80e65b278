/*
 * Runs one challenge from the request to its outcome. Send starts a timer and subscribes to three
 * backend events; whichever comes first ends the wait through StopWaiting, which drops the timer
 * and the listeners. A match raises OnMatched, a failed send or a refusal passes through GiveUp
 * and then raises OnRefused, and the timeout ends in GiveUp alone.
 */
#include "online/friends/FriendChallenge.h"

#include "backend/JsonStringServices.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"

namespace {

using Online = BrainCloudServicesMulti;

constexpr float patience = 20;

} // namespace

void FriendChallenge::Send(const std::string& toId, const std::string& nameFoe)
{
    // Clears what an earlier challenge left waiting, so that its timer cannot cut this one short.
    StopWaiting();
    Util::Get_UI_Manager()->OpenPopUpLoading(
        DataPopUpLoading(Tr("OPPONENT_WAITING_CHALLENGE", {{"[%nameFoe]", nameFoe}})), false);
    Invoke(&FriendChallenge::ClosePopWaitingChallenge, patience);
    // The listeners go in before the request, so that an answer given inside the call is heard.
    Online::OnFailSendChallengeFriend.Add(this, &FriendChallenge::OnFailSendChallengeFriend);
    Online::OnReceiveMsgDeclineChallengeInviteFreind.Add(this, &FriendChallenge::CallbackDeclineInviteFriend);
    Online::OnSuccessMatchMaking.Add(this, &FriendChallenge::SuccessStartMatchFriend);
    Online::instance->ChallengeFriend(
        JsonStringServices::FormatJsonChallengeFriend(toId, User::PLAYER_NAME, User::AVATAR_NAME));
}

void FriendChallenge::OnFailSendChallengeFriend(int, const std::string&)
{
    GiveUp("ERROR_SEND_CAHLLENGE_FRIEND");
    OnRefused.Raise();
}

void FriendChallenge::CallbackDeclineInviteFriend(const std::string&, const std::string& userName,
                                                  const std::string& reason)
{
    // A reason other than REASON_BUSY counts as a plain refusal. The name shown is the one that
    // came with the reply, not the one given to Send.
    GiveUp(reason == Online::REASON_BUSY ? "DECLINE_CHALLENGE_FRIEND_BUSY" : "DECLINE_CHALLENGE_FRIEND",
           userName);
    OnRefused.Raise();
}

void FriendChallenge::ClosePopWaitingChallenge()
{
    // GiveUp removes the listeners as well, so an answer that comes after this moment goes unheard
    // here.
    GiveUp("DECLINE_CHALLENGE_FRIEND_GENERIC");
}

void FriendChallenge::SuccessStartMatchFriend(const Json& data)
{
    // First, so that a record that cannot be read still ends in the timeout.
    if (Globals::DATA_MATCH_CURRENT) Globals::DATA_MATCH_CURRENT->Initialize(data);
    User::BUSY_FOR_INVITE = true;
    StopWaiting();
    OnMatched.Raise();
}

// The callers raise OnRefused after this returns, so a listener that sends a new challenge does
// not have it cancelled by the clean-up here.
void FriendChallenge::GiveUp(std::string_view messageKey, const std::string& nameFoe)
{
    // Lowers the flag that FriendsMenu raised before Send; left up, the player would still count
    // as busy.
    User::BUSY_FOR_INVITE = false;
    StopWaiting();
    UI_Manager& manager = *Util::Get_UI_Manager();
    manager.ClosePopUpLoading();
    manager.CreatePopUpGeneric(
        {Tr("ATTENTION"), Tr(messageKey, {{"[%nameFoe]", nameFoe}}), Tr("CLOSE"), nullptr},
        "ErrorPopChallengeFriend");
}

void FriendChallenge::StopWaiting()
{
    CancelInvoke(&FriendChallenge::ClosePopWaitingChallenge);
    Online::OnFailSendChallengeFriend.RemoveAll(this);
    Online::OnReceiveMsgDeclineChallengeInviteFreind.RemoveAll(this);
    Online::OnSuccessMatchMaking.RemoveAll(this);
}
