// What each event of the real-time channel does. Events hold session ids, so none is ever logged.
#include "backend/JsonStringServices.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/DataChat.h"
#include "online/chat/PopUpChat.h"
#include "online/match/DataMatch.h"
#include "online/match/MatchHandshake.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

namespace {

using Service = BrainCloudServicesMulti;

// Parses one event and hands it to its reader. A `JsonError` thrown by the reader ends that event
// with a warning, so readers can simply demand the keys they need. Whatever a reader changed
// before the error stays changed.
void ReadEvent(const std::string& json, const std::function<void(const JsonView&)>& read)
{
    const Json event = ParseJson(json);
    try {
        read(event);
    } catch (const JsonError& error) {
        spdlog::warn("Ignored a real-time event: {}", error.what());
    }
}

// Marks the match as ready and notes the session id from the second entry. Both happen whether or
// not the waiting pop-up is open; closing it and setting `IsPlayerFinishFlowGame` depend on
// finding it.
void NoteBothReady(DataMatch& match, const JsonView& readyTurn)
{
    MatchHandshake::IsMatchReadyForPlay = true;
    match.NoteSession(readyTurn["matchState"]["validatorSessionId"].Text());

    const auto manager = Util::Get_UI_Manager();
    if (!manager || !manager->GetMenu(MatchHandshake::ID_POP_WAITING_CHALLENGE)) return;
    manager->ClosePopUp(MatchHandshake::ID_POP_WAITING_CHALLENGE);
    MatchHandshake::IsPlayerFinishFlowGame = true;
}

void ReadMatchEvent(const JsonView& event)
{
    const JsonView data = event["data"];
    const std::string operation = event["operation"].Text(), matchId = data["matchId"].Text();
    // Read for the check alone: an event without a sender id stops here, before any match state is
    // touched.
    data["from"]["id"].Required();

    auto& match = Globals::DATA_MATCH_CURRENT;
    if (operation == Service::CREATE_MATCH) {
        // A match record that exists already is kept and takes the new id. From then on, turns
        // that carry the former id are dropped below.
        if (!match) match = std::make_shared<DataMatch>(matchId);
        match->matchId = matchId;
        // Left over, perhaps, from a match whose table was never reached.
        MatchHandshake::IsMatchReadyForPlay = false;
        return;
    }
    if (operation != Service::SUBMIT_TURN || !match || match->matchId != matchId) return;

    const JsonView history = data["status"]["history"];
    const std::vector<JsonView> entries = history.List();
    // The length of the history tells the stage. One entry starts the match with a copy of that
    // entry, and two mean that the ready turn has come. With three, say, the whole history goes to
    // the listeners.
    if (entries.size() == 1)
        Service::OnSuccessMatchMaking.Raise(entries[0].CopyObject());
    else if (entries.size() == 2)
        NoteBothReady(*match, entries[1]);
    else
        Service::OnUpdateHistoryMatch.Raise(history.Copy());
}

void ReadChatEvent(const JsonView& event)
{
    if (event["operation"].Text() != Service::INCOMING) return;
    const DataChatMessage message = DataChatMessage::Read(event["data"]);
    const bool isOwn = message.idPlayer == User::PROFILE_ID;

    // While there is a current match, a message goes to the game or is dropped. It does not reach
    // the chat pop-up, even when that is open for the same sender. Before the opponent is known,
    // the user's own messages are dropped too.
    if (const auto match = Globals::DATA_MATCH_CURRENT) {
        if (match->opponent && (isOwn || match->IsOpponent(message.idPlayer)))
            Service::OnReceiveChatMessageGame.Raise(message);
        return;
    }
    const auto manager = Util::Get_UI_Manager();
    // Outside a match a message is passed on only while a chat pop-up is referenced, and only when
    // it comes from the user or from that chat's partner.
    if (!manager || !manager->referencePopUpChat) return;
    if (isOwn || message.idPlayer == manager->referencePopUpChat->idUser)
        Service::OnReceiveChatMessage.Raise(message);
}

} // namespace

void BrainCloudServicesMulti::RTTAsyncMatchCallback(Text json)
{
    ReadEvent(json, ReadMatchEvent);
}

void BrainCloudServicesMulti::RTTChatCallback(Text json)
{
    ReadEvent(json, ReadChatEvent);
}

void BrainCloudServicesMulti::RTTMessagingCallback(Text json)
{
    ReadEvent(json, [this](const JsonView& event) { ReadMessage(event); });
}

// Sorts a message by its subject. A friend's challenge and its refusal come first because they
// need no match. The remaining subjects count only when the sender is the opponent in the current
// match.
void BrainCloudServicesMulti::ReadMessage(const JsonView& event)
{
    if (event["operation"].Text() != INCOMING) return;
    const JsonView message = event["data"]["message"], content = message["content"];
    const std::string sender = message["from"]["id"].Text(), subject = content["subject"].Text();

    if (subject == MESSAGE_CHALLENGE_FRIEND) return ReceiveChallenge(sender, message);
    if (subject == MESSAGE_TYPE_DECLINE_CHALLENGE_FRIEND && sender == challengedFriend)
        return OnReceiveMsgDeclineChallengeInviteFreind.Raise(sender, message["from"]["name"].Text(),
                                                              content["text"].TextOr());

    const auto match = Globals::DATA_MATCH_CURRENT;
    if (!match || !match->IsOpponent(sender)) return;
    // A quit must also name the current match, so that a late one from an earlier game with the
    // same opponent does not end this one. Against a bot it is ignored.
    if (subject == MESSAGE_TYPE_CHALLENGE_AGAIN)
        OnReceiveMsgChallengeAgain.Raise();
    else if (subject == MESSAGE_TYPE_DECLINE_CHALLENGE_AGAIN)
        OnReceiveMsgDeclineChallengeInvite.Raise();
    else if (subject == MESSAGE_QUI_MATCH && content["matchId"].Text() == match->matchId &&
             !match->IsAgainstBot())
        OnReceiveQuiMatch.Raise();
}

void BrainCloudServicesMulti::ReceiveChallenge(Text senderId, const JsonView& message)
{
    // A busy user refuses without being asked: the sender gets the reason `REASON_BUSY`, and no
    // event is raised, so listeners do not learn of the challenge.
    if (User::BUSY_FOR_INVITE)
        return DeclineChallengeInviteFriend(
            JsonStringServices::FormatDeclineChallengeInviteFriend(User::PLAYER_NAME, senderId, REASON_BUSY));
    OnMessageChallengeFriend.Raise(senderId, message["from"]["name"].Text(),
                                   message["content"]["avatar"].Text());
}
