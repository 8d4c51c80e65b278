// The end of a game: its result, the end panel and the score request.
#include "backend/BrainCloudServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "cardgame/ui/EndGameMenu.h"
#include "economy/ads/HandleAds.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "shell/menu/ManagerTransitionsMenu.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/Configs.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using namespace engine;
using Velmora::GameMod;

namespace {

constexpr float tournamentPopUpDelay = 0.2f;

// What a win shows before any login has brought the real amounts.
constexpr WinPrize prizeWithoutTunables{.coins = 1000, .gems = 0, .experience = 30};

bool IsStory()
{
    return Globals::CURRENT_GAME_MOD == GameMod::StoryMode;
}

} // namespace

// Changes the tallies as well as reading them, so it must run exactly once per game. Equal points,
// as in 60 to 60, give neither side a win but still count in `numMatch`.
ScoreData GameManagerBriscola::CheckScore()
{
    const auto [own, other] = playersPoint;
    if (own != other) ++playersWon[own > other ? ARRAY_POS_PLAYER : ARRAY_POS_FOE];
    return {own, other, playersWon[ARRAY_POS_PLAYER], playersWon[ARRAY_POS_FOE], ++numMatch};
}

// A story match is a series; any other is one game.
bool GameManagerBriscola::IsMatchDecided() const
{
    // Relies on `CheckScore` having counted the latest game. At 2 to 2 the series goes on, and a
    // drawn game brings it no nearer to its end.
    return !IsStory() || std::ranges::max(playersWon) >= WON_STORY;
}

// Scores the game, opens the end panel and connects its buttons; what follows waits for one of
// them. `CheckScore` has to come before `IsMatchDecided`, which reads the wins it updates.
void GameManagerBriscola::GameOver()
{
    TIME_END_MATCH = Time::WallSeconds();
    HandleAds::SHOW_BANNER = false;
    UI_Manager::ENABLE_BACK_DEVICE = false;
    EndGameMenu& panel = *uiRoot->endGameMenu;
    panel.scoreData = CheckScore();
    uiRoot->handleTransitions->Open(panel);
    cardGameLayout->HideTable();

    const bool won = PointsOf(PLAYER) > PointsOf(FOE);
    // A draw is silent outside the story; within it, a draw plays the losing sound.
    if (IsStory() || PointsOf(PLAYER) != PointsOf(FOE))
        HandleSounds::instance->PlaySoundPreload(won ? HandleSounds::AUDIOEFFECTS::WIN
                                                     : HandleSounds::AUDIOEFFECTS::LOOSE,
                                                 HandleSounds::instance->audioSource);
    const bool decided = IsMatchDecided();
    // A draw is saved as 0, like a defeat. An undecided series saves nothing yet.
    if (decided) SaveGame(won);
    panel.UpdatePointsPage(decided ? PointsPage::TYPE_PAGE::END_GAME : PointsPage::TYPE_PAGE::ROUND,
                           decided && !won);

    panel.btContinue->OnClick.Add(this, &GameManagerBriscola::PressButtonContinue);
    panel.btExitMulti->OnClick.Add(this, &GameManagerBriscola::PressBtExitMulti);
    panel.btChallenge->OnClick.Add(this, &GameManagerBriscola::PressBtChallengeMulti);
    // Makes the next `InitGame` count a new match; left false, the next game belongs to the same
    // series.
    if (decided) NUOVA_PARTITA = true;
    // The flipped sign hands the lead over, for instance from 101 to -101. `PressBtChallengeMulti`
    // flips it back.
    CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
    // Added anew for each game, so every way out of the panel has to remove it. An override of
    // `FlowEndGame` must call the base or remove the listener itself.
    OnCloseEndMenu.Add(this, &GameManagerBriscola::FlowEndGame);
    HookPostGameOver();
}

// The buttons are disabled and their listeners dropped before the panel closes, so a second press
// cannot start another flow. `Clear` drops all listeners, which is why `GameOver` adds them each
// time.
void GameManagerBriscola::CloseEndPanel()
{
    EndGameMenu& panel = *uiRoot->endGameMenu;
    for (const Ref<ui::Button>& button : {panel.btContinue, panel.btExitMulti, panel.btChallenge}) {
        button->interactable = false;
        button->OnClick.Clear();
    }
    panel.CloseMenu();
}

void GameManagerBriscola::PressButtonContinue()
{
    CloseEndPanel();
    // A series still open reports no win even after a won game: at 2 to 1 both arguments are
    // false.
    OnCloseEndMenu.Raise(IsMatchDecided(), IsMatchDecided() && PointsOf(PLAYER) > PointsOf(FOE));
}

void GameManagerBriscola::PressBtExitMulti()
{
    // Removed so that `FlowEndGame` does not run for this exit; the mode's own hook decides what
    // comes next.
    OnCloseEndMenu.Remove(this, &GameManagerBriscola::FlowEndGame);
    CloseEndPanel();
    FlowBtExitMulti();
}

void GameManagerBriscola::PressBtChallengeMulti()
{
    OnCloseEndMenu.Remove(this, &GameManagerBriscola::FlowEndGame);
    CloseEndPanel();
    CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
    // A challenge starts a new match, so the next `InitGame` must count it.
    NUOVA_PARTITA = true;
    FlowBtChallengeMultiOnEndPage();
}

void GameManagerBriscola::FlowEndGame(bool, bool)
{
    OnCloseEndMenu.Remove(this, &GameManagerBriscola::FlowEndGame);
}

void GameManagerBriscola::SaveGame(int won)
{
    spdlog::info("The game is over: {} to {}, {}", PointsOf(PLAYER), PointsOf(FOE), won ? "won" : "not won");
    HandleAnalytics::GameCompleted();
    HandleAnalytics::GameResult(won);
}

void GameManagerBriscola::SendScore(const std::string& request)
{
    // Both listeners are in place before the request goes out, so even an immediate reply is
    // heard.
    BrainCloudServices::OnSuccessScore.Add(this, &GameManagerBriscola::OnSuccessSaveScore);
    BrainCloudServices::OnFailScore.Add(this, &GameManagerBriscola::OnFailSaveScore);
    BrainCloudServices::instance->ScoreEvent(request);
}

// Either reply ends the request, so both listeners go; one left behind would also react to a later
// request.
void GameManagerBriscola::StopListeningForScore()
{
    BrainCloudServices::OnSuccessScore.Remove(this, &GameManagerBriscola::OnSuccessSaveScore);
    BrainCloudServices::OnFailScore.Remove(this, &GameManagerBriscola::OnFailSaveScore);
}

void GameManagerBriscola::OnSuccessSaveScore(const Json& reply)
{
    StopListeningForScore();
    Globals::LEVEL_UP = CheckLevelUp(reply);
    // The stored reply is replaced only by one with a level-up, so `SCORE_RESPONSE` is current
    // only while `LEVEL_UP` is true.
    if (Globals::LEVEL_UP) SCORE_RESPONSE = reply;
    CheckExpiredTournament(reply);
}

// `LEVEL_UP` is left as `InitGame` set it, false, so a failed save leads to no level-up.
void GameManagerBriscola::OnFailSaveScore(int status, const std::string& message)
{
    StopListeningForScore();
    spdlog::warn("STATUS ERROR SAVE: {}", status);
    spdlog::warn("MESSAGE ERROR SAVE: {}", message);
}

bool GameManagerBriscola::CheckLevelUp(const JsonView& reply)
{
    // One entry or more means a level-up; an empty list means none.
    return !reply["data"]["rewards"]["experienceLevels"].Items().empty();
}

void GameManagerBriscola::CheckExpiredTournament(const JsonView& reply)
{
    // A reply whose `data` is not an object has nothing to parse and is passed over.
    if (reply["data"].IsObject()) User::ParseTournamentExpiredField(reply["data"], tournamentPopUpDelay);
}

WinPrize GameManagerBriscola::GetWinPrize() const
{
    const Configs& configs = Configs::Instance;
    const bool online = Globals::CURRENT_GAME_MOD == GameMod::Multiplayer;
    WinPrize prize = prizeWithoutTunables;
    // Each configuration replaces its own amount independently. If only `gemsConfig` is absent,
    // the gems stay at 0 while coins and experience take their configured values.
    if (const auto& coins = configs.coinsConfig)
        prize.coins =
            configs.CoinsAtLevel(online ? coins->COINS_WIN_MULTI : coins->COINS_WIN_SINGLE, User::USER_LEVEL);
    if (const auto& gems = configs.gemsConfig)
        prize.gems = online ? gems->GEMS_WIN_MULTI : gems->GEMS_WIN_SINGLE;
    if (const auto& exp = configs.expConfig)
        prize.experience = online ? exp->EXP_MULTI_GAME_WON : exp->EXP_SINGLE_GAME_WON;
    return prize;
}
