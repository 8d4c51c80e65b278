/*
 * Turns moments of the game into named analytics events with a few parameters. Each method builds
 * its own parameters and hands them to Send, which drops the event unless the service is ready, so
 * callers need no check of their own. The match events also read the current mode, match and story
 * city from global state, so they must be called while that state still describes the match in
 * question.
 */
#include "economy/analytics/HandleAnalytics.h"

#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "platform/analytics/Analytics.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "story/GameManagerBriscolaStory.h"

using Velmora::GameMod;

namespace {

// Nothing is queued: an event sent while the flag is false is lost, not delivered later.
void Send(const std::string& name, const std::vector<platform::Analytics::Parameter>& parameters = {})
{
    if (ConstantsApp::FIREBASE_READY) platform::Analytics::Get().LogEvent(name, parameters);
}

// The mode's number picks the name, so the array must keep the order of the enum: 1 gives
// "Multiplayer". A new mode needs a name here, or the index runs past the end.
std::string ModeName()
{
    constexpr const char* names[] = {"Single", "Multiplayer", "StoryMode"};
    return names[int(Globals::CURRENT_GAME_MOD)];
}

// Sent as text, not as a number. Without a current match the answer is "false".
std::string IsAgainstBot()
{
    return Globals::DATA_MATCH_CURRENT && Globals::DATA_MATCH_CURRENT->IsAgainstBot() ? "true" : "false";
}

// The cast gives null for a manager of another kind, so only a multiplayer match marked offline
// yields "true".
std::string WentOffline()
{
    const auto match = GameManagerBriscola::instance.As<GameManagerBriscolaMulti>();
    return match && match->OFFLINE ? "true" : "false";
}

} // namespace

// Sends two events a match, a common one with the mode as its type and one of the mode's own.
void HandleAnalytics::GameStartedSuccess()
{
    Send("GameStartedSuccess", {{KEY_TYPE, ModeName()}});
    switch (Globals::CURRENT_GAME_MOD) {
    case GameMod::Single: return Send("GameStartedSingle");
    case GameMod::StoryMode:
        return Send("GameStarteStory", {{"city", GameManagerBriscolaStory::currentCity.name}});
    case GameMod::Multiplayer: return Send("GameStartedMultiplayer", {{"isBotStarted", IsAgainstBot()}});
    }
}

void HandleAnalytics::GameCompleted()
{
    Send("GameCompleted", {{KEY_TYPE, ModeName()}});
    switch (Globals::CURRENT_GAME_MOD) {
    case GameMod::Single: return Send("GameCompletedSingle");
    case GameMod::StoryMode:
        return Send("GameCompletedStory", {{"city", GameManagerBriscolaStory::currentCity.name}});
    case GameMod::Multiplayer:
        return Send("GameCompletedMulti", {{"isBotCompleted", IsAgainstBot()}, {"isOffline", WentOffline()}});
    }
}

// The result goes out as 1 or 0. A multiplayer match sends nothing from here.
void HandleAnalytics::GameResult(bool won)
{
    if (Globals::CURRENT_GAME_MOD == GameMod::Single) Send("GameResultSingle", {{"wonSingle", int(won)}});
    if (Globals::CURRENT_GAME_MOD == GameMod::StoryMode) Send("GameResultStory", {{"wonStory", int(won)}});
}

// The position picks the event's name: "storyMenuBanner" sends "PressBannerStory". A position that
// is not in the table sends nothing, and the check also keeps at() from throwing.
void HandleAnalytics::PressBannerAutopromo(Text positionBanner, Text typeBanner)
{
    static const std::map<std::string, std::string> events{
        {"homeMenuBanner", "PressBannerHome"},
        {"multiplayerMenuBanner", "PressBannerMultiplayer"},
        {"storyMenuBanner", "PressBannerStory"}};
    if (events.contains(positionBanner)) Send(events.at(positionBanner), {{"typeBanner", typeBanner}});
}

void HandleAnalytics::PressGameModeHome(Text value)
{
    Send("PressGameModeHome", {{"gameMode", value}});
}

void HandleAnalytics::PopUpNoHearts(Text value)
{
    Send("PopUpNoHearts", {{"pressBtPopNoHearts", value}});
}

void HandleAnalytics::AnalyticsRateUs(int value)
{
    Send("Rating", {{"vote", value}});
}

void HandleAnalytics::PressBtFacebook(Text fromMenu)
{
    Send("PressBtFacebook", {{"fromMenu_PressBtFacebook", fromMenu}});
}

void HandleAnalytics::FBLogin(Text result)
{
    Send("FBLogin", {{"resultFBLogin", result}});
}

void HandleAnalytics::PressBtFriends()
{
    Send("PressBtFriends");
}

void HandleAnalytics::PressBtChatList()
{
    Send("PressBtChatList");
}

void HandleAnalytics::OpenPopUpChat(Text fromMenu)
{
    Send("OpenPopUpChat", {{"fromMenu_OpenPopUpChat", fromMenu}});
}

void HandleAnalytics::PressButtonRemindStory(Text pressPlay)
{
    Send("PressButtonRemindStory", {{"pressPlay", pressPlay}});
}

void HandleAnalytics::ResultShare(Text result, Text targetApp)
{
    Send("ResultShared", {{"result", result}, {"targetApp", targetApp}});
}

void HandleAnalytics::PressBtOnlineOnBoarding()
{
    Send("PressBtOnlineOnBoarding");
}

void HandleAnalytics::ShowPopUpRemindNotif()
{
    Send("ShowPopUpRemindNotif");
}

void HandleAnalytics::PressBtAcceptPopUpNotifCustom()
{
    Send("PressBtAcceptPopUpNotifCustom");
}

void HandleAnalytics::PressBtAcceptPopUpNotifSystem()
{
    Send("PressBtAcceptPopUpNotifSystem");
}
