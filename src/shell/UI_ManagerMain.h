#pragma once

#include "shell/UI_Manager.h"

struct DataPopUpChallengeRandom;

// The manager of scene "main". On the first entry of a run it takes the player through start-up: the login
// or the offline profile, the first screen, the remote configuration and whatever is due after it. On later
// entries it opens the screen of the mode just played and refreshes the player.
class UI_ManagerMain : public UI_Manager {
public:
    static inline Ref<UI_ManagerMain> instance;
    static Ref<UI_ManagerMain> getInstance() { return instance; }

    engine::Template PrefabPopChallengeRandom, PrefabPopUpDailyReward;
    Ref<engine::Node> GO_ScreenLoaader; // the presentation screen, while it lasts

    void SuccesAuthentication(const std::string& responseData, bool firstAttempt) override;
    void FailAuthentication(int statusCode, int reasonCode, const std::string& statusMessage,
                            bool firstAttempt) override;

    void CheckShowSplashInterstitial();
    void CreatePopUpDailyReward();
    void CreatePopUpChallengeRandom(const DataPopUpChallengeRandom& data, std::string idPopUp);

    // Once, tells a player of the story whose account is older than the stars about them. The threshold is
    // in seconds since 1970; nothing happens when it is no number.
    void CheckPopRemindStars(std::string_view dateThreshold);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override { HandleBackButtonDevice(); }
    void FixedUpdate() override { ProcessPushNotification(); }

    void StartFirstEntry();
    void StartLaterEntry();
    void CheckLoginStateOnStartApp();
    void EndLoginPhaseFirstAttempt(bool isAuthenticated);
    void OpenFirstScreen();
    void WelcomePlayer();
    void LoadDataOffiline();
    void OnRecoveryRemoteConfig(bool isReady);
    void EndWaitForConnection();
    void CheckRating();
    void CallUserInfo();
    void CheckShowPopUpDailyReward();
};
