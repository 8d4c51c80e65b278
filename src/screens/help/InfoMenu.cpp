/*
 * Fills the information screen's labels, opens its links and keeps the consent button in step with
 * the consent service. Each opening locks that button and asks the service again;
 * OnConsentInfoUpdated unlocks it if the privacy options are required.
 */
#include "screens/help/InfoMenu.h"

#include "BuildSettings.h"
#include "economy/ads/HandleConsentManager.h"
#include "engine/ui/Button.h"
#include "platform/ads/Consent.h"
#include "platform/device/Device.h"
#include "screens/help/HelpTexts.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

using platform::Consent;
using platform::Device;

void InfoMenu::InitLabelsLangauge()
{
    const bool italian = LangTranslate::IsItalian();
    message->SetText(LoadHelpText("info"));
    // These two labels come in Italian or, for every other language, in English.
    privacy->SetText(italian ? "Informativa sulla privacy" : "Privacy policy");
    terms->SetText(italian ? "Termini del servizio" : "Terms of service");
    userId->SetText(Tr("USER_ID", {{"[%id]", User::PROFILE_ID}}));
}

void InfoMenu::OnEnable()
{
    // Shows or hides the whole button, whereas CheckConsent only sets whether it can be pressed.
    goButtonConsent->SetActive(HandleConsentManager::enableButtonConsent);
    CheckConsent();
}

void InfoMenu::CheckConsent()
{
    // Locked until the answer comes, so an error leaves it locked.
    btConsent->interactable = false;
    Consent::Get().ShowFormIfRequired(engine::Bind(this, &InfoMenu::OnConsentInfoUpdated));
}

void InfoMenu::OnConsentInfoUpdated(const std::string& error)
{
    if (!error.empty()) return spdlog::warn("The consent form failed: {}", error);
    btConsent->interactable = Consent::Get().ArePrivacyOptionsRequired();
}

void InfoMenu::PressBtConsent()
{
    Consent::Get().ShowPrivacyOptionsForm([](const std::string& error) {
        if (!error.empty()) spdlog::warn("Error showing privacy options form with error: {}", error);
    });
}

void InfoMenu::PressButtonTerms()
{
    Device::OpenLink(BuildSettings::LinkTerms);
}

void InfoMenu::PressButtonPrivacy()
{
    Device::OpenLink(BuildSettings::LinkPrivacy);
}

void InfoMenu::PressBtSite()
{
    Device::OpenLink(BuildSettings::LinkSite);
}
