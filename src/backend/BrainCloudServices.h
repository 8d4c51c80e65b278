#pragma once

#include "backend/BrainCloudServicesGeneral.h"
#include "state/Enums.h"
#include "state/records/DataMapChangeUserParam.h"
#include "state/records/ListRecords.h"
#include "state/records/StoreRecords.h"
#include "state/records/TournamentRecords.h"

#include <map>

class Reply;

// The game's requests to the backend. A caller subscribes to a request's success and failure events, calls
// its method with a text of `JsonStringServices`, and unsubscribes in both handlers. Exactly one of the two
// is raised: inside the call when a request that needs a login has none, otherwise on a later frame. The
// events are shared, so every subscriber hears every outcome of that kind.
class BrainCloudServices : public BrainCloudServicesGeneral {
public:
    template <class... Values>
    using Event = engine::Event<Values...>;
    using Text = const std::string&;

    static constexpr const char* API_SCORE = "score";
    static constexpr const char* SHORTCODE_TEST_SCRIPT = "TestScript";
    static constexpr const char* ALREADY_SENT_ERROR = "alreadySent";
    static constexpr const char* INVITED_USER_BLOCKED_ERROR = "invitedUserBlocked";
    static constexpr const char* INVITE_FRIEND_ERROR = "inviteFriend";
    static constexpr const char* ALREADY_SUBSCRIBE_TORNEO_ERROR = "alreadySubscribed";
    static constexpr const char* UNSUPPERTED_TORNEO = "unsupportedTorneo";
    static constexpr const char* FIRST_LEADERBOARD_NOT_GENERATED = "FirstLeaderboardNotGenerated";

    static inline engine::Ref<BrainCloudServices> instance;

    // The account.

    // Success carries the reply's "response" object. A score that is not answered goes to the queue.
    void ScoreEvent(Text scriptData);
    static inline Event<const Json&> OnSuccessScore;
    static inline FailEvent OnFailScore;

    // Refreshes `User`, then hands `param` back.
    void UserInfoEvent(Text scriptData, Text param = {});
    static inline Event<Text> OnSuccessUserInfo;
    static inline FailEvent OnFailUserInfo;

    void UpdateUserInfoEvent(Text scriptData, DataMapChangeUserParam mapParam);
    static inline Event<DataMapChangeUserParam> OnSuccessUpdateUserInfo;
    static inline FailEvent OnFailUpdateUserInfo;

    // Stores both balances.
    void GetCurrency();
    static inline Event<> OnSuccessGetCurrency, OnFailGetCurrency;

    // Fills the player's tables of `HandleAchievements`.
    void GetAchievements(Text scriptData);
    static inline Event<> OnSuccesGetAchievements;
    static inline FailEvent OnFailGetAchievements;

    // Success says whether the match may start.
    void StoryStartMatchEvent(Text scriptData);
    static inline Event<bool> OnSuccessStoryStartMatch;
    static inline FailEvent OnFailStoryStartMatch;

    void SendSupportEvent(Text scriptData);
    static inline Event<> OnSuccessSupport;
    static inline FailEvent OnFailSupport;

    // Rewards.

    // Success carries the prizes and the index of the one that is won.
    void SpinWheelEvent(Text scriptData);
    // Raises the same events for the wheel block of a score reply.
    void ParseWheelData(const JsonView& dataObjectCustom);
    static inline Event<const std::vector<DataWheelPrize>&, int> OnSuccesSpinWheel;
    static inline FailEvent OnFailSpinWheel;

    void VideoRewardHeart(Text scriptData);
    static inline Event<> OnSuccessVideoRewardHeart;
    static inline FailEvent OnFailVideoRewardHeart;

    // Success carries the coins and the gems.
    void VideoRewardDouble(Text scriptData);
    static inline Event<int, int> OnSuccessVideoRewardDouble;
    static inline FailEvent OnFailVideoRewardDouble;

    void VideoRewardWheelGame(Text scriptData);
    static inline Event<> OnSuccessVideoRewardWheel;
    static inline FailEvent OnFailVideoRewardWheel;

    // Success carries the whole reply.
    void CoinDropRewardEvent(Text scriptData);
    static inline Event<Text> OnSuccessLoadCoinDropReward;
    static inline FailEvent OnFailLoadCoinDropReward;

    // Only its failures are reported.
    void ClawMachineRewardEvent(Text scriptData);
    static inline Event<Text> OnSuccessLoadClawMachineReward;
    static inline FailEvent OnFailLoadClawMachineReward;

    // Friends and other players.

    void FriendsEvent(Text scriptData, Friends_TYPE activeList);
    static inline Event<const FriendsMap&, const std::vector<DataRowRequests>&, Friends_TYPE>
        OnSuccessLoadFriends;
    static inline FailEvent OnFailLoadFriends;

    // `scriptData` is a part of a name.
    void SearchUsers(Text scriptData);
    static inline Event<const std::vector<DataRowSearch>&> OnSuccessSearchUsers;
    static inline FailEvent OnFailSearchUsers;

    void InviteFriend(Text scriptData, Text toName, Text toId);
    static inline Event<Text, Text> OnSuccessInviteFriend;         // name, id
    static inline Event<int, Text, Text, Text> OnFailInviteFriend; // status, message, id, name

    void AcceptFriend(Text scriptData, Text toName, Text toId);
    static inline Event<Text, Text> OnSuccessAcceptFriend; // name, id
    static inline FailEvent OnFailAcceptFriend;

    // Each event says whether it worked.
    void RemoveFriendEvent(Text scriptData);
    void BlockFriendEvent(Text scriptData);
    static inline Event<bool> OnRemoveFriend, OnBlockFriend;

    // Success: profile, statistics, is a friend, is online, title, short name of the player's tournament.
    void PlayerProfileEvent(Text scriptData);
    static inline Event<const std::map<std::string, std::string>&, const std::map<std::string, int>&, bool,
                        bool, const Json&, Text>
        OnSuccessLoadPlayerProfile;
    static inline FailEvent OnFailLoadPlayerProfile;

    // Leaderboards and tournaments.

    // Four lists: the single and the online board, then their podiums.
    void LeaderboardsEvent(Text scriptData);
    static inline Event<const std::vector<std::vector<DataRowRanking>>&> OnSuccessLoadLeaderboards;
    static inline FailEvent OnFailLoadLeaderboards;

    // Replaces the player's tournament.
    void SubscribeTournament(Text scriptData);
    static inline Event<const NextTorneoConfigs&> OnSuccessSubscribeTorneo;
    static inline FailEvent OnFailSubscribeTorneo;

    // Success: `tCode`, rows, end, start and server time in milliseconds, the last place that wins.
    void GetTournamentLeaderboard(Text scriptData, Text tCode);
    static inline Event<Text, const std::vector<DataRowRankingTorneo>&, std::int64_t, std::int64_t,
                        std::int64_t, int>
        OnSuccessLoadLeaderboardsTorneo;
    static inline FailEvent OnFailLoadLeaderboardstorneo;

    // These raise nothing.
    void Checkreview(Text scriptData);
    void GetNextTorunement(Text scriptData);
    void UpdateUserAttributes(Text attributes, bool wipeExisting);
    void GetIndentities();
    void EventTest(bool isDurable, int num1, int num2);

private:
    using Reader = std::function<void(const Reply&)>;

    void OnCreate() override;

    // Every request is its text, the reader of its reply and its failure. The second form needs a login.
    static void Send(Text scriptData, Reader read, platform::FailureCallback onFailure);
    static void SendIfAvailable(Text scriptData, Reader read, platform::FailureCallback onFailure);
    // For a request whose reply carries nothing.
    static Reader Acknowledged(std::function<void()> onSuccess);
};
