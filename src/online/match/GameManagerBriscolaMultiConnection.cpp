// Going on without the backend, or without the opponent.
#include "backend/CheckConnection.h"
#include "cardgame/UI_ManagerTable.h"
#include "engine/time/Time.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "shell/LangTranslate.h"
#include "state/payloads/OnlinePayloads.h"

using engine::Bind;
using Service = BrainCloudServicesMulti;

namespace {

constexpr float firstProbeDelay = 2;
// Whole seconds, since the same value is both the heartbeat period and the probe's repeat
// interval.
constexpr int probePeriod = 3;
constexpr float closeAgainDelay = 2;
constexpr int longestAbsence = 20; // that a bot sits through, in seconds

} // namespace

// A bot match submits nothing, so only a probe notices that the link is gone.
void GameManagerBriscolaMulti::StartProbing()
{
    Service::SetTimerHeartRTT(probePeriod);
    CheckConnection::OnResponseCheckRTT.Add(this, &Self::OnResponsePing);
    InvokeRepeating(&Self::CallCheckConnectionRTT, firstProbeDelay, probePeriod);
}

void GameManagerBriscolaMulti::CallCheckConnectionRTT()
{
    CheckConnection::CheckRTTConnection();
}

// Acts on the first failure of an outage only: counterErrorPing goes from 0 to 1 and the pop-up
// opens, while later failures just count up. A success after 1 to MAX_ERROR_PING failures clears
// the count and resumes play; above that it returns without clearing, so later successes are
// ignored as well.
void GameManagerBriscolaMulti::OnResponsePing(bool success)
{
    if (!success) {
        // The increment stands first in the condition, so failures are counted even offline or
        // after the end of the game.
        if (counterErrorPing++ > 0 || OFFLINE || state == STATES::END_GAME) return;
        CreatePopUpOffline();
        // One call stops both timers but hides a single bar, hence one call for each side.
        for (const bool isPlayer : {true, false}) DisbaleTimerAutomaticThrow(isPlayer);
        return;
    }
    // After a longer outage the pop-up stays: a person would not have waited either.
    if (counterErrorPing == 0 || counterErrorPing > MAX_ERROR_PING) return;
    counterErrorPing = 0;
    if (OFFLINE) return;
    ClosePopUpOffline();
    ResumeGame();
}

void GameManagerBriscolaMulti::CreatePopUpOffline()
{
    if (uiRoot->GetMenu(ID_POP_OFFLINE_MULTI)) return;
    uiRoot->CreatePopUpOfflineMulti({Bind(this, &Self::PressBtOffline)}, ID_POP_OFFLINE_MULTI);
}

// Calls itself again after closeAgainDelay until GetMenu finds nothing under the ID, which ends
// the chain.
void GameManagerBriscolaMulti::ClosePopUpOffline()
{
    if (!uiRoot->GetMenu(ID_POP_OFFLINE_MULTI)) return;
    uiRoot->ClosePopUp(ID_POP_OFFLINE_MULTI);
    Invoke(&Self::ClosePopUpOffline, closeAgainDelay);
}

void GameManagerBriscolaMulti::PressBtOffline()
{
    GoOffline();
    ResumeComputer();
}

void GameManagerBriscolaMulti::GoOffline()
{
    // Must be set before StopResending, which reads it: with OFFLINE true the heartbeat goes back
    // to the default even in a bot match.
    OFFLINE = true;
    StopResending();
    // The watchdog armed by CompleteReplay would otherwise declare the match broken while it goes
    // on offline.
    CancelInvoke(&Self::CallbackFatalErrorHistory);
    Service::instance->FreeSendSubmitTurn();
    ClosePopUpOffline();
}

void GameManagerBriscolaMulti::ResumeGame()
{
    ResumeComputer();
    // The pop-ups stopped the timers, so the player's turn has to be shown anew; the opponent's
    // side is covered by ResumeComputer.
    if (TableWaitsFor(PLAYER)) EnableTurnIndicatorPlayer();
}

void GameManagerBriscolaMulti::OnReceiveQuitMatch()
{
    // Unsubscribing first means that a repeated quit message is not handled twice.
    Service::OnReceiveQuiMatch.Remove(this, &Self::OnReceiveQuitMatch);
    if (state == STATES::END_GAME) {
        // Nothing is shown yet; CallNextMatch reads the flag when a rematch is accepted.
        foeLeftTable = true;
    } else if (IsBotMatch()) { // NOLINT(bugprone-branch-clone): the stranger's case must come between
        ShowQuitDialog();
    } else if (!match->matchWithFriend) {
        // A stranger's seat goes to the bot unannounced.
        match->matchType = DataMatch::BOT;
        // From here on a rematch is accepted locally by AutoAcceptMatchAgainLocal instead of being
        // asked of the backend.
        fromUserToBot = true;
        StartProbing();
    } else if (handleHistory && !OFFLINE && !IsRecoveringHistory()) {
        ShowQuitDialog();
    }
}

void GameManagerBriscolaMulti::ShowQuitDialog()
{
    ShowNotice({Tr("ATTENTION"), Tr("QUIT_MATCH_MESSAGE"), Tr("Continue"), Tr("QUIT"),
                Bind(this, &Self::ActionYesPopUpQuit), Bind(this, &Self::ActionNoPopUpQuit)},
               ID_POP_QUIT_MATCH);
    DisbaleTimerAutomaticThrow(PLAYER_HAND == PLAYER);
    GoOffline();
}

void GameManagerBriscolaMulti::ActionYesPopUpQuit()
{
    uiRoot->ClosePopUp(ID_POP_QUIT_MATCH);
    ResumeGame();
}

void GameManagerBriscolaMulti::ActionNoPopUpQuit()
{
    uiRoot->ClosePopUp(ID_POP_QUIT_MATCH);
    ExitFromTable();
}

void GameManagerBriscolaMulti::OnApplicationFocus(bool focus)
{
    const std::int64_t now = engine::Time::WallSeconds();
    if (!focus) {
        timeStampOnFocus = now;
        return;
    }
    // The exchange empties the stamp, so one absence is judged once. With focus lost at 100, a
    // return at 120 is still tolerated, while one at 121 counts as the opponent having quit.
    const std::optional<std::int64_t> lostAt = std::exchange(timeStampOnFocus, {});
    if (lostAt && now - *lostAt > longestAbsence && IsBotMatch() && !OFFLINE && state != STATES::END_GAME)
        OnReceiveQuitMatch();
}
