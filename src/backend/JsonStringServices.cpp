/*
 * Builds the JSON texts that ask the game's script for something; nothing is sent from here. Each
 * text names an "api" and, where there is something to say, holds its parameters under "args", and
 * both forms come from the two Request overloads. Most builders depend on their parameters alone,
 * while a few also read the clock, the platform, the device or the player's name. Parameters that
 * are JSON text already are parsed first, so that they nest as values and don't arrive as quoted
 * strings.
 */
#include "backend/JsonStringServices.h"

#include "BuildSettings.h"
#include "engine/core/Json.h"
#include "online/match/DataMatchTurn.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"
#include "state/User.h"

#include <fmt/format.h>

namespace JsonStringServices {
namespace {

// Leaves "args" out altogether, as in {"api":"leaderboards"}. Builders that pass Json::object()
// send an empty "args" instead, and the two forms are not the same text.
std::string Request(const char* api)
{
    return ToText({{"api", api}});
}

// With "removeFriend" and a toId of "7" the text holds "api":"removeFriend" and
// "args":{"toId":"7"}.
std::string Request(const char* api, const Json& args)
{
    return ToText({{"api", api}, {"args", args}});
}

// Only "AND" is spelled out, so the subject starts with "[ANDROID]"; other platform values appear
// as they are.
std::string SupportSubject()
{
    const std::string platform = Util::PlatformValue();
    return fmt::format("[{}] {}: from {}", platform == "AND" ? "ANDROID" : platform, ConstantsApp::GAME_NAME,
                       User::PLAYER_NAME);
}

} // namespace

// The time is taken when the text is built, not when it is sent, so a request that waits keeps its
// original time. opponentIndex goes as text, 3 as "3", while the other numbers stay numbers. The
// keys mix several spellings and must be kept letter for letter, as they are part of the request.
std::string FormatJsonScore(int won, const std::string& mode, int playerScore, int oppScore, int score,
                            int userLevel, int scoreExperience, const std::string& oppID,
                            const std::string& matchID, const std::string& WorldId, bool unlockStar,
                            int opponentIndex, bool alreadyPlayed)
{
    return Request("score", {{"DATETIME", Util::StrDateUTC_FromDateTime(Util::Now())},
                             {"WON", won},
                             {"MODE", mode},
                             {"PLY_SCORE", playerScore},
                             {"OPP_SCORE", oppScore},
                             {"SCORE", score},
                             {"USER_LEVEL", userLevel},
                             {"SCORE_EXPERIENCE", scoreExperience},
                             {"OPP_ID", oppID},
                             {"matchID", matchID},
                             {"WorldId", WorldId},
                             {"unlockStar", unlockStar},
                             {"opponentIndex", std::to_string(opponentIndex)},
                             {"alreadyPlayed", alreadyPlayed}});
}

// The deck, name and avatar builders share one api. Each sends only its own field, so a change of
// one carries no value for the others.
std::string FormatJsonUpdateDeck(const std::string& deck)
{
    return Request("updateuserinfo", {{"deck", deck}});
}

std::string FormatJsonUpdateUserName(const std::string& userName)
{
    return Request("updateuserinfo", {{"name", userName}});
}

std::string FormatJsonUpdateAvatar(const std::string& avatar)
{
    return Request("updateuserinfo", {{"avatar", avatar}});
}

std::string FormatJsonGetAchievements()
{
    return Request("getAchievements", Json::object());
}

// An empty sender is replaced by the support address. The device's data is joined directly to the
// message, with no separator added here.
std::string FormatJsonSupport(const std::string& mailFrom, const std::string& message)
{
    return Request("supportForm", {{"email", mailFrom.empty() ? BuildSettings::SupportAddress : mailFrom},
                                   {"subject", SupportSubject()},
                                   {"bodyMessage", message + Util::DataUserDevice()},
                                   {"userName", User::PLAYER_NAME}});
}

// The message gets the same device data as a support request; the rating stays a number.
std::string FormatJsonCheckReview(const std::string& deviceId, int rate, const std::string& message)
{
    return Request("checkreview",
                   {{"deviceId", deviceId}, {"rate", rate}, {"message", message + Util::DataUserDevice()}});
}

// apply must be JSON text. Given "true", the script receives the boolean and not a string.
std::string FormatJsonSpinWheel(const std::string& apply)
{
    return Request("spinwheel", {{"apply", ParseJson(apply)}});
}

// Takes a complete JSON text, unlike FormatJsonClawMachineReward, which adds the braces itself.
std::string FormatJsonWheelReward(const std::string& rewards)
{
    return Request("wheelreward", {{"rewards", ParseJson(rewards)}});
}

// The amount stays text: "50" is sent as "50", not as a number.
std::string FormatJsonCoinDropReward(const std::string& currency, const std::string& amount)
{
    return Request("coindropreward", {{"currency", currency}, {"amount", amount}});
}

// rewards is the inside of an object without its braces: "coins":50 becomes {"coins":50}, and an
// empty text becomes {}. A text that already has braces would end up with two pairs, which is not
// valid JSON.
std::string FormatJsonClawMachineReward(const std::string& rewards)
{
    return Request("clawmachinereward", {{"rewards", ParseJson('{' + rewards + '}')}});
}

// Neither this request nor the doubling one below names an amount; "args" is empty in both.
std::string FormatJsonVideoRewardHeart()
{
    return Request("videorewardheart", Json::object());
}

std::string FormatJsonVideoRewardDouble()
{
    return Request("doubleReward", Json::object());
}

// The platform value is sent unchanged here; "AND" isn't spelled out as it is in the support
// subject.
std::string FormatJsonProducts()
{
    return Request("store", {{"storeId", Util::PlatformValue()}});
}

std::string FormatJsonStoryStartMatch()
{
    return Request("storystartmatch");
}

std::string FormatJsonAutoMatchMaking(std::int64_t lastSocialAction)
{
    return Request("automatchmaking", {{"lastSocialAction", lastSocialAction}});
}

// version and matchState must be JSON texts. A version of "4" is sent as the number 4, and the
// state nests as JSON instead of being quoted a second time.
std::string FormatSendSubmitTurn(const std::string& ownerId, const std::string& matchId,
                                 const std::string& version, const std::string& matchState,
                                 const std::string& currentPlayer, const std::string& nextPlayer)
{
    return Request("submitasyncmatchturn", {{"ownerId", ownerId},
                                            {"matchId", matchId},
                                            {"version", ParseJson(version)},
                                            {"matchState", ParseJson(matchState)},
                                            {"currentPlayer", currentPlayer},
                                            {"nextPlayer", nextPlayer}});
}

// The version becomes text only to suit the other overload, which parses it back into a number.
std::string FormatSendSubmitTurn(const DataMatchTurn& turn)
{
    return FormatSendSubmitTurn(turn.ownerId, turn.matchId, std::to_string(turn.version), turn.matchState,
                                turn.currentPlayer, turn.winner);
}

// typeMatch is sent under "playerMode", the same key that FormatStartMatchAgain uses.
std::string FormatChallengeAgain(const std::string& fromName, const std::string& toId,
                                 const std::string& firstPlayer, const std::string& typeMatch)
{
    return Request(
        "challengeagain",
        {{"fromName", fromName}, {"toId", toId}, {"firstPlayer", firstPlayer}, {"playerMode", typeMatch}});
}

std::string FormatStartMatchAgain(const std::string& toId, const std::string& firstPlayer,
                                  const std::string& playerMode)
{
    return Request("startmatchagain",
                   {{"firstPlayer", firstPlayer}, {"toId", toId}, {"playerMode", playerMode}});
}

// fromName comes first here, while FormatStartMatchFriend and FormatJsonChallengeFriend begin with
// toId. All of them are strings, so the compiler won't notice a swap.
std::string FormatDeclineChallengeInvite(const std::string& fromName, const std::string& toId)
{
    return Request("declinematchagain", {{"fromName", fromName}, {"toId", toId}});
}

// penality is sent as the text "true" or "false", unlike the flags of the other requests, which
// are JSON booleans. Level and balance are texts as well.
std::string FormatQuitMatch(const std::string& matchId, const std::string& toId, const std::string& userLevel,
                            bool penality, const std::string& balance)
{
    return Request("quitmatch", {{"matchId", matchId},
                                 {"toId", toId},
                                 {"userLevel", userLevel},
                                 {"penality", penality ? "true" : "false"},
                                 {"balance", balance}});
}

std::string FormatJsonChallengeFriend(const std::string& toId, const std::string& fromName,
                                      const std::string& avatar)
{
    return Request("challengefriend", {{"toId", toId}, {"fromName", fromName}, {"avatar", avatar}});
}

std::string FormatStartMatchFriend(const std::string& toId, const std::string& fromName)
{
    return Request("startmatchfriend", {{"toId", toId}, {"fromName", fromName}});
}

// Takes fromName before toId, like the other decline, and adds a text for the other player.
std::string FormatDeclineChallengeInviteFriend(const std::string& fromName, const std::string& toId,
                                               const std::string& text)
{
    return Request("declinematchfriend", {{"fromName", fromName}, {"toId", toId}, {"text", text}});
}

std::string FormatJsonFriends()
{
    return Request("getfriendslist");
}

// unBlock is sent as a JSON boolean in both cases, so the key is present even when it is false.
std::string FormatJsonInviteFriend(const std::string& toId, const std::string& fromName,
                                   const std::string& fromAvatar, bool unBlock)
{
    return Request(
        "invitefriend",
        {{"toId", toId}, {"fromName", fromName}, {"fromAvatar", fromAvatar}, {"unBlock", unBlock}});
}

std::string FormatJsonAcceptFriend(const std::string& toId, const std::string& fromName,
                                   const std::string& fromAvatar)
{
    return Request("acceptfriend", {{"toId", toId}, {"fromName", fromName}, {"fromAvatar", fromAvatar}});
}

// The api names don't share one style, "removeFriend" beside "acceptfriend", and have to be kept
// exactly as written.
std::string FormatJsonRemoveFriend(const std::string& toId)
{
    return Request("removeFriend", {{"toId", toId}});
}

std::string FormatJsonBlockUser(const std::string& toId)
{
    return Request("blockUser", {{"toId", toId}});
}

std::string FormatJsonUnblockUser(const std::string& toId)
{
    return Request("unBlockUser", {{"toId", toId}});
}

std::string FormatJsonPlayerProfile(const std::string& playerId)
{
    return Request("playerdata", {{"playerId", playerId}});
}

// Three booleans stand side by side in the order isFirst, isGame, isFriend, which differs from the
// order of the keys below. The keys put each in its place, but a caller that mixes them up gets no
// error.
std::string FormatChatSendMessage(const std::string& channelId, const std::string& message, bool isFirst,
                                  bool isGame, bool isFriend, const std::string& toId,
                                  const std::string& fromAvatar, const std::string& toSessionId,
                                  std::int64_t lastSocialAction)
{
    return Request("chatsendmessage", {{"channelId", channelId},
                                       {"message", message},
                                       {"toId", toId},
                                       {"isGame", isGame},
                                       {"isFriend", isFriend},
                                       {"isFirst", isFirst},
                                       {"fromAvatar", fromAvatar},
                                       {"toSessionId", toSessionId},
                                       {"lastSocialAction", lastSocialAction}});
}

std::string FormatChatDeleteChannel(const std::string& channelId)
{
    return Request("chatdeletechannel", {{"channelId", channelId}});
}

// Differs from FormatChatDeleteChannel only in the api; both identify the chat by its channel.
std::string FormatChatDeleteFriend(const std::string& channelId)
{
    return Request("chatdeletefriend", {{"channelId", channelId}});
}

std::string FormatJsonLeaderboards()
{
    return Request("leaderboards");
}

std::string FormatJsonGetNextTournament(int level, bool forceUpgrade)
{
    return Request("getNextTournament", {{"level", level}, {"forceUpgrade", forceUpgrade}});
}

// refuse is a flag of this same request, so a refusal needs no builder of its own.
std::string FormatJsonSubscribeTournament(int level, const std::string& regione, bool refuse,
                                          bool forceUpgrade)
{
    return Request(
        "subscribeTournament",
        {{"level", level}, {"regione", regione}, {"refuse", refuse}, {"forceUpgrade", forceUpgrade}});
}

// typeTorneo is sent under the shorter key "type", and torneoHide stays a boolean.
std::string FormatGetTournamentLeaderboard(const std::string& typeTorneo, const std::string& division,
                                           bool torneoHide)
{
    return Request("getTournamentLeaderboard",
                   {{"type", typeTorneo}, {"division", division}, {"torneoHide", torneoHide}});
}

} // namespace JsonStringServices
