#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/UI_Manager.h"
#include "state/model/TypedRecords.h"
#include "story/popups/PopUpTrophy.h"

#include <string>
#include <vector>

class TopBarStoryMode;

namespace Rivak {
class MapController;
}

// The manager of scene "storyMode". It brings the current world's map and soundtrack, opens the pop-ups that
// are due on arrival and those of the cities, and counts down to the next heart.
class UI_ManagerStory : public UI_Manager {
public:
    static inline Ref<UI_ManagerStory> instance;
    static inline bool gotStarsAchiev = false;        // the last series won the world's last star
    static inline bool automaticOpenPopLevel = false; // the city just played opens again on arrival
    static inline int TOTAL_OPPONENT_WORLD = 0;
    static inline std::vector<int> LIST_TOTAL_OPPONENT_CITY;
    static inline int TOT_STARS_USER = 0;

    Ref<TopBarStoryMode> topBar;
    Ref<Rivak::MapController> mapController;
    bool enableExitForFocus = true;

    static Ref<UI_ManagerStory> getInstance() { return instance; }
    static int GetTotStarsUser() { return TOT_STARS_USER; }

    void SuccesAuthentication(const std::string& responseData, bool firstAttempt) override;
    void FailAuthentication(int statusCode, int reasonCode, const std::string& statusMessage,
                            bool firstAttempt) override;
    void OnChangeApplicationFocus(bool focus) override;
    void BackToMainMenu();
    void OpenStore();

    // A world or a city that the backend has not described opens nothing.
    void OpenPopUpLevel(const std::string& idWorld, int numberLevel);
    void OpenPopUpLevelFromBottomBar();
    void OpenPopUpLevelFromNoHearts(int level) { OpenPopUpLevel(idWorld, level); }
    void OpenPopUpLevelDefeated(const std::string& idWorld, int numberLevel);
    void OpenPopUpChallengeBoss(const std::string& idWorld, const Tessavo::Parser::General::City& city,
                                int numberLevel);
    void CreatePopUpNoHearts(std::string idPopUp, int numberLevel);
    void CreatePopUpCompletedWorld(std::string idPopUp);
    void CreatePopUpCompleteWorld(std::string idPopUp); // for all of its stars
    void CreateTutorial();

private:
    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override { ProcessPushNotification(); }
    void OnChangeSounds();
    void CheckChangeAppicationFocus();

    void GreetInCompletedWorld();
    void GreetInOpenWorld();
    void DeferredOpenPopUpLevel();
    void DeferredPopUpComplete() { CreatePopUpCompletedWorld(idWorld); }
    void DeferredPopUpStarsCompleted() { CreatePopUpCompleteWorld("popWorldCompleted"); }

    void HandleTimerStory(const std::string& cbObject);
    bool ShowTimerHeart();
    void UpdateCountdownHeart();
    void GetUserInfo();

    std::string idWorld;
    Ref<engine::AudioSource> audioSource;
    int timeWaiting = 0; // seconds to the next heart
};
