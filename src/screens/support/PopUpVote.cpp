/*
 * Guides a player from the stars to either the store page or a feedback box. PressStarButton
 * records the rating, and from then on currentRate and the visible container decide what the
 * shared send button does. A good rating is saved as soon as the star is pressed, while a poor one
 * is saved when the player sends feedback or declines.
 */
#include "screens/support/PopUpVote.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Kit.h"
#include "platform/device/Device.h"
#include "screens/support/StarVoting.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"

using engine::Utf8::ToUpper;

bool PopUpVote::IsGoodRating() const
{
    return currentRate >= Globals::MINIMUM_ACCEPTED_RATE;
}

void PopUpVote::PressStarButton(int value)
{
    currentRate = value;
    // A value of 3 fills the stars at index 0, 1 and 2 and empties the last two, so a lower second
    // choice shows correctly as well.
    for (int i = 0; i < int(arrayStar.size()); ++i)
        i < value ? arrayStar[i]->FillStar() : arrayStar[i]->UnfillStar();
    HandleAnalytics::AnalyticsRateUs(currentRate);

    btDeclineCenter->SetActive(false);
    btSend->SetActive(true);
    if (!IsGoodRating()) {
        btDeclineLeft->SetActive(true);
        btSend->SetText(Tr("CONTINUE"));
        return;
    }
    SaveRatingOnServer();
    messageConfirm->SetActive(true);
    message->SetActive(false);
    // With the stars gone, the rating that has just been saved can no longer be changed.
    containerStars->SetActive(false);
    btSend->SetText(ToUpper(Tr("CONTINUE")));
}

void PopUpVote::PressBtSendContinue()
{
    // Tested first because a poor rating comes through here twice: the first press opens the
    // feedback box and the second sends it.
    if (containerFeedback->IsActiveSelf()) return SendAndClose();
    if (IsGoodRating()) {
        OpenStore();
        return ClosePopUp();
    }
    containerStars->SetActive(false);
    containerFeedback->SetActive(true);
    btSend->SetText(ToUpper(Tr("SEND")));
}

// Without a star pressed, this sends a rating of 0.
void PopUpVote::PressBtDecline()
{
    SendAndClose();
}

void PopUpVote::SendAndClose()
{
    HandleAnalytics::AnalyticsRateUs(currentRate);
    SaveRatingOnServer();
    ClosePopUp();
}

void PopUpVote::SaveRatingOnServer()
{
    const std::string feedback(engine::Trim(ifFeedBack->Text()));
    // A blank box is sent as the word Empty. A good rating sends that too, since its feedback box
    // is not shown.
    BrainCloudServices::instance->Checkreview(JsonStringServices::FormatJsonCheckReview(
        engine::DataFolder::DeviceId(), currentRate, feedback.empty() ? "Empty" : feedback));
}

void PopUpVote::OpenStore()
{
    platform::Device::OpenLink(ConstantsApp::URL_BRISCOLA_AND);
}
