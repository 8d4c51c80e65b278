/*
 * Turns typed arguments into the text of a backend request, with ready-made texts for three
 * requests that have no variable part. A builder takes no client and no callback and only returns
 * text, so sending it and reading the reply are the caller's job. The score text carries the
 * second in which it was built: a caller that may have to resend it must keep the text, since
 * building it again can give a different one.
 */
#pragma once

#include <cstdint>
#include <string>

// A forward declaration is enough because the turn is only taken by reference; a caller that
// passes one needs the full type.
struct DataMatchTurn;

// The text of every game request: {"api": name, "args": {...}}, compact, with the members in a fixed order.
// They are built as JSON values, so nothing that a player typed can change their shape.
namespace JsonStringServices {

// Raw literals, so the quotes stand just as they are sent. They bypass the JSON builder, so an
// edit must itself keep "api" before "args" and add no spaces.
constexpr const char* USER_INFO = R"({"api":"userinfo","args":{}})";
constexpr const char* ENABLE_MATCH_MAKING = R"({"api":"enablematchmaking","args":{}})";
constexpr const char* AUTO_MATCH_MAKING_BOT = R"({"api":"automatchmaking","args":{"type":"bot"}})";

// Stamped with the present second, by which the backend tells a resent score from a new one.
std::string FormatJsonScore(int won, const std::string& mode, int playerScore, int oppScore, int score,
                            int userLevel, int scoreExperience, const std::string& oppID,
                            const std::string& matchID, const std::string& WorldId, bool unlockStar,
                            int opponentIndex, bool alreadyPlayed);

// The player's own profile.
std::string FormatJsonUpdateDeck(const std::string& deck);
// A typed quote is escaped on the way: the name a"b travels as "a\"b" and cannot end the string
// early.
std::string FormatJsonUpdateUserName(const std::string& userName);
std::string FormatJsonUpdateAvatar(const std::string& avatar);
std::string FormatJsonGetAchievements();
std::string FormatJsonSupport(const std::string& mailFrom, const std::string& message);
std::string FormatJsonCheckReview(const std::string& deviceId, int rate, const std::string& message);

// Rewards and the store. `apply` and `rewards` are JSON texts; the claw machine's lacks the braces.
std::string FormatJsonSpinWheel(const std::string& apply);
std::string FormatJsonWheelReward(const std::string& rewards);
// The amount is text here, so the caller turns its number into digits first.
std::string FormatJsonCoinDropReward(const std::string& currency, const std::string& amount);
// Pass the members alone, such as "coins":5 where the wheel's reward would be {"coins":5}.
std::string FormatJsonClawMachineReward(const std::string& rewards);
std::string FormatJsonVideoRewardHeart();
std::string FormatJsonVideoRewardDouble();
std::string FormatJsonProducts();
std::string FormatJsonStoryStartMatch();

// Online matches. `version` and `matchState` are JSON texts.
std::string FormatJsonAutoMatchMaking(std::int64_t lastSocialAction);
// Being JSON text, version 3 is passed as the single character 3, while a JSON string must bring
// its own quotes. `nextPlayer` may be left out and is then empty.
std::string FormatSendSubmitTurn(const std::string& ownerId, const std::string& matchId,
                                 const std::string& version, const std::string& matchState,
                                 const std::string& currentPlayer, const std::string& nextPlayer = {});
std::string FormatSendSubmitTurn(const DataMatchTurn& turn);
// The sender's name comes before the receiver's id here, but after it in FormatJsonChallengeFriend
// and FormatJsonInviteFriend. Both are strings, so the compiler accepts a swapped pair.
std::string FormatChallengeAgain(const std::string& fromName, const std::string& toId,
                                 const std::string& firstPlayer, const std::string& typeMatch);
std::string FormatStartMatchAgain(const std::string& toId, const std::string& firstPlayer,
                                  const std::string& playerMode);
std::string FormatDeclineChallengeInvite(const std::string& fromName, const std::string& toId);
// Level and balance are texts here, although FormatJsonScore takes the level as an int.
std::string FormatQuitMatch(const std::string& matchId, const std::string& toId, const std::string& userLevel,
                            bool penality, const std::string& balance);
std::string FormatJsonChallengeFriend(const std::string& toId, const std::string& fromName,
                                      const std::string& avatar);
std::string FormatStartMatchFriend(const std::string& toId, const std::string& fromName);
std::string FormatDeclineChallengeInviteFriend(const std::string& fromName, const std::string& toId,
                                               const std::string& text);

// Friends and chat.
std::string FormatJsonFriends();
std::string FormatJsonInviteFriend(const std::string& toId, const std::string& fromName,
                                   const std::string& fromAvatar, bool unBlock);
std::string FormatJsonAcceptFriend(const std::string& toId, const std::string& fromName,
                                   const std::string& fromAvatar);
std::string FormatJsonRemoveFriend(const std::string& toId);
std::string FormatJsonBlockUser(const std::string& toId);
std::string FormatJsonUnblockUser(const std::string& toId);
std::string FormatJsonPlayerProfile(const std::string& playerId);
// The three flags stand side by side and a string literal converts silently to bool, so a shifted
// argument can still compile; check the order at each call.
std::string FormatChatSendMessage(const std::string& channelId, const std::string& message, bool isFirst,
                                  bool isGame, bool isFriend, const std::string& toId,
                                  const std::string& fromAvatar, const std::string& toSessionId,
                                  std::int64_t lastSocialAction);
std::string FormatChatDeleteChannel(const std::string& channelId);
std::string FormatChatDeleteFriend(const std::string& channelId);

// Leaderboards and tournaments.
std::string FormatJsonLeaderboards();
std::string FormatJsonGetNextTournament(int level, bool forceUpgrade);
// `refuse` comes before `forceUpgrade`, and swapping the two compiles.
std::string FormatJsonSubscribeTournament(int level, const std::string& regione, bool refuse,
                                          bool forceUpgrade);
std::string FormatGetTournamentLeaderboard(const std::string& typeTorneo, const std::string& division,
                                           bool torneoHide);

} // namespace JsonStringServices
