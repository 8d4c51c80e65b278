#pragma once

#include "backend/BrainCloudServicesGeneral.h"
#include "engine/core/Json.h"

struct DataChat;
struct DataChatMessage;

// The requests of online play and chat, and the listeners of the real-time channel. A caller subscribes to a
// request's events and calls its method with a text of `JsonStringServices`. No reply carries a match: every
// new match, whether random, with a friend or a rematch, arrives as `OnSuccessMatchMaking`.
class BrainCloudServicesMulti : public BrainCloudServicesGeneral {
public:
    template <class... Values>
    using Event = engine::Event<Values...>;
    using Text = const std::string&;

    static constexpr float TIMEOUT_FOR_BOT = 10;
    static constexpr float TIMEOUT_FOR_MATCHMAKING = 20;

    static constexpr const char* NO_MATCHES = "NO_MATCHES";
    static constexpr const char* CREATE_MATCH = "CREATE_MATCH";
    static constexpr const char* SUBMIT_TURN = "SUBMIT_TURN";
    static constexpr const char* INCOMING = "INCOMING";
    static constexpr const char* VERSION_FAILED = "VersionFailed";
    static constexpr const char* MESSAGE_TYPE_CHALLENGE_AGAIN = "challenge-again";
    static constexpr const char* MESSAGE_TYPE_DECLINE_CHALLENGE_AGAIN = "decline-challenge-again";
    static constexpr const char* MESSAGE_CHALLENGE_FRIEND = "challenge-friend";
    static constexpr const char* MESSAGE_TYPE_DECLINE_CHALLENGE_FRIEND = "decline-challenge-friend";
    static constexpr const char* MESSAGE_QUI_MATCH = "quit-match";
    // The reason of a challenge that was declined unasked.
    static constexpr const char* REASON_BUSY = "busy";

    static inline engine::Ref<BrainCloudServicesMulti> instance;
    static inline bool BUSY_SUBMIT_TURN = false;

    // Finding a match.

    void EnableMatchMaking(Text scriptData);
    static inline Event<> OnSuccessEnableMatchMaking;
    static inline FailEvent OnFailEnableMatchMaking;

    // Success carries the record for `DataMatch::Initialize`.
    void MatchMaking(Text scriptData);
    static inline Event<const Json&> OnSuccessMatchMaking;
    static inline FailEvent OnFailMatchMaking;

    // Playing. A history is the match's whole list of entries, or null when the backend sent no list.

    // One at a time: a second is dropped. `isValidate` marks the ready turn, which raises neither success nor
    // failure; both hand `isPlayer` back.
    void SendSubmitTurn(Text scriptData, bool isValidate, bool isPlayer);
    void FreeSendSubmitTurn() { BUSY_SUBMIT_TURN = false; }
    static inline Event<bool> OnSuccessSendSubmitTurnCard, OnFailSendSubmitTurnCard;
    static inline Event<const Json&> OnVersionFailed, OnUpdateHistoryMatch;

    void QuitMatch(Text scriptData);
    static inline Event<> OnReceiveQuiMatch;

    // The rematch.

    void ChallengeAgain(Text scriptData);
    static inline Event<> OnSuccessSendChallengeAgain, OnReceiveMsgChallengeAgain;
    static inline FailEvent OnFailSendChallengeAgain;

    void StartMatchAgain(Text scriptData);
    static inline FailEvent OnFailStartMatchAgain;

    void DeclineChallengeInvite(Text scriptData);
    static inline Event<> OnSuccessDeclineChallengeInvite, OnFailDeclineChallengeInvite,
        OnReceiveMsgDeclineChallengeInvite;

    // Challenging a friend.

    void ChallengeFriend(Text scriptData);
    static inline FailEvent OnFailSendChallengeFriend;
    static inline Event<Text, Text, Text> OnMessageChallengeFriend; // id, name, avatar name

    void StartMatchFriend(Text scriptData);
    static inline FailEvent OnFailStartMatchFriend;

    void DeclineChallengeInviteFriend(Text scriptData);
    static inline Event<Text, Text, Text> OnReceiveMsgDeclineChallengeInviteFreind; // id, name, reason

    // Chat.

    // The event: whether it worked, the history (null when not), and the caller's own record.
    void ChannelConnect(Text channelId, int maxReturn, const DataChat& dataChatLocal);
    static inline Event<bool, const DataChat*, const DataChat&> OnChannelConnectChat;

    // The event: whether it worked, and the text as the backend posted it.
    void SendChatMessage(Text scriptData);
    static inline Event<bool, Text> OnCallbackSendChatMessage;
    // During a match, and outside one.
    static inline Event<const DataChatMessage&> OnReceiveChatMessageGame, OnReceiveChatMessage;

    void DeleteChannelChat(Text scriptData);
    void DeleteChatFriendEvent(Text scriptData);
    static inline Event<bool> OnDeleteChatFriend;

    // The listeners (BrainCloudServicesMultiEvents.cpp). An event that lacks a key is ignored.
    void RTTMessagingCallback(Text json) override;
    void RTTAsyncMatchCallback(Text json) override;
    void RTTChatCallback(Text json) override;

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focus) override;
    void CheckChannel();

    void ReadMessage(const JsonView& event);
    void ReceiveChallenge(Text senderId, const JsonView& message);

    std::string challengedFriend; // the only one whose refusal counts
};
