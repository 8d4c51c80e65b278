#pragma once

#include "cardgame/match/GameManagerBriscola.h"

struct DataWheelPrize;

// What the single-player and the story match share: the computer plays the other side, the lead alternates,
// and a won match leads through the win pop-up, the level-up pop-up and the prize wheel.
class GameManagerBriscolaLocal : public GameManagerBriscola {
protected:
    void Initialize() override;
    void CheckStartHandPlayerSingle() override;
    void setTurn(int id_player) override;
    void switchTurn(int id_player, float delay, bool gameRestart) override;

    // For `InitGame`: an ended tournament's pop-ups, the table from `pathFileLayout`, a plain deck,
    // `InitGame_2`.
    void SetUpGame(std::string_view pathFileLayout);
    // For `InitTurn`: who leads by the parity of `TotGamePlayed`, remembered for the next run.
    void AlternateLead();
    void GiveLead(bool toUser);

    void FlowWinGame();
    // After the end panel of a match that was not won, and after the last pop-up of one that was.
    virtual void FinishFlowEndGame() = 0;

private:
    // The hint that it is the user's turn ends with any throw.
    void DisbaleTimerAutomaticThrow(bool isPlayer) override;
    void BeginUserTurn();
    void BeginComputerTurn(STATES step, float delay);
    void CallBackButtonWin();
    void CallbackButtonLevelUp(bool showWheel, const Json& wheelData);
    void SuccessSpinWheel(const std::vector<DataWheelPrize>& list, int indexResult);
    void OpenWheel();
    void FailSpinWheel(int status, const std::string& error);
    void StopListeningForWheel();
    void EndWheel(bool);
    void TryLoadiInterstitial();
};
