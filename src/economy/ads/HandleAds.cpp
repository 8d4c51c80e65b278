/*
 * Decides when ads appear and passes the placements' events on to the rest of the game. Initialize
 * starts the ads service, and its callback InitAdmob prepares the banner, restores the stored
 * tunables and may load the start-up interstitial. From then on FixedUpdate keeps the banner in
 * step with the scene and the flags. Interstitials are governed by session counts, account age, a
 * counter and a cool-down, most of them in static fields that other code can change.
 */
#include "economy/ads/HandleAds.h"

#include "BuildSettings.h"
#include "economy/ads/Banner.h"
#include "economy/ads/Interstitial.h"
#include "economy/ads/VideoReward.h"
#include "engine/scene/Persistent.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"

using engine::Settings;
using platform::Ads;

namespace {

constexpr float closeLinger = 1.2f;
constexpr std::int64_t millisecondsPerDay = 86'400'000;

bool InterstitialsAllowed()
{
    return !User::FORCE_REMOVE_ADS && HandleAds::ENABLE_ADS && HandleAds::ENABLE_INTERSTITIAL &&
           User::SHOW_ADS_NO_PURCHASE;
}

// Compares milliseconds and takes the last login as the present. With 3 days the limit is
// 259,200,000 ms after creation, and a login exactly then no longer counts as younger.
bool AccountIsYoungerThan(int days)
{
    return User::LAST_LOGIN < User::CREATED_AT + days * millisecondsPerDay;
}

} // namespace

// Each row ties a remote key and a settings key to a reference to the static field, so writing to
// `value` changes the tunable itself, even through a const row.
const std::array<HandleAds::StoredTunable, 6> HandleAds::storedTunables{{
    {"INIT_SESSION_NO_SPLASH", KEY_INIT_SESSION_NO_SPLASH, INIT_SESSION_NO_SPLASH},
    {"RATE_INTERSTITIAL_SPLASH", KEY_RATE_INTERSTITIAL_SPLASH, RATE_INTERSTITIAL_SPLASH},
    {"INIT_SESSION_NO_INTERSTITIAL_END_GAME", KEY_INIT_SESSION_NO_INTERSTITIAL_END_GAME,
     INIT_SESSION_NO_INTERSTITIAL_END_GAME},
    {"RATE_INTESTITIAL_END_GAME", KEY_RATE_INTERSTITIAL_END_GAME, RATE_INTESTITIAL_END_GAME},
    {"THRESHOLD_SESSION_NEW_USER", KEY_THRESHOLD_SESSION_NEW_USER, THRESHOLD_SESSION_NEW_USER},
    {"RATE_INTESTITIAL_END_GAME_NEW_USER", KEY_RATE_INTERSTITIAL_END_GAME_NEW_USER,
     RATE_INTESTITIAL_END_GAME_NEW_USER},
}};

void HandleAds::Build(engine::Node& root)
{
    HandleAds& policy = root.Add<HandleAds>();
    policy.bannerPortrait = root.Add<Banner>();
    policy.interstitial = root.Add<Interstitial>();
    // The placement reports its opening and closing through this reference, so it must be set
    // before an ad can open.
    policy.interstitial->handleAds = policy;
    policy.videoReward = root.Add<VideoReward>();
}

void HandleAds::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void HandleAds::Initialize()
{
    if (_isInited) return;
    Ads::Get().metadata["privacy.consent"] = true;
    if (UsesAdsService()) Ads::Get().Initialize(engine::Bind(this, &HandleAds::InitAdmob));
}

void HandleAds::InitAdmob()
{
    InitializeBanners();
    // Set before CheckSoundAds, which does nothing while the flag is false, and after the banner
    // has its settings, since FixedUpdate may show it from now on.
    _isInited = true;
    CheckSoundAds();
    // The stored tunables must be read before the splash check, which would otherwise decide by
    // the built-in defaults.
    RecoveryParameterAds();
    CheckLoadSplashInterstitial();
}

void HandleAds::InitializeBanners()
{
    bannerPortrait->InitializeAdmob(BuildSettings::AdUnitBanner, Ads::BannerSize::FullWidthAdaptive,
                                    Ads::BannerPosition::Bottom);
}

void HandleAds::CheckSoundAds()
{
    if (UsesAdsService() && _isInited) Ads::Get().muted = !Globals::SOUNDS_ON;
}

void HandleAds::RecoveryParameterAds()
{
    // The current value is the fallback, so a key that was never stored leaves the field as it is.
    sessionFromInstallation = Settings::GetInt(KEY_SESSION_FROM_INSTALLATION, sessionFromInstallation);
    for (const StoredTunable& tunable : storedTunables)
        tunable.value = Settings::GetInt(tunable.settingsKey, tunable.value);
    counterSessionSplash = Settings::GetInt(KEY_COUNTER_SESSION_SPLASH);
}

void HandleAds::FixedUpdate()
{
    const std::string& scene = engine::Scenes::ActiveName();
    if (!_isInited || scene == ConstantsApp::INTRO_SCENE || User::FORCE_REMOVE_ADS || !ENABLE_ADS) return;
    // Evaluated on each step, so a scene change or a purchase takes effect without an event. The
    // banner ignores repeated calls.
    if (User::SHOW_ADS_NO_PURCHASE && scene != ConstantsApp::STORY_MODE_SCENE && SHOW_BANNER)
        bannerPortrait->ShowBanner();
    else
        bannerPortrait->HideBanner();
}

void HandleAds::CheckLoadSplashInterstitial()
{
    // The same limits as in CheckShowSplashInterstital, so an ad is loaded only when that check
    // would go on to show one.
    if (sessionFromInstallation > INIT_SESSION_NO_SPLASH && counterSessionSplash >= RATE_INTERSTITIAL_SPLASH)
        interstitial->LoadInterstitial(true);
}

void HandleAds::CheckShowSplashInterstital()
{
    if (sessionFromInstallation <= INIT_SESSION_NO_SPLASH) return;
    // With the defaults 10 and 5 and one check per session, sessions 11 to 15 raise the counter
    // from 0 to 5, and session 16 shows the ad and starts again at 0.
    if (counterSessionSplash < RATE_INTERSTITIAL_SPLASH) {
        ++counterSessionSplash;
    } else {
        ShowInterstitial();
        counterSessionSplash = 0;
    }
    // Stored at once, because the count runs across sessions and RecoveryParameterAds reads it at
    // the next start.
    Settings::SetInt(KEY_COUNTER_SESSION_SPLASH, counterSessionSplash);
}

void HandleAds::LoadInterstitialEndGame()
{
    if (InterstitialsAllowed() && sessionFromInstallation >= INIT_SESSION_NO_INTERSTITIAL_END_GAME)
        interstitial->LoadInterstitial(false);
}

void HandleAds::CheckShowInterstitialEndGame()
{
    if (AccountIsYoungerThan(INIT_MIN_DAYS_NO_ADS)) return;
    // Past the minimum age, an account still gets no ad while it has both too few sessions and
    // fewer days than the maximum. Reaching either limit is enough.
    if (sessionFromInstallation < INIT_SESSION_NO_INTERSTITIAL_END_GAME &&
        AccountIsYoungerThan(INIT_MAX_DAYS_NO_ADS))
        return;

    const bool isRegular = sessionFromInstallation > THRESHOLD_SESSION_NEW_USER;
    // With a rate of 3 and the counter at 0, three finished games raise it to 3 and the fourth
    // goes on to the second check. The counter is not stored, so it begins at 2 in each run.
    if (counterInterstitialEndGame <
        (isRegular ? RATE_INTESTITIAL_END_GAME : RATE_INTESTITIAL_END_GAME_NEW_USER))
        ++counterInterstitialEndGame;
    else
        SecondCheckShowInterstitialEndGame();
}

void HandleAds::SecondCheckShowInterstitialEndGame()
{
    if (!InterstitialsAllowed()) return;
    if (!showAfterTime) {
        // A game that ends during the cool-down still counts. The counter stays at or above the
        // rate, so the first game after the cool-down tries again instead of starting a new round.
        ++counterInterstitialEndGame;
        return;
    }
    showAfterTime = false;
    Invoke(&HandleAds::EnableShowAfterTime, COOL_DOWN_INTERSTITIAL_END_GAME);
    interstitial->ShowInterstitial();
    counterInterstitialEndGame = 0;
}

void HandleAds::ShowInterstitial()
{
    if (InterstitialsAllowed()) interstitial->ShowInterstitial();
}

void HandleAds::LoadVideoReward(const std::string& typeReward)
{
    videoReward->LoadVideoReward(typeReward);
}

void HandleAds::ShowVideoReward()
{
    videoReward->Show();
}

void HandleAds::OnOpenInterstitial()
{
    // Stops game time under the ad; OnCloseInterstitial must follow to start it again.
    engine::Time::SetScale(0);
    isOpenInterstitial = true;
    OnEventOpenInterstitial.Raise();
}

void HandleAds::OnCloseInterstitial()
{
    engine::Time::SetScale(1);
    // Listeners hear of the closing at once, but the flag stays true for another 1.2 seconds.
    Invoke(&HandleAds::SetCloseInterstitial, closeLinger);
    OnEventCloseInterstitial.Raise();
}

void HandleAds::OnLoadVideoReward(const std::string& typeReward)
{
    OnEventLoadVideoReward.Raise(typeReward);
    // Listeners hear of the load before the video is asked to open.
    ShowVideoReward();
}

void HandleAds::OnOpenVideoReward(const std::string& typeReward)
{
    // Videos share this flag with interstitials but leave the time scale alone.
    isOpenInterstitial = true;
    OnEventOpenVideoReward.Raise(typeReward);
}

void HandleAds::OnCloseVideoReward(const std::string& typeReward)
{
    Invoke(&HandleAds::SetCloseInterstitial, closeLinger);
    OnEventCloseVideoReward.Raise(typeReward);
}
