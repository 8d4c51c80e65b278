/*
 * Runs the consent steps one after another: date check, update of the consent information, form,
 * start of the ads. Each step is the callback of the one before, and an early date or an error
 * leads straight to HandleAdsInitialize, so every path ends there.
 */
#include "economy/ads/HandleConsentManager.h"

#include "economy/ads/HandleAds.h"
#include "engine/scene/Persistent.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/ads/Consent.h"
#include "shell/UI_ManagerMain.h"

#include <spdlog/spdlog.h>

using platform::Consent;

namespace {

constexpr float splashDelay = 4;

} // namespace

void HandleConsentManager::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

bool HandleConsentManager::CheckDate(std::string_view dateString)
{
    const auto date = engine::ParseNumber<std::int64_t>(dateString);
    // The default is itself a number, so the call to itself happens at most once.
    return date ? engine::Time::WallSeconds() >= *date : CheckDate(DefaultDateConsent);
}

void HandleConsentManager::CheckConsent(std::string_view dateString)
{
    if (!CheckDate(dateString)) return HandleAdsInitialize();
    Consent::Get().Update(false, engine::Bind(this, &HandleConsentManager::OnConsentInfoUpdated));
}

void HandleConsentManager::OnConsentInfoUpdated(const std::string& error)
{
    if (error.empty())
        return Consent::Get().ShowFormIfRequired(engine::Bind(this, &HandleConsentManager::OnFormDismissed));
    spdlog::warn("{}", error);
    HandleAdsInitialize();
}

void HandleConsentManager::OnFormDismissed(const std::string& error)
{
    if (error.empty())
        spdlog::info("CanRequestAds: {}", Consent::Get().CanRequestAds());
    else
        spdlog::warn("{}", error);
    HandleAdsInitialize();
}

void HandleConsentManager::HandleAdsInitialize()
{
    if (HandleAds::instance) HandleAds::instance->Initialize();
    // The start-up interstitial begins to load only once the ads service has started, and showing
    // one that is not ready does nothing. The four seconds give it time to arrive.
    Invoke(&HandleConsentManager::DeferredCheckSplashInterstitial, splashDelay);
}

void HandleConsentManager::DeferredCheckSplashInterstitial()
{
    if (UI_ManagerMain::instance) UI_ManagerMain::instance->CheckShowSplashInterstitial();
}
