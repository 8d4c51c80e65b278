/*
 * Checks the contact form, sends it to the backend and reports the outcome. PressSendButton
 * subscribes to the two support events before it sends, and either answer goes through EndRequest,
 * which unsubscribes and lifts the wait overlay. Hiding the screen resets the form.
 */
#include "screens/support/WriteusMenu.h"

#include "BuildSettings.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "platform/device/Device.h"
#include "shell/LangTranslate.h"
#include "state/payloads/DataPopUpGeneral.h"

void WriteusMenu::OnDisable()
{
    // The acceptance has to be given anew at each opening.
    toggle->SetOn(false);
    EmptyFields();
}

void WriteusMenu::EmptyFields()
{
    ifMail->SetText({});
    ifMessage->SetText({});
}

void WriteusMenu::PressSendButton()
{
    // Acceptance is tested before the message, so if both are lacking the player hears about the
    // privacy terms first. The address may stay empty and is passed on as it is.
    if (!toggle->IsOn()) return ShowAttention("ERROR_PRIVACY_SENDMAIL", "popUpErrorPrivacy");
    if (ifMessage->Text().empty()) return ShowAttention("ERROR_EMPTY_MESSAGE", "popUpErrorEmpty");

    OpenWaitOverlay();
    BrainCloudServices::OnSuccessSupport.Add(this, &WriteusMenu::SuccessSendMail);
    BrainCloudServices::OnFailSupport.Add(this, &WriteusMenu::FailSendMail);
    BrainCloudServices::instance->SendSupportEvent(
        JsonStringServices::FormatJsonSupport(ifMail->Text(), ifMessage->Text()));
}

void WriteusMenu::SuccessSendMail()
{
    EndRequest();
    CreatePopUpGeneric({Tr("SUCCESS_TITLE_SENDMAIL"), Tr("SUCCESS_SENDMAIL"), Tr("CLOSE"), nullptr},
                       "popUpSendSuccess");
    // The toggle stays on, so a further message needs no new acceptance until the screen is
    // hidden.
    EmptyFields();
}

void WriteusMenu::FailSendMail(int, const std::string&)
{
    EndRequest();
    ShowAttention("ERROR_SENDMAIL", "popUpSendFail");
}

void WriteusMenu::EndRequest()
{
    // Each send adds the handlers again, so leaving the old ones attached could make one answer
    // run them twice.
    BrainCloudServices::OnSuccessSupport.RemoveAll(this);
    BrainCloudServices::OnFailSupport.RemoveAll(this);
    CloseWaitOverlay();
}

void WriteusMenu::PressButtonTerms()
{
    platform::Device::OpenLink(BuildSettings::LinkTerms);
}

void WriteusMenu::PressButtonPrivacy()
{
    platform::Device::OpenLink(BuildSettings::LinkPrivacy);
}
