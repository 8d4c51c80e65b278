#pragma once

#include "shell/menu/PopUp.h"

struct NextTorneoConfigs;

// Base of the pop-ups that can enrol the player in the next tournament. It sends the request, refreshes the
// player and closes; the tournament's end is then no longer pending.
class PopUpTorneo : public PopUp {
protected:
    // An empty `region` keeps the one that the backend knows.
    void Subscribe(bool refuse, const std::string& region = {});
    // Hands over to the pop-up that asks the player.
    void OfferNextTournament();

    virtual void HandleError(const std::string& error);

private:
    void OnSuccessSubscribe(const NextTorneoConfigs& joined);
    void OnFailSubscribe(int status, const std::string& error);
    void StopListeningToSubscribe();
    void SuccessUserInfo(const std::string&) { Finish(); }
    void FailUserInfo(int, const std::string&) { Finish(); }
    void Finish();
};
