/*
 * Fetches the remote values and writes them into static fields of the login, consent and ads code.
 * Init starts the fetch, ApplyRemoteConfig receives the response, and the event then tells
 * listeners that the values are in place.
 */
#include "economy/InitializeRemoteServices.h"

#include "backend/HandleLogin.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleConsentManager.h"
#include "engine/scene/Persistent.h"
#include "platform/RemoteConfig.h"
#include "story/popups/PopUpRemind.h"

void InitializeRemoteServices::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void InitializeRemoteServices::Init(bool hasConnection)
{
    // A run without a connection leaves this flag false, so a later call may fetch again.
    if (isInitialized) return;
    isReady = hasConnection;
    isInitialized = hasConnection;
    platform::RemoteConfig::Fetch(PRODUCTION,
                                  engine::Bind(this, &InitializeRemoteServices::ApplyRemoteConfig));
}

void InitializeRemoteServices::ApplyRemoteConfig(const platform::RemoteConfig::Response& response)
{
    const JsonView values = response.values;
    HandleLogin::SHOW_FB = values["showFB_119"].BoolOr(false);
    HandleConsentManager::enableButtonConsent = values["EnableButtonConsent"].BoolOr(false);
    HandleAds::SWITCH_INTERSTITIAL_ENDGAME = values["switchInterstitialEndGame"].IntOr(0);
    // Kept as text because the consent code parses a string; without a number the earlier date
    // stays.
    if (const auto date = values["DATE_CONSENT"].AsLong())
        HandleConsentManager::DATE_CONSENT = std::to_string(*date);
    PopUpRemindStars::SetThreshold(values["DATE_THRESHOLD_STARS"].TextOr());
    OnRecoveryCompleted.Raise(isReady);
}
