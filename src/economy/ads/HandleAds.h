#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Banner;
class Interstitial;
class VideoReward;

// The ad policy: when the banner is up, and when the start-up and end-of-game interstitials load and show. It
// also relays the rewarded placement's events. It is inert until the consent flow has started it.
class HandleAds : public engine::Component {
public:
    using VideoEvent = engine::Event<const std::string&>; // carries the reward type

    static constexpr const char* MEDIATION_ADMOB = "Admob";
    static constexpr const char* KEY_SESSION_FROM_INSTALLATION = "sessionFromInstallation";
    static constexpr const char* KEY_INIT_SESSION_NO_SPLASH = "initSessNoSplash";
    static constexpr const char* KEY_RATE_INTERSTITIAL_SPLASH = "rateInterSplash";
    static constexpr const char* KEY_COUNTER_SESSION_SPLASH = "counterSessionSplash";
    static constexpr const char* KEY_INIT_SESSION_NO_INTERSTITIAL_END_GAME = "initSessNoIntersEndgame";
    static constexpr const char* KEY_THRESHOLD_SESSION_NEW_USER = "thresholdSessionNewUser";
    static constexpr const char* KEY_RATE_INTERSTITIAL_END_GAME = "rateInterEndGame";
    static constexpr const char* KEY_RATE_INTERSTITIAL_END_GAME_NEW_USER = "rateInterEndGameNewUser";

    // A tunable that is needed at the next start before any reply has come.
    struct StoredTunable {
        const char* remoteKey;
        const char* settingsKey;
        int& value;
    };
    static const std::array<StoredTunable, 6> storedTunables;

    static inline engine::Ref<HandleAds> instance;
    static inline std::string Mediation = MEDIATION_ADMOB; // with any other, every placement does nothing
    static inline bool ENABLE_ADS = true;
    static inline bool ENABLE_INTERSTITIAL = false;
    static inline bool ENABLE_TRICK_INTERSTITIAL = false; // shows an interstitial again that the player left
    static inline bool SHOW_BANNER = true;
    static inline bool isOpenInterstitial = false; // any full-screen ad, until shortly after it has closed
    static inline int PROB_DOUBLE_WIN = 5;         // percent

    static inline int sessionFromInstallation = 1;
    static inline int INIT_SESSION_NO_SPLASH = 10;
    static inline int RATE_INTERSTITIAL_SPLASH = 5;
    static inline int counterSessionSplash = 0;

    static inline int INIT_SESSION_NO_INTERSTITIAL_END_GAME = 0;
    static inline int THRESHOLD_SESSION_NEW_USER = 0;
    static inline int RATE_INTESTITIAL_END_GAME = 0;
    static inline int RATE_INTESTITIAL_END_GAME_NEW_USER = 0;
    static inline int INIT_MIN_DAYS_NO_ADS = 1;
    static inline int INIT_MAX_DAYS_NO_ADS = 3;
    static inline int counterInterstitialEndGame = 2;
    static inline float COOL_DOWN_INTERSTITIAL_END_GAME = 30;
    static inline bool showAfterTime = true;           // the cool-down has run out
    static inline int SWITCH_INTERSTITIAL_ENDGAME = 0; // percent of loads that use the second unit

    static inline engine::Event<> OnEventOpenInterstitial, OnEventCloseInterstitial;
    static inline VideoEvent OnEventLoadVideoReward, OnEventFailedLoadVideoReward,
        OnEventFailedShowVideoReward, OnEventOpenVideoReward, OnEventCloseVideoReward,
        OnEventUserEarnedVideoReward;

    engine::Ref<Banner> bannerPortrait;
    engine::Ref<Interstitial> interstitial;
    engine::Ref<VideoReward> videoReward;

    // The policy and its three placements.
    static void Build(engine::Node& root);
    static bool isInited() { return _isInited; }
    static bool UsesAdsService() { return Mediation == MEDIATION_ADMOB; }

    void Initialize();
    static void CheckSoundAds();

    void CheckShowSplashInterstital();
    void LoadInterstitialEndGame();
    void CheckShowInterstitialEndGame();
    void ShowInterstitial();
    // The video is shown as soon as it has loaded.
    void LoadVideoReward(const std::string& typeReward);
    void ShowVideoReward();

    // For the placements.
    void OnOpenInterstitial();
    void OnCloseInterstitial();
    void OnLoadVideoReward(const std::string& typeReward);
    void OnOpenVideoReward(const std::string& typeReward);
    void OnCloseVideoReward(const std::string& typeReward);
    void OnFailedLoadVideoReward(const std::string& typeReward)
    {
        OnEventFailedLoadVideoReward.Raise(typeReward);
    }
    void OnFailedShowVideoReward(const std::string& typeReward)
    {
        OnEventFailedShowVideoReward.Raise(typeReward);
    }
    void OnUserEarnedVideoReward(const std::string& typeReward)
    {
        OnEventUserEarnedVideoReward.Raise(typeReward);
    }

private:
    void OnCreate() override;
    void FixedUpdate() override;

    void InitAdmob();
    void InitializeBanners();
    static void RecoveryParameterAds();
    void CheckLoadSplashInterstitial();
    void SecondCheckShowInterstitialEndGame();
    void EnableShowAfterTime() { showAfterTime = true; }
    void SetCloseInterstitial() { isOpenInterstitial = false; }

    static inline bool _isInited = false;
};
