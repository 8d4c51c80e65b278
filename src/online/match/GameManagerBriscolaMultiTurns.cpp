// Whose turn it is, what happens when it takes too long, and the way of a card to the backend.
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/table/CCardInput.h"
#include "cardgame/ui/BarTimerMulti.h"
#include "cardgame/ui/TableBottomUI.h"
#include "cardgame/ui/TableTopUI.h"
#include "engine/core/Random.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "platform/backend/RealTimeChannel.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

using engine::Random;
using Service = BrainCloudServicesMulti;

namespace {

constexpr float offlineLeadDelay = 0.2f;
constexpr float resumeDelay = 0.5f;
// SelectWaitBot draws whole units of half a second, so a draw of 5 means 2.5 seconds.
constexpr float botWaitUnit = 0.5f;
constexpr float resendPeriod = 6;
constexpr int heartbeatWhileResending = 2;

} // namespace

// The first player leads the table's first game, and then the lead alternates.
void GameManagerBriscolaMulti::InitTurn()
{
    // Does nothing before the first game or when no new game has begun.
    if (CONSECUTIVE_GAME == 0 || !NUOVA_PARTITA) return;
    const bool isOddGame = TotGamePlayed % 2 != 0;
    // Where PLAYER is 1 the user leads the odd games; where it is not, the even ones. With
    // TotGamePlayed at 3 and PLAYER 1, both sides of the comparison are true and the user leads.
    const bool userLeads = isOddGame == (PLAYER == 1);
    lastFirstPlayerNewChallenge = userLeads ? User::PROFILE_ID : OpponentId();
    CONSECUTIVE_GAME = isOddGame ? USER_LED : -USER_LED;
    // switchTurn takes the side that has just moved, so FOE is passed to give the user the lead.
    switchTurn(userLeads ? FOE : PLAYER, DealTime(), !userLeads);
    // Has to follow switchTurn, which sets it to true. While it is false, ResumeComputer cannot
    // start a second move during the deal.
    awaitsCard = false;
    Invoke(&Self::EndDeal, DealTime());
}

// ThrowCard cancels this call when a card falls before the deal time is over.
void GameManagerBriscolaMulti::EndDeal()
{
    awaitsCard = true;
    if (OFFLINE) ResumeComputer();
}

// Passes the turn from id_player to the other side. If that is the computer, it leads after a
// restart and answers otherwise.
void GameManagerBriscolaMulti::switchTurn(int id_player, float delay, bool gameRestart)
{
    PLAYER_HAND = id_player == PLAYER ? FOE : PLAYER;
    awaitsCard = true;
    ShowTurn();
    if (PLAYER_HAND == PLAYER || !ComputerHasTheSeat()) return SetState(STATES::GAME);
    // Online the computer takes a person's thinking time on top of the delay, or a fixed time for
    // the first card of a game. Offline it moves after the plain delay.
    if (!OFFLINE) delay = gameRestart ? TIME_BOT_FIST_LAUNCH : SelectWaitBot() + delay;
    StartFoeMove(gameRestart ? STATES::AI_TURN : STATES::AI_TURN_ANSWER, delay, true);
}

// Here id_player is the side to move, unlike in switchTurn. PLAYER_HAND is not changed, so it must
// already name that side, because ShowTurn goes by it.
void GameManagerBriscolaMulti::setTurn(int id_player)
{
    awaitsCard = true;
    ShowTurn();
    if (id_player == FOE && ComputerHasTheSeat())
        StartFoeMove(STATES::AI_TURN, OFFLINE ? offlineLeadDelay : SelectWaitBot(), true);
}

// Also starts that side's timer.
void GameManagerBriscolaMulti::ShowTurn()
{
    const bool isUsers = PLAYER_HAND == PLAYER;
    CCardInput::lockInput = !isUsers;
    if (isUsers) SetEnableCardsUserInteractive(true);
    OnTurnIndicatorPlayer.Raise(isUsers);
    OnTurnIndicatorFoe.Raise(!isUsers);
}

// Covers the whole way of a card: foeMovePending from the start of the opponent's move until
// ThrowCard, and submitPending from ThrowCard until SendSubmitTurnRTT. A refused history applied
// in between would be compared with a history that lacks the card.
bool GameManagerBriscolaMulti::IsCardOnItsWay() const
{
    return state == STATES::THROWS_CARD || foeMovePending || submitPending;
}

void GameManagerBriscolaMulti::StartFoeMove(STATES step, float delay, bool computerChooses)
{
    foeMovePending = true;
    SetState(step, delay, computerChooses);
}

// Steps are never cancelled, so a second one would throw a second card. A deal or a trick that is still under
// way starts the computer itself when it ends.
void GameManagerBriscolaMulti::ResumeComputer()
{
    if (!awaitsCard || foeMovePending || PLAYER_HAND != FOE || !ComputerHasTheSeat()) return;
    StartFoeMove(IsUserCardOnDesk() ? STATES::AI_TURN_ANSWER : STATES::AI_TURN, resumeDelay, true);
}

float GameManagerBriscolaMulti::SelectWaitBot()
{
    // An empty list of long waits falls through to the ordinary wait.
    if (Random::Below(0, 100) < PROB_WAIT_LONG_TIME && !ARRAY_LONG_WAIT.empty())
        return float(ARRAY_LONG_WAIT[Random::Below(0, int(ARRAY_LONG_WAIT.size()))]);
    // The upper bound is excluded: bounds of 2 and 6 would give waits of 1 to 2.5 seconds.
    return float(Random::Below(TIME_MIN_FOR_BOT, TIME_MAX_FOR_BOT)) * botWaitUnit;
}

// Any card that falls settles what was waiting for one: the watchdog, the end of the deal and the
// pending move. These are cleared before the base class goes on with the throw.
void GameManagerBriscolaMulti::ThrowCard(const Movement& mov)
{
    CancelInvoke(&Self::CallbackFatalErrorHistory);
    CancelInvoke(&Self::EndDeal);
    awaitsCard = foeMovePending = false;
    if (mov->owner == PLAYER) {
        submitPending = true;
    } else if (IsInvoking(&Self::SendLastTurnFoe)) {
        // The card that was to be resent has come.
        StopResending();
        ClosePopUpOffline();
    }
    GameManagerBriscola::ThrowCard(mov);
}

void GameManagerBriscolaMulti::DisbaleTimerAutomaticThrow(bool isPlayer)
{
    // Both timers stop whichever side is given; the argument only selects the bar to hide.
    BarTimerMulti &own = *uiRoot->tableBottomUI->barTimerMulti, &other = *uiRoot->tableTopUI->barTimerMulti;
    own.StopTimer();
    other.StopTimer();
    (isPlayer ? own : other).SetActive(false);
}

void GameManagerBriscolaMulti::AutomaticThrowPlayer()
{
    DisbaleTimerAutomaticThrow(true);
    AutoSelectCardPlayer();
}

void GameManagerBriscolaMulti::AutoSelectCardPlayer()
{
    const CSetLayoutBriscola::CardList& hand = cardGameLayout->user.cards;
    // The hand is checked because there is no index to draw from an empty one, and the table
    // because the timer may run out after the turn has passed.
    if (hand.empty() || !TableWaitsFor(PLAYER)) return;
    CardLaunch(MovementOf(*hand[Random::Below(0, int(hand.size()))], true, true));
}

void GameManagerBriscolaMulti::AutomaticThrowFoe()
{
    DisbaleTimerAutomaticThrow(false);
    // The opponent's timer ran out, so this device chooses a card and submits it in the opponent's
    // name as an AI turn.
    SendSubmitTurnRTT_Inverted_IA();
}

std::string GameManagerBriscolaMulti::GetIdWinner(const std::string& myCard, const std::string& foeCard,
                                                  bool opponentFirst) const
{
    // AnswerWins takes the leading card first. If the opponent led, the user wins when the answer
    // wins; if the user led, the user wins when it does not.
    const bool userWins =
        opponentFirst ? Rules::AnswerWins(foeCard, myCard, seed) : !Rules::AnswerWins(myCard, foeCard, seed);
    return userWins ? User::PROFILE_ID : OpponentId();
}

void GameManagerBriscolaMulti::SendSubmitTurnRTT(const Movement& mov)
{
    if (mov->owner != PLAYER) return;
    // Cleared before the early return below, or a refused history would wait for ever on a card
    // that is not sent.
    submitPending = false;
    if (OFFLINE || LockSendRTT || IsBotMatch()) return;

    const std::string& card = mov->cardThrowed->cardName;
    std::vector<std::string> answered;
    if (mov->cardOpponent) answered.push_back(mov->cardOpponent->cardName);
    // A leading card has no winner yet and carries an empty string; an answer names the winner of
    // the trick.
    Submit({match->ownerId, match->matchId, throwedCards + 1, User::PROFILE_ID, DataMatch::PLAYER, card,
            answered, answered.empty() ? "" : GetIdWinner(card, answered.front(), true)});
}

void GameManagerBriscolaMulti::SendSubmitTurnRTT_Inverted()
{
    SubmitComputerTurn(DataMatch::BOT);
}

void GameManagerBriscolaMulti::SendSubmitTurnRTT_Inverted_IA()
{
    SubmitComputerTurn(DataMatch::AI);
}

// The card stays in the opponent's hand until the backend has accepted it and sent it back.
void GameManagerBriscolaMulti::SubmitComputerTurn(std::string_view type)
{
    if (OFFLINE || LockSendRTT || !gameInitialized || !TableWaitsFor(FOE)) return;
    const std::string card = ChooseComputerCard(IsUserCardOnDesk());
    std::vector<std::string> answered;
    if (IsUserCardOnDesk()) answered.push_back(cardGameLayout->user.CardOnDesk()->cardName);
    // Bot turns leave the winner empty even when they answer a card.
    const bool namesWinner = type == DataMatch::AI && !answered.empty();
    // The card has not been thrown yet, so its number is one above what SendSubmitTurnRTT would
    // give: with throwedCards at 6, 8 instead of 7.
    Submit({match->ownerId, match->matchId, throwedCards + 2, OpponentId(), std::string(type), card, answered,
            namesWinner ? GetIdWinner(answered.front(), card, false) : ""});
}

// Keeps the turn as the side's last one, which Resend needs, and records it locally before
// sending.
void GameManagerBriscolaMulti::Submit(const DataMatchTurn& turn)
{
    const bool isPlayer = HandleHistoryMatch::IsUsers(turn);
    (isPlayer ? handleHistory->lastTurnPlayer : handleHistory->lastTurnFoe) = turn;
    handleHistory->AddTurnLocalHistory(turn);
    Service::instance->SendSubmitTurn(JsonStringServices::FormatSendSubmitTurn(turn), false, isPlayer);
}

void GameManagerBriscolaMulti::CallbackSuccessSendSubmitCard(bool isPlayer)
{
    ClosePopUpOffline();
    if (OFFLINE || !handleHistory) return;
    if (!isPlayer) {
        // Should the echo be lost, the refusal of a second submission brings the history.
        if (TableWaitsFor(FOE) && !LockSendRTT) StartResending(false);
        return;
    }
    // Without its timer, the table would wait for ever for an opponent who has gone meanwhile.
    if (std::exchange(timersHalted, false) && IsTableAtRest()) ShowTurn();
    if (IsBotMatch() && throwedCards % 2 != 0) Invoke(&Self::SendSubmitTurnRTT_Inverted, SelectWaitBot());
}

void GameManagerBriscolaMulti::CallbackFailSendSubmitCard(bool isPlayer)
{
    if (OFFLINE || LockSendRTT || !handleHistory) return;
    // Remembers that the player's own card failed, so that the next success shows the turn again
    // and restarts its timer.
    timersHalted = isPlayer;
    DisbaleTimerAutomaticThrow(false);
    CreatePopUpOffline();
    StartResending(isPlayer);
    Service::SetTimerHeartRTT(heartbeatWhileResending);
}

void GameManagerBriscolaMulti::StartResending(bool isPlayer)
{
    const auto resend = isPlayer ? &Self::SendLastTurnPlayer : &Self::SendLastTurnFoe;
    // Cancelling first keeps one repetition per side, however many failures are reported.
    CancelInvoke(resend);
    InvokeRepeating(resend, resendPeriod, resendPeriod);
}

void GameManagerBriscolaMulti::StopResending()
{
    CancelInvoke(&Self::SendLastTurnPlayer);
    CancelInvoke(&Self::SendLastTurnFoe);
    // A running bot match keeps the heartbeat that StartProbing set; all other cases return to the
    // default.
    if (OFFLINE || !IsBotMatch())
        Service::SetTimerHeartRTT(platform::RealTimeChannel::DefaultHeartbeatSeconds);
}

// With the channel down it returns before StopResending, so the repetition stays and tries again
// six seconds later. With the channel up the repetition ends before the send, and a failed send
// starts it anew.
void GameManagerBriscolaMulti::Resend(bool isPlayer)
{
    if (!Service::IsRTT_Ready()) {
        DisbaleTimerAutomaticThrow(isPlayer);
        CreatePopUpOffline();
        return spdlog::info("The turn was not sent: the real-time channel is down");
    }
    StopResending();
    if (const auto& turn = isPlayer ? handleHistory->lastTurnPlayer : handleHistory->lastTurnFoe)
        Service::instance->SendSubmitTurn(JsonStringServices::FormatSendSubmitTurn(*turn), false, isPlayer);
}
