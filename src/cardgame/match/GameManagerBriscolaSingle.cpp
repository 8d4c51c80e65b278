/*
 * Runs one game after another against the computer. InitGame lays the table, SaveGame records a
 * result and picks the strength for the next game, and FlowEndGame leads to FinishFlowEndGame,
 * which starts over. A lost game gets there directly, a won one by way of FlowWinGame.
 */
#include "cardgame/match/GameManagerBriscolaSingle.h"

#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/ui/TableBottomUI.h"
#include "economy/ads/HandleAds.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/Configs.h"

#include <spdlog/spdlog.h>

namespace {

int LevelForLastResults()
{
    return Globals::DifficultyToAILevels(
        Globals::RecoveryDiffucltIA_Local(Globals::LOCAL_LAST_3_MATCH_RESULT));
}

int ExperienceOfAWin()
{
    // Without a loaded configuration a win still counts 1, so that the score can be sent.
    if (Configs::Instance.expConfig) return Configs::Instance.expConfig->EXP_SINGLE_GAME_WON;
    spdlog::warn("ERROR EXP CONFIG");
    return 1;
}

} // namespace

void GameManagerBriscolaSingle::RecoveryDifficultIA()
{
    const bool forced = AIPlayerBriscola::IsForcedHigh(AIPlayerBriscola::forceHighSingle);
    AI_LEVEL = Globals::SELECTED_DIFFICULTY =
        forced ? Globals::DifficultyToAILevels(AIPlayerBriscola::CASE_3) : LevelForLastResults();
}

void GameManagerBriscolaSingle::InitGame()
{
    GameManagerBriscola::InitGame();
    // When the flag is already set, only the base part runs, and the layout and deck set-up below
    // are skipped.
    if (gameInitialized) return;
    uiRoot->tableBottomUI->SetRightTextSingle();
    SetUpGame(
        CSetLayoutBriscola::LayoutForScreen("singleBriscola", "singleBriscolaNotch", "ipad_SingleBriscola"));
}

void GameManagerBriscolaSingle::SaveGame(int won)
{
    GameManagerBriscola::SaveGame(won);
    // The result has to be stored before LevelForLastResults reads the list, or the strength would
    // lag one game behind.
    Globals::UpdateLast_3_Match_Result(std::to_string(won));
    const bool forced = AIPlayerBriscola::IsForcedHigh(AIPlayerBriscola::forceHighSingle);
    AI_LEVEL = Globals::SELECTED_DIFFICULTY = forced ? AIPlayerBriscola::LEVEL_HIGH : LevelForLastResults();

    // The fifth argument carries the user's points only for a win: 70 to 50 sends 70, and 50 to 70
    // sends 0.
    SendScore(JsonStringServices::FormatJsonScore(won, "Single", PointsOf(PLAYER), PointsOf(FOE),
                                                  won ? PointsOf(PLAYER) : 0, User::USER_LEVEL,
                                                  ExperienceOfAWin(), "", "", "", false, 0, true));
}

void GameManagerBriscolaSingle::FlowEndGame(bool isFinished, bool hasPlayerWin)
{
    GameManagerBriscola::FlowEndGame(isFinished, hasPlayerWin);
    if (hasPlayerWin)
        FlowWinGame();
    else
        FinishFlowEndGame();
}

void GameManagerBriscolaSingle::FinishFlowEndGame()
{
    if (HandleAds::instance) HandleAds::instance->CheckShowInterstitialEndGame();
    RestartGame();
    InitGame();
}
