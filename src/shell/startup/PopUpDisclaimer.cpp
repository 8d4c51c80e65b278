/*
 * Shows the consent panel in Italian or English and reacts to its three buttons. OnCreate reads
 * the system language once into `lng`, and the link handlers test the same value, so the documents
 * open in the language of the panel's texts. Accepting leads to the intro scene.
 */
#include "shell/startup/PopUpDisclaimer.h"

#include "engine/scene/Scenes.h"
#include "platform/device/Device.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"

namespace {

constexpr const char* WELCOME_IT = "Benvenuto";
constexpr const char* WELCOME_EN = "Welcome";
constexpr const char* TEXT_GDPR_IT = "Per giocare conferma di\n"
                                     "aver visionato e di accettare i \n"
                                     "termini del servizio e\n"
                                     "l'informativa sulla privacy";
constexpr const char* TEXT_GDPR_EN =
    "To play, confirm that you have read and accept the terms of service and the privacy policy";
constexpr const char* TERMS_IT = "Termini del servizio";
constexpr const char* TERMS_EN = "Terms of service";
constexpr const char* PRIVACY_IT = "Informativa sulla privacy";
constexpr const char* PRIVACY_EN = "Privacy policy";
constexpr const char* ACCEPT_IT = "Accetta";
constexpr const char* ACCEPT_EN = "Accept";

} // namespace

void PopUpDisclaimer::OnCreate()
{
    lng = LangTranslate::SystemLanguage();
    // Any system language other than "it" gets the English texts.
    const bool italian = lng == "it";
    // The labels are written through without a check, so Build must have set them by now.
    title->SetText(italian ? WELCOME_IT : WELCOME_EN);
    message->SetText(italian ? TEXT_GDPR_IT : TEXT_GDPR_EN);
    terms->SetText(italian ? TERMS_IT : TERMS_EN);
    privacy->SetText(italian ? PRIVACY_IT : PRIVACY_EN);
    labelButton->SetText(italian ? ACCEPT_IT : ACCEPT_EN);
}

void PopUpDisclaimer::PressBtTerms()
{
    platform::Device::OpenLink(lng == "it" ? ConstantsApp::LINK_TERMS_IT : ConstantsApp::LINK_TERMS_EN);
}

void PopUpDisclaimer::PressBtPrivacy()
{
    platform::Device::OpenLink(lng == "it" ? ConstantsApp::LINK_PRIVACY_IT : ConstantsApp::LINK_PRIVACY_EN);
}

void PopUpDisclaimer::PressBtAccept()
{
    // The answer isn't stored here; changing the scene is the whole effect.
    engine::Scenes::Load(ConstantsApp::INTRO_SCENE);
}
