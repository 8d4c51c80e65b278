#pragma once

#include <string>

// The one place that names the game's analytics events. Those from before the service is ready are dropped.
class HandleAnalytics {
public:
    using Text = const std::string&;

    static constexpr const char* KEY_TYPE = "type";

    // Matches; each adds an event for the current mode.
    static void GameStartedSuccess();
    static void GameCompleted();
    static void GameResult(bool won);

    static void PressGameModeHome(Text value);
    static void PopUpNoHearts(Text value);
    static void AnalyticsRateUs(int value);
    static void PressBtFacebook(Text fromMenu);
    static void FBLogin(Text result);
    static void PressBtFriends();
    static void PressBtChatList();
    static void OpenPopUpChat(Text fromMenu);
    static void PressBannerAutopromo(Text positionBanner, Text typeBanner);
    static void PressButtonRemindStory(Text pressPlay);
    static void ResultShare(Text result, Text targetApp);
    static void PressBtOnlineOnBoarding();
    static void ShowPopUpRemindNotif();
    static void PressBtAcceptPopUpNotifCustom();
    static void PressBtAcceptPopUpNotifSystem();
};
