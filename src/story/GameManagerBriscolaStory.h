#pragma once

#include "cardgame/match/GameManagerBriscolaLocal.h"
#include "engine/core/Json.h"
#include "state/model/TypedRecords.h"

// A series against one opponent of a city, until either side has won three games, and the way back to the
// map. The backend keeps the progress and the stars; this only reports the result.
class GameManagerBriscolaStory : public GameManagerBriscolaLocal {
public:
    // The map sets these three before the table loads.
    static inline int indexCity = 0;
    static inline int indexStarsArray = 0;   // the opponent, counted over the whole world
    static inline bool alreadyGamed = false; // the opponent has been beaten before
    static inline Tessavo::Parser::General::City currentCity;
    static inline bool unlockStar = false; // the series that has just ended earns the star

    WinPrize GetWinPrize() const override;

private:
    void OnCreate() override;
    void InitGame() override;
    void InitTurn() override;
    void UpdateBackgroundTable() override;
    void RecoveryDifficultIA() override;
    void SaveGame(int won) override;
    void OnSuccessSaveScore(const Json& reply) override;
    void FlowEndGame(bool isFinished, bool hasPlayerWin) override;
    void FinishFlowEndGame() override { ExitFromTableStory(); }

    static void CheckStarsCompleted(const JsonView& reply);
    void ExitFromTableStory();
    void LoadSceneStoryMode();
    void ErrorStoryMode();

    bool hasBeatenBoss = false;
};
