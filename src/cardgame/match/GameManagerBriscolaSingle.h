#pragma once

#include "cardgame/match/GameManagerBriscolaLocal.h"

// Games against the computer, one after another at one table, until the user leaves. The computer's strength
// follows the last three results.
class GameManagerBriscolaSingle : public GameManagerBriscolaLocal {
private:
    void InitGame() override;
    void InitTurn() override { AlternateLead(); }
    void RecoveryDifficultIA() override;
    void SaveGame(int won) override;
    void FlowEndGame(bool isFinished, bool hasPlayerWin) override;
    void FinishFlowEndGame() override;
};
