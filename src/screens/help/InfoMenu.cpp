#include "screens/help/InfoMenu.h"

#include "BuildSettings.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "screens/help/HelpTexts.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

using platform::Device;

void InfoMenu::InitLabelsLangauge()
{
    const bool italian = LangTranslate::IsItalian();
    message->SetText(LoadHelpText("info"));
    privacy->SetText(italian ? "Informativa sulla privacy" : "Privacy policy");
    terms->SetText(italian ? "Termini del servizio" : "Terms of service");
    userId->SetText(Tr("USER_ID", {{"[%id]", User::PROFILE_ID}}));
}

void InfoMenu::OnEnable()
{
    goButtonConsent->SetActive(false);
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
