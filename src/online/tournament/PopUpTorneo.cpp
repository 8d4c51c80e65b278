/*
 * Carries an enrolment through two requests: the subscription, and on success a fresh read of the
 * player's data. The wait overlay covers both and closes with the last answer or a failed
 * subscription. The service events are static, so each stage removes its listeners once it is
 * answered.
 */
#include "online/tournament/PopUpTorneo.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "shell/UI_Manager.h"
#include "state/Globals.h"
#include "state/User.h"

using Services = BrainCloudServices;

void PopUpTorneo::Subscribe(bool refuse, const std::string& region)
{
    OpenWaitOverlay();
    Services::OnSuccessSubscribeTorneo.Add(this, &PopUpTorneo::OnSuccessSubscribe);
    Services::OnFailSubscribeTorneo.Add(this, &PopUpTorneo::OnFailSubscribe);
    Services::instance->SubscribeTournament(
        JsonStringServices::FormatJsonSubscribeTournament(User::USER_LEVEL, region, refuse, false));
}

void PopUpTorneo::OfferNextTournament()
{
    uiManager->CreatePopUpSubscribeTorneo();
    ClosePopUp();
}

void PopUpTorneo::OnSuccessSubscribe(const NextTorneoConfigs&)
{
    Globals::TORNEO_EXPIRED = false;
    StopListeningToSubscribe();
    Services::OnSuccessUserInfo.Add(this, &PopUpTorneo::SuccessUserInfo);
    Services::OnFailUserInfo.Add(this, &PopUpTorneo::FailUserInfo);
    Services::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void PopUpTorneo::OnFailSubscribe(int, const std::string& error)
{
    CloseWaitOverlay();
    StopListeningToSubscribe();
    // Virtual, so that a derived pop-up can stay open; PopUpSubscribeTorneo does so when funds are
    // short.
    HandleError(error);
}

void PopUpTorneo::HandleError(const std::string& error)
{
    Globals::TORNEO_EXPIRED = false;
    // These two errors close the pop-up without a message.
    if (error != Services::ALREADY_SUBSCRIBE_TORNEO_ERROR && error != Services::UNSUPPERTED_TORNEO)
        ShowAttention("ERROR_SUBSCRIBE", "popUpErrorSubscribe");
    ClosePopUp();
}

void PopUpTorneo::StopListeningToSubscribe()
{
    Services::OnSuccessSubscribeTorneo.RemoveAll(this);
    Services::OnFailSubscribeTorneo.RemoveAll(this);
}

void PopUpTorneo::Finish()
{
    // Reached whether or not the player's data arrived, since the enrolment itself has already
    // succeeded.
    CloseWaitOverlay();
    Services::OnSuccessUserInfo.RemoveAll(this);
    Services::OnFailUserInfo.RemoveAll(this);
    ClosePopUp();
}
