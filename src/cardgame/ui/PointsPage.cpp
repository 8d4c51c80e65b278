/*
 * Fills the result panel from one score. The opponent's name serves as the title, and where
 * CurrentOpponent gives null the title falls back to the GameOver text.
 */
#include "cardgame/ui/PointsPage.h"

#include "cardgame/ui/OpponentPortrait.h"
#include "shell/LangTranslate.h"
#include "state/Globals.h"
#include "state/model/Opponent.h"

using Velmora::GameMod;

void PointsPage::SetPointsPage(const ScoreData& scoreData, bool isLost)
{
    const GameMod mode = Globals::CURRENT_GAME_MOD;
    const bool isDraw = scoreData.puntiPlayer == scoreData.puntiFoe;
    // A draw hides the ribbon online even when isLost is set. At 60 to 60 with isLost true, a
    // story or single game shows it with YOU_DREW.
    goLost->SetActive(isLost && !(isDraw && mode == GameMod::Multiplayer));
    labelLost->SetText(Tr(isDraw ? "YOU_DREW" : "YOU_LOST"));
    labelStoryRules->SetActive(mode == GameMod::StoryMode);

    portrait->Show();
    const auto* opponent = OpponentPortrait::CurrentOpponent();
    labeltitle->SetText(opponent ? opponent->Name : Tr("GameOver"));

    labelPointsYou->SetText(std::to_string(scoreData.puntiPlayer));
    labelPointsFoe->SetText(std::to_string(scoreData.puntiFoe));
    labelWinYou->SetText(std::to_string(scoreData.winPlayer));
    labelWinFoe->SetText(std::to_string(scoreData.winFoe));
    // Both comparisons are strict, so equal points highlight neither tile.
    tileYou->surface = scoreData.puntiPlayer > scoreData.puntiFoe ? theme::highlight : theme::well;
    tileFoe->surface = scoreData.puntiFoe > scoreData.puntiPlayer ? theme::highlight : theme::well;
}
