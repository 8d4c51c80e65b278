/*
 * Loads, shows and discards one full-screen ad at a time. LoadInterstitial requests it, OnLoaded
 * takes it over and subscribes to it, and its opening and closing are passed to HandleAds, which
 * stops and restarts game time. With the trick flag on, a quick return to the app during an ad
 * closes it and brings up another.
 */
#include "economy/ads/Interstitial.h"

#include "BuildSettings.h"
#include "economy/ads/HandleAds.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace {

constexpr std::int64_t longestAbsence = 5; // seconds
constexpr float reloadDelay = 0.15f;
constexpr float reshowDelay = 4.5f;

const char* EndGameUnit()
{
    // With a switch value of 25, draws below 25 choose the second unit; with 0 none does.
    const bool second = engine::Random::Below(0, 100) < HandleAds::SWITCH_INTERSTITIAL_ENDGAME;
    return second ? BuildSettings::AdUnitInterstitialSecond : BuildSettings::AdUnitInterstitial;
}

} // namespace

void Interstitial::LoadInterstitial(bool isSplash)
{
    if (!HandleAds::UsesAdsService() || isLoaded || isLoading) return;
    if (opened) return; // replacing the open ad would lose its closing, which restarts the time
    isLoading = true;
    DestroyInterstitial();
    platform::Ads::Get().LoadInterstitial(isSplash ? BuildSettings::AdUnitSplash : EndGameUnit(),
                                          engine::Bind(this, &Interstitial::OnLoaded));
}

void Interstitial::OnLoaded(std::shared_ptr<platform::FullScreenAd> ad)
{
    isLoading = false;
    // Without an ad the placement is idle again, so a later call can retry.
    if (!ad) return;
    interstitial = std::move(ad);
    interstitial->OnOpened.Add(this, &Interstitial::OnOpened);
    interstitial->OnClosed.Add(this, &Interstitial::OnClosed);
    isLoaded = true;
}

void Interstitial::ShowInterstitial()
{
    if (interstitial && interstitial->CanShow()) interstitial->Show();
}

void Interstitial::DestroyInterstitial()
{
    if (!interstitial) return;
    // Unsubscribed first, so a discarded ad cannot change the state of its successor.
    interstitial->OnOpened.RemoveAll(this);
    interstitial->OnClosed.RemoveAll(this);
    std::exchange(interstitial, nullptr)->Destroy();
}

void Interstitial::OnOpened()
{
    handleAds->OnOpenInterstitial();
    isLoaded = isLoading = false;
    opened = true;
}

void Interstitial::OnClosed()
{
    handleAds->OnCloseInterstitial();
    isLoaded = isLoading = opened = false;
}

void Interstitial::OnApplicationFocus(bool focus)
{
    if (!HandleAds::ENABLE_TRICK_INTERSTITIAL) return;
    const std::int64_t now = engine::Time::WallSeconds();
    if (!focus) {
        fromFocus = opened;
        // Leaving at second 100 and returning at 105 still counts as a short absence; 106 does
        // not.
        if (opened) timeStampExit = now;
    } else if (fromFocus && now - timeStampExit <= longestAbsence) {
        fromFocus = false;
        // Called by hand because DestroyInterstitial removes the handlers. It restarts time and
        // clears `opened`, without which the next load would be refused.
        OnClosed();
        DestroyInterstitial();
        StartRoutine(ShowAgain());
    }
}

engine::Routine Interstitial::ShowAgain()
{
    co_await engine::Wait(reloadDelay);
    handleAds->LoadInterstitialEndGame();
    // Gives the new ad 4.5 seconds to load; if it is not ready by then, nothing is shown.
    co_await engine::Wait(reshowDelay);
    handleAds->ShowInterstitial();
}
