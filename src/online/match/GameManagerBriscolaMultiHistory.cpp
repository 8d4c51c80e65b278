// Taking the backend's histories in, and rewinding and replaying the table when they differ from its own.
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/HandleUndoBriscola.h"
#include "cardgame/table/CCardInput.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "shell/LangTranslate.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using Service = BrainCloudServicesMulti;

namespace {

constexpr float updateDelay = 0.3f;
constexpr float recordedCardDelay = 0.2f;
constexpr float watchdogDelay = 30;

} // namespace

// Histories are taken in before the replay step, because an update that arrives during a replay
// may extend what is left to play. The exchange consumes the flag, so each time it is raised at
// most one step runs.
void GameManagerBriscolaMulti::Update()
{
    if (!gameInitialized || OFFLINE) return;
    ApplyHeldHistories();
    if (std::exchange(EnableQueueReplay, false) && LockSendRTT) ExecuteReplay();
}

void GameManagerBriscolaMulti::ResetAndCreateNewHistory()
{
    // A replay or a resend in progress refers to the old history and must end before that is
    // replaced.
    if (LockSendRTT) StopReplay();
    StopResending();
    HandleHistoryMatch::Table& table = *this;
    handleHistory.emplace(table);
    refusedHistory.reset();
}

void GameManagerBriscolaMulti::CallbackUpdateHistory(const Json& historyList)
{
    // The list is captured by value, because the lambda runs after this call has returned. It only
    // joins a queue there; Update decides when it is applied.
    if (!OFFLINE) After(updateDelay, [this, historyList] { heldUpdates.push_back(historyList); });
}

void GameManagerBriscolaMulti::CallbackVersionFailed(const Json& historyList)
{
    // A newer refusal overwrites one that is still held, and refusals that come during a recovery
    // are dropped.
    if (handleHistory && !OFFLINE && !IsRecoveringHistory()) refusedHistory = historyList;
}

// The other device may animate faster, so an update waits until this table has dealt or finished its trick.
// A refusal only waits for the table and the local history to agree on the card that is being thrown.
void GameManagerBriscolaMulti::ApplyHeldHistories()
{
    // The exchange empties refusedHistory before the call, and its temporary keeps the list alive
    // until the call returns.
    if (refusedHistory && !IsCardOnItsWay())
        ExecuteUpdateServerHistory(*std::exchange(refusedHistory, {}), true);
    if (state == STATES::END_GAME) heldUpdates.clear();
    // The condition is checked again after every update, since applying one can start a replay or
    // take the table offline. During a replay the updates no longer wait for the table to rest.
    while (!heldUpdates.empty() && !OFFLINE && (IsTableAtRest() || LockSendRTT)) {
        const Json update = std::move(heldUpdates.front());
        heldUpdates.pop_front();
        ExecuteUpdateServerHistory(update, false);
    }
}

// A null list ends the match in either case. An unreadable one ends it only after a refusal, as
// the refused turn then has nothing to be settled with; an unreadable update is logged and
// dropped. Late echoes are skipped unless a replay is running.
void GameManagerBriscolaMulti::ExecuteUpdateServerHistory(const Json& historyList, bool wasRefused)
{
    if (historyList.is_null()) {
        spdlog::warn("HISTORY LIST NULL");
        return CallbackFatalErrorHistory();
    }
    try {
        if (wasRefused)
            handleHistory->CallbackSubmitTurnVersionFailed(historyList);
        else if (LockSendRTT || !handleHistory->IsLateEcho(historyList))
            handleHistory->UpdateServerHistory(historyList);
    } catch (const JsonError& error) {
        spdlog::warn("Unreadable match history: {}", error.what());
        if (wasRefused) CallbackFatalErrorHistory();
    }
}

bool GameManagerBriscolaMulti::IsInMoversHand(const DataMatchTurn& turn) const
{
    // Looks in the hand of the side that made the turn, not in that of the side to move now.
    return std::ranges::any_of(
        SideOf(HandleHistoryMatch::IsUsers(turn) ? PLAYER : FOE).cards,
        [&](const engine::Ref<CCard>& card) { return card->cardName == turn.cardThrowed; });
}

std::string GameManagerBriscolaMulti::LastRecordedCard() const
{
    // Calling back() on an empty history is undefined, so callers check for that first.
    return handleHistory->serverHistory.back().cardThrowed;
}

// Plays the newest turn of the backend's history as the opponent's card. Against a person, a
// missing or invalid card, or a table that is not waiting for the opponent, breaks the match;
// against a bot the computer chooses a card instead.
void GameManagerBriscolaMulti::PlayRecordedCard()
{
    const bool isRecorded = !handleHistory->serverHistory.empty() && CheckValidCardAI(LastRecordedCard());
    // A person's card that this table cannot play would leave the two devices with different games.
    if (!IsBotMatch() && !(isRecorded && TableWaitsFor(FOE))) return CallbackFatalErrorHistory();
    if (!TableWaitsFor(FOE)) return;
    StartFoeMove(IsUserCardOnDesk() ? STATES::AI_TURN_ANSWER : STATES::AI_TURN, recordedCardDelay,
                 !isRecorded);
}

void GameManagerBriscolaMulti::SubmitFoeTurnAgain()
{
    if (!handleHistory->lastTurnFoe) return;
    // An earlier submission still on its way must not hold this one back.
    Service::instance->FreeSendSubmitTurn();
    Service::instance->SendSubmitTurn(JsonStringServices::FormatSendSubmitTurn(*handleHistory->lastTurnFoe),
                                      false, false);
}

// Only prepares the replay: it freezes input, timers and resends, and stores what to undo and
// where to go on. The steps themselves are made by ExecuteReplay, one at a time from Update.
void GameManagerBriscolaMulti::UpdateTableFromHistory(Turns turnsToUndo, int lastCommonIndex)
{
    spdlog::info("Replaying the backend's turns after taking back {}", turnsToUndo.size());
    // Not the overlay that gives up after a while: a long absence takes long to replay.
    uiRoot->OpenPopUpLoading(DataPopUpLoading(Tr("RECOVERY_TURNS")), false);
    // While this is set, SendSubmitTurnRTT and SubmitComputerTurn return early, so replayed cards
    // are not submitted a second time.
    LockSendRTT = true;
    CCardInput::ENABLE_INPUT_GENERAL = false;
    ClosePopUpOffline();
    StopResending();
    CancelInvoke(&Self::CallbackFatalErrorHistory);
    for (const bool isPlayer : {true, false}) DisbaleTimerAutomaticThrow(isPlayer);

    undoList = std::move(turnsToUndo);
    sameIndex = lastCommonIndex;
    // The last common turn may be one that was submitted for the opponent and is still to be played.
    indexPlayServerTurn = undoList.empty() && sameIndex >= 0 ? 0 : 1;
    SetAnimationSpeed(SPEED_ANIMATION_REPLAY);
    EnableQueueReplay = true;
    InvokeRepeating(&Self::EnbaleQueue, TIME_ANIMATION_REPLAY, TIME_ANIMATION_REPLAY);
}

// Takes one step per call, in a fixed order: undo the differing turns, play the backend's turns,
// play the late ones, then complete. The order matters, because each card must be in the mover's
// hand when its turn comes.
void GameManagerBriscolaMulti::ExecuteReplay()
{
    if (state == STATES::END_GAME) {
        handleHistory->VERSION_FAILED_ON = false;
        return StopReplay();
    }
    // A step that finds the table still moving is simply skipped; the repeating EnbaleQueue brings
    // the next chance.
    if (state != STATES::GAME || !IsTableAtRest()) return;

    if (!undoList.empty()) {
        // The list serves as a countdown here, as Undo is given no turn.
        undoList.pop_back();
        return handleUndo->Undo();
    }
    // With sameIndex 4, play starts at turn 5 if something was undone, and at turn 4 if nothing
    // was. With no common turn, sameIndex is -1 and play starts at 0.
    if (const int index = sameIndex + indexPlayServerTurn; index < std::ssize(handleHistory->serverHistory)) {
        const DataMatchTurn& turn = handleHistory->serverHistory[index];
        const bool isLastCommon = indexPlayServerTurn++ == 0;
        // A last common turn whose card has left the hand is already on the table, so it is passed
        // over instead of breaking the match.
        if (!isLastCommon || IsInMoversHand(turn)) ReplayTurn(turn);
        return;
    }
    std::deque<DataMatchTurn>& late = handleHistory->listLastTurns;
    if (late.empty()) return CompleteReplay();
    ReplayTurn(late.front());
    late.pop_front();
}

void GameManagerBriscolaMulti::ReplayTurn(const DataMatchTurn& turn)
{
    if (!IsInMoversHand(turn)) return CallbackFatalErrorHistory();
    // The mover comes from the recorded turn, so the replay does not depend on whose turn the
    // table believes it is.
    PLAYER_HAND = HandleHistoryMatch::IsUsers(turn) ? PLAYER : FOE;
    if (PLAYER_HAND == PLAYER)
        CardLaunch(MovementOf(*GetCardFromName(turn.cardThrowed), true, true));
    else
        ExecuteReplayFoe(turn.cardThrowed);
}

// Adopts the new history, unlocks the table and only then shows the turn, since ShowTurn sets the
// input lock and the timer for normal play.
void GameManagerBriscolaMulti::CompleteReplay()
{
    handleHistory->serverHistory = handleHistory->serverHistoryNew;
    handleHistory->SyncHistoryLocalToServer();
    handleHistory->VERSION_FAILED_ON = false;
    StopReplay();
    ShowTurn();
    ResumeComputer();
    // ThrowCard cancels this call. If no card falls within 30 seconds, the match is given up as
    // broken.
    Invoke(&Self::CallbackFatalErrorHistory, watchdogDelay);
}

void GameManagerBriscolaMulti::StopReplay()
{
    // A cleared timersHalted keeps a later successful submission from restarting the turn display
    // on account of a failure before the replay.
    LockSendRTT = timersHalted = false;
    CCardInput::ENABLE_INPUT_GENERAL = true;
    UpdateParameterAnimations();
    uiRoot->ClosePopUpLoading();
    CancelInvoke(&Self::EnbaleQueue);
}

void GameManagerBriscolaMulti::CallbackFatalErrorHistory()
{
    spdlog::warn("The match is broken at card {}: {} turns here, {} at the backend", throwedCards,
                 handleHistory->localHistory.size(), handleHistory->serverHistory.size());
    // Comes first so that the loading pop-up is closed and input is back before the notice
    // appears, whose only button leaves the table.
    if (LockSendRTT) StopReplay();
    GoOffline();
    ShowNotice({Tr("OPS"), Tr("MESSAGE_ERROR_HISTORY"), Tr("QUIT"),
                engine::Bind(this, &Self::ActionPopUpFatalErrorHistory)},
               ID_POP_UP_FATAL_ERROR);
}

void GameManagerBriscolaMulti::ActionPopUpFatalErrorHistory()
{
    uiRoot->ClosePopUp(ID_POP_UP_FATAL_ERROR);
    ExitFromTable();
}
