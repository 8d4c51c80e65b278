/*
 * Runs a match against the computer: it alternates the lead, passes the turn and leads through the
 * pop-ups after a win. A turn either unlocks the user's input or locks it and schedules the
 * computer's state. After a win the path goes from the win pop-up to the level-up and the wheel,
 * and a step with nothing to show goes straight to `FinishFlowEndGame`. The pop-ups and the
 * backend answer through static events, so each callback first removes its own listener.
 */
#include "cardgame/match/GameManagerBriscolaLocal.h"

#include "backend/BrainCloudServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/rules/HandleDataDeck.h"
#include "cardgame/table/CCardInput.h"
#include "cardgame/ui/PopUpLevelUp.h"
#include "cardgame/ui/PopUpWin.h"
#include "economy/ads/HandleAds.h"
#include "economy/wheel/Wheel.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"
#include "state/payloads/EconomyPayloads.h"
#include "state/payloads/MatchPayloads.h"
#include "story/UserInfoRefresh.h"

namespace {

constexpr float hintDelay = 15;
constexpr float tournamentDelay = 0.2f;
constexpr float computerLeadDelay = 0.2f;
constexpr float firstPreloadDelay = 0.2f, preloadPeriod = 10;
constexpr float afterWheelDelay = 0.4f;

} // namespace

void GameManagerBriscolaLocal::Initialize()
{
    // Both are static and may still be exchanged from an online match, so they are reset before
    // the base set-up uses them.
    PLAYER = 1;
    FOE = -1;
    GameManagerBriscola::Initialize();
    InvokeRepeating(&GameManagerBriscolaLocal::TryLoadiInterstitial, firstPreloadDelay, preloadPeriod);
}

void GameManagerBriscolaLocal::TryLoadiInterstitial()
{
    // Tested on each tick, so an instance that appears later is picked up by the next one.
    if (HandleAds::instance) HandleAds::instance->LoadInterstitialEndGame();
}

void GameManagerBriscolaLocal::CheckStartHandPlayerSingle()
{
    // `InitGame` adds 1 before the parity is read: a true flag gives 0, then 1, which is odd, so
    // the user leads.
    TotGamePlayed = Globals::START_HAND_PLAYER_SINGLE ? 0 : 1;
}

// The table and the deck have to exist before `InitGame_2`, which checks the deck and lays its
// cards out. The banner setting here replaces the one from `InitGame`.
void GameManagerBriscolaLocal::SetUpGame(std::string_view pathFileLayout)
{
    HandleAds::SHOW_BANNER = !Globals::TORNEO_EXPIRED;
    if (Globals::TORNEO_EXPIRED) uiRoot->StartFlowTorneo(tournamentDelay);
    User::BUSY_FOR_INVITE = false;
    cardGameLayout->CreateTable(pathFileLayout);
    deckOfCards = HandleDataDeck::GenerateDecKBriscola();
    deckOfCardsString = HandleDataDeck::DeckToString(deckOfCards);
    InitGame_2();
}

void GameManagerBriscolaLocal::AlternateLead()
{
    const bool userLeads = TotGamePlayed % 2 != 0;
    GiveLead(userLeads);
    // The opposite is stored as soon as the lead is given, so the next table starts with the other
    // side even if this game is never finished.
    Globals::START_HAND_PLAYER_SINGLE = !userLeads;
    UserLocalData::SaveFlag(UserLocalData::KEY_START_HAND_PLAYER_SINGLE, !userLeads);
}

void GameManagerBriscolaLocal::GiveLead(bool toUser)
{
    CONSECUTIVE_GAME = toUser ? USER_LED : -USER_LED;
    // `switchTurn` expects the side that does not lead, hence the reversed ids. The last argument
    // makes the computer open the trick rather than answer, after waiting for the deal.
    switchTurn(toUser ? FOE : PLAYER, DealTime(), !toUser);
}

void GameManagerBriscolaLocal::switchTurn(int id_player, float delay, bool gameRestart)
{
    PLAYER_HAND = id_player == PLAYER ? FOE : PLAYER;
    // The user's turn begins at once; `delay` and `gameRestart` matter only to the computer.
    if (PLAYER_HAND == PLAYER) return BeginUserTurn();
    DisableTurnIndicatorPlayer();
    BeginComputerTurn(gameRestart ? STATES::AI_TURN : STATES::AI_TURN_ANSWER, delay);
}

// The winner opens the next trick, so the computer gets `AI_TURN` and never `AI_TURN_ANSWER`.
// `PLAYER_HAND` is left as it is.
void GameManagerBriscolaLocal::setTurn(int id_player)
{
    if (id_player == PLAYER)
        BeginUserTurn();
    else
        BeginComputerTurn(STATES::AI_TURN, computerLeadDelay);
}

void GameManagerBriscolaLocal::BeginUserTurn()
{
    CCardInput::lockInput = false;
    SetEnableCardsUserInteractive(true);
    // The indicator is a hint for a slow user: it lights only if no throw cancels it within 15
    // seconds.
    Invoke(&GameManagerBriscola::EnableTurnIndicatorPlayer, hintDelay);
}

void GameManagerBriscolaLocal::BeginComputerTurn(STATES step, float delay)
{
    // Input stays locked until `BeginUserTurn`, so the user cannot throw while the computer's step
    // is pending.
    CCardInput::lockInput = true;
    SetState(step, delay, true);
}

void GameManagerBriscolaLocal::DisbaleTimerAutomaticThrow(bool)
{
    // Must name the same method as the `Invoke` in `BeginUserTurn`, or the hint would still light
    // after the throw.
    CancelInvoke(&GameManagerBriscola::EnableTurnIndicatorPlayer);
}

void GameManagerBriscolaLocal::FlowWinGame()
{
    PopUpWin::OnPressBtContinue.Add(this, &GameManagerBriscolaLocal::CallBackButtonWin);
    uiRoot->CreatePopUpWin({PointsOf(PLAYER)}, "PopUpWin");
}

void GameManagerBriscolaLocal::CallBackButtonWin()
{
    PopUpWin::OnPressBtContinue.Remove(this, &GameManagerBriscolaLocal::CallBackButtonWin);
    // Reads and clears the flag in one step, so a level-up is shown only once.
    if (!std::exchange(Globals::LEVEL_UP, false)) return FinishFlowEndGame();
    PopUpLevelUp::OnPressBtContinue.Add(this, &GameManagerBriscolaLocal::CallbackButtonLevelUp);
    uiRoot->CreatePopUpLevelUp({SCORE_RESPONSE}, "PopUpLevelUp");
}

void GameManagerBriscolaLocal::CallbackButtonLevelUp(bool, const Json& wheelData)
{
    PopUpLevelUp::OnPressBtContinue.Remove(this, &GameManagerBriscolaLocal::CallbackButtonLevelUp);
    // A level-up without wheel data ends the flow here.
    if (!wheelData.is_object()) return FinishFlowEndGame();
    // Registered before the parsing starts, so its result cannot be missed.
    BrainCloudServices::OnSuccesSpinWheel.Add(this, &GameManagerBriscolaLocal::SuccessSpinWheel);
    BrainCloudServices::OnFailSpinWheel.Add(this, &GameManagerBriscolaLocal::FailSpinWheel);
    BrainCloudServices::instance->ParseWheelData(wheelData);
}

void GameManagerBriscolaLocal::SuccessSpinWheel(const std::vector<DataWheelPrize>& list, int indexResult)
{
    StopListeningForWheel();
    // The result is handed over through static fields, which must be filled before the wheel
    // opens.
    Wheel::listPrize = list;
    Wheel::index_Result = indexResult;
    // The player here is as the match found them: without what the backend has paid and taken since (the
    // match's rewards, the wheel's prize, a story heart). The wheel's bars show the player, so fetch them
    // first; without an answer, the wheel still turns.
    UserInfoRefresh::Run(
        GetNode(), [this] { OpenWheel(); }, [this] { OpenWheel(); });
}

void GameManagerBriscolaLocal::OpenWheel()
{
    uiRoot->CreatePopUpWheel({engine::Bind(this, &GameManagerBriscolaLocal::EndWheel)}, "PopUpWheel");
}

// A wheel that fails is skipped, so the end of the game does not hang on it.
void GameManagerBriscolaLocal::FailSpinWheel(int, const std::string&)
{
    StopListeningForWheel();
    FinishFlowEndGame();
}

void GameManagerBriscolaLocal::StopListeningForWheel()
{
    BrainCloudServices::OnSuccesSpinWheel.RemoveAll(this);
    BrainCloudServices::OnFailSpinWheel.RemoveAll(this);
}

void GameManagerBriscolaLocal::EndWheel(bool)
{
    Invoke(&GameManagerBriscolaLocal::FinishFlowEndGame, afterWheelDelay);
}
