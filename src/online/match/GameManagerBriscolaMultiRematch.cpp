// From the last card to the next game, or to the main scene.
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/ui/PopUpLevelUp.h"
#include "cardgame/ui/PopUpWin.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "shell/LangTranslate.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/MatchPayloads.h"
#include "state/payloads/OnlinePayloads.h"

#include <spdlog/spdlog.h>

using engine::Bind;
using Service = BrainCloudServicesMulti;

namespace {

constexpr float requestDelay = 0.3f;
constexpr float localAcceptDelay = 4;

} // namespace

void GameManagerBriscolaMulti::SaveGame(int won)
{
    GameManagerBriscola::SaveGame(won);
    Globals::UpdateLast_3_Match_Result(std::to_string(won));
    // Sets the level for the next game in both places. A forced high level takes precedence;
    // otherwise the level follows from the recent results.
    AI_LEVEL = Globals::SELECTED_DIFFICULTY =
        AIPlayerBriscola::IsForcedHigh(AIPlayerBriscola::forceHighMultiBot)
            ? AIPlayerBriscola::LEVEL_HIGH
            : Globals::DifficultyToAILevels(
                  Globals::RecoveryDiffucltIA_Local(Globals::LOCAL_LAST_3_MATCH_RESULT));
    // BotWantsRematch compares this count with CONSECUTIVE_GAMES_BOT, so a bot stops agreeing
    // after a run of games.
    if (IsBotMatch()) ++counterConsecutiveBot;

    SendScore(JsonStringServices::FormatJsonScore(
        won, "Multiplayer", PointsOf(PLAYER), PointsOf(FOE), won ? PointsOf(PLAYER) : 0, User::USER_LEVEL,
        GetWinPrize().experience, OpponentId(), match->matchId, "", false, 0, true));
}

void GameManagerBriscolaMulti::FlowEndGame(bool isFinished, bool hasPlayerWin)
{
    GameManagerBriscola::FlowEndGame(isFinished, hasPlayerWin);
    // Only a finished and won game gets the win pop-up from here.
    if (isFinished && hasPlayerWin) FlowWinGame();
}

void GameManagerBriscolaMulti::FlowWinGame()
{
    PopUpWin::OnPressBtContinue.Add(this, &Self::CallBackButtonWin);
    PopUpWin::OnPressBtExit.Add(this, &Self::FlowBtExitMulti);
    PopUpWin::OnPressBtChallenge.Add(this, &Self::FlowBtChallengeMultiPopWin);
    uiRoot->CreatePopUpWin({PointsOf(PLAYER)}, "PopUpWin");
}

// The exchange uses LEVEL_UP up, so the level-up pop-up opens at most once for it. That pop-up
// offers the same challenge and exit handlers as the win pop-up.
void GameManagerBriscolaMulti::CallBackButtonWin()
{
    LeaveWinPopUps();
    if (!std::exchange(Globals::LEVEL_UP, false)) return;
    PopUpLevelUp::OnPressBtChallenge.Add(this, &Self::FlowBtChallengeMultiPopWin);
    PopUpLevelUp::OnPressBtExit.Add(this, &Self::FlowBtExitMulti);
    uiRoot->CreatePopUpLevelUp({SCORE_RESPONSE}, "PopUpLevelUp");
}

// The events belong to the pop-up classes, not to one pop-up. A handler left behind would be
// called again by the next pop-up, so both classes are cleared, whichever was open.
void GameManagerBriscolaMulti::LeaveWinPopUps()
{
    PopUpWin::OnPressBtContinue.RemoveAll(this);
    PopUpWin::OnPressBtExit.RemoveAll(this);
    PopUpWin::OnPressBtChallenge.RemoveAll(this);
    PopUpLevelUp::OnPressBtChallenge.RemoveAll(this);
    PopUpLevelUp::OnPressBtExit.RemoveAll(this);
}

// Leaving can still turn into a rematch: a request already received, or a bot whose roll succeeds,
// brings up the challenge pop-up instead of the exit. Offline the table is left at once.
void GameManagerBriscolaMulti::FlowBtExitMulti()
{
    LeaveWinPopUps();
    if (!OFFLINE &&
        (HasReceivedMsgChallengeAgain || (IsBotMatch() && BotWantsRematch(PROB_CHALLENGE_AGAIN_FOE))))
        return CreatePopChallenge();
    UI_Manager::ENABLE_BACK_DEVICE = true;
    ExitFromTable();
}

void GameManagerBriscolaMulti::FlowBtChallengeMultiPopWin()
{
    LeaveWinPopUps();
    FlowBtChallengeMultiOnEndPage();
}

// If the opponent has already asked, this press counts as the acceptance. Otherwise the request
// runs until an answer comes or patience runs out, when CreatePopUpDeclineChallenge ends the wait.
void GameManagerBriscolaMulti::FlowBtChallengeMultiOnEndPage()
{
    if (HasReceivedMsgChallengeAgain) return AcceptRematch();

    Invoke(&Self::CreatePopUpDeclineChallenge, patience);
    uiRoot->CreatePopUpWaitingChallenge(ID_POP_WAITING_CHALLENGE);
    const bool asksBot = IsBotMatch() && !OFFLINE;
    // A bot that has had enough lets the request run out, as a person might.
    if (asksBot && !BotWantsRematch(PROB_CHALLENGE_AGAIN_PLAYER)) return;

    Service::OnReceiveMsgDeclineChallengeInvite.Add(this, &Self::OnReceiveMsgDeclineChallenge);
    // A bot that took over a person's seat answers locally after four seconds, with no message
    // sent, since the person behind OpponentId has left. Other requests go through the backend.
    if (asksBot && fromUserToBot)
        Invoke(&Self::AutoAcceptMatchAgainLocal, localAcceptDelay);
    else
        Invoke(&Self::SendMessageChallengeAgain, requestDelay);
}

bool GameManagerBriscolaMulti::IsInRematchWindow() const
{
    // The limit is inclusive: an elapsed time equal to TIME_MAX_FOR_CHALLENGE_AGAIN still counts.
    return engine::Time::WallSeconds() - TIME_END_MATCH <= TIME_MAX_FOR_CHALLENGE_AGAIN;
}

bool GameManagerBriscolaMulti::BotWantsRematch(int percent) const
{
    // The upper bound is excluded, so the roll is 0 to 99. At 30 percent the rolls 0 to 29 agree,
    // 0 never agrees, and 100 leaves only the other two conditions to decide.
    return IsInRematchWindow() && engine::Random::Below(0, 100) < percent &&
           counterConsecutiveBot <= CONSECUTIVE_GAMES_BOT;
}

std::string GameManagerBriscolaMulti::NextFirstPlayer() const
{
    // The lead alternates between matches: if the user led the last game, the opponent is named,
    // and otherwise the user.
    return lastFirstPlayerNewChallenge == User::PROFILE_ID ? OpponentId() : User::PROFILE_ID;
}

void GameManagerBriscolaMulti::SendMessageChallengeAgain()
{
    Service::OnFailSendChallengeAgain.Add(this, &Self::FailSendMessageChallengeAgain);
    Service::instance->ChallengeAgain(JsonStringServices::FormatChallengeAgain(
        User::PLAYER_NAME, OpponentId(), NextFirstPlayer(), match->matchType));
}

// The one who asked may be gone by now, and then the new match never becomes ready.
void GameManagerBriscolaMulti::AcceptRematch()
{
    IsPlayerFinishFlowGame = true;
    // Acts as a timeout for the new match; CallNextMatch cancels it only where it shows a notice
    // instead.
    Invoke(&Self::ExitFromTable, patience);
    Invoke(&Self::CallNextMatch, requestDelay);
}

// The order of the checks matters. Offline play needs no backend, so it comes first; an opponent
// who has left is reported before the channel is tested; and a seat taken over by the bot starts
// locally. Only what remains asks the backend for a match.
void GameManagerBriscolaMulti::CallNextMatch()
{
    if (OFFLINE) return PlayerReady();
    if (foeLeftTable) {
        // Without this the table would close under the notice before the user has answered it.
        CancelInvoke(&Self::ExitFromTable);
        uiRoot->ClosePopUpLoading();
        return ShowNotice(
            {Tr("ATTENTION"), Tr("QUIT_MATCH_MESSAGE_1"), Tr("QUIT"), Bind(this, &Self::ActionNoPopUpQuit)},
            "popQuitMatch_1");
    }
    if (!Service::IsRTT_Ready()) return ExitFromTable();
    if (fromUserToBot) return AutoAcceptMatchAgainLocal();
    Service::instance->StartMatchAgain(
        JsonStringServices::FormatStartMatchAgain(OpponentId(), NextFirstPlayer(), match->matchType));
}

void GameManagerBriscolaMulti::AutoAcceptMatchAgainLocal()
{
    uiRoot->ClosePopUp(ID_POP_WAITING_CHALLENGE);
    // No request goes to the backend on this path, so both flags are set here directly.
    IsMatchReadyForPlay = IsPlayerFinishFlowGame = true;
}

void GameManagerBriscolaMulti::SuccessInitializeNewMatch(const Json& jsonObject)
{
    match->Initialize(jsonObject);
    // A turn of the finished game that is still on its way must not keep the ready turn back.
    Service::instance->FreeSendSubmitTurn();
    SendSubmitTurnRTTValidate();
}

void GameManagerBriscolaMulti::CreatePopChallenge()
{
    // A request can come both from the opponent's message and from the exit button, but one pop-up
    // is enough.
    if (uiRoot->GetMenu(UI_Manager::ID_POP_CHALLENGE_RECEIVED))
        return spdlog::info("HO GIA' ATTIVO UN POP UP DI CHALLENGE");
    uiRoot->CreatePopUpChallenge({Tr("RECEIVE_REQUEST_CHALLENGE", {{"[%nameFoe]", match->opponent->Name}}),
                                  Tr("YES"), Tr("NO"), match->opponent->Avatar,
                                  Bind(this, &Self::ActionYesPopUpChallenge),
                                  Bind(this, &Self::ActionNoPopUpChallenge)},
                                 UI_Manager::ID_POP_CHALLENGE_RECEIVED);
}

void GameManagerBriscolaMulti::ActionYesPopUpChallenge()
{
    // A bot's offer expires with the rematch window, so a late yes is treated as a no.
    if (IsBotMatch() && !OFFLINE && !IsInRematchWindow()) return ActionNoPopUpChallenge();
    uiRoot->ClosePopUp(UI_Manager::ID_POP_CHALLENGE_RECEIVED);
    OpenPopUpWaiting();
    AcceptRematch();
}

// The opponent is told before the table is left, so that the other side need not wait out its
// patience.
void GameManagerBriscolaMulti::ActionNoPopUpChallenge()
{
    uiRoot->ClosePopUp(UI_Manager::ID_POP_CHALLENGE_RECEIVED);
    Service::instance->DeclineChallengeInvite(
        JsonStringServices::FormatDeclineChallengeInvite(User::PLAYER_NAME, OpponentId()));
    ExitFromTable();
}

// Ends all the ways in which an answer could still arrive. If the timer stayed, a refusal would be
// followed by a second notice when patience ran out.
void GameManagerBriscolaMulti::StopWaitingForAnswer()
{
    CancelInvoke(&Self::CreatePopUpDeclineChallenge);
    Service::OnReceiveMsgDeclineChallengeInvite.RemoveAll(this);
    Service::OnFailSendChallengeAgain.RemoveAll(this);
}

void GameManagerBriscolaMulti::CreatePopUpDeclineChallenge()
{
    // Patience has run out, so the backend is told that this side gives up before the user reads
    // that the opponent declined.
    SendQuitMatch(false);
    ShowNoRematch("OPPONENT_DECLINE_CHALLENGE", ID_POP_DECLINE_CHALLENGE);
}

void GameManagerBriscolaMulti::FailSendMessageChallengeAgain(int, const std::string&)
{
    ShowNoRematch("ERROR_SEND_MESSAGE_CHALLENGE_AGAIN", ID_POP_ERROR_MESSAGE_CHALLENGE_AGAIN);
}

// Shared by the timeout and the failed message. The wait is ended before the notice opens, and the
// opponent's name replaces the placeholder in texts that contain it.
void GameManagerBriscolaMulti::ShowNoRematch(std::string_view messageKey, std::string idPopUp)
{
    StopWaitingForAnswer();
    uiRoot->ClosePopUp(ID_POP_WAITING_CHALLENGE);
    ShowNotice({Tr("ATTENTION"), Tr(messageKey, {{"[%nameFoe]", match->opponent->Name}}), Tr("CLOSE"),
                Bind(this, &Self::ActionPopUpErrorMessageChallenegAgain)},
               std::move(idPopUp));
}

// One button handler serves both notices, so it closes both IDs, although only one of them may be
// open.
void GameManagerBriscolaMulti::ActionPopUpErrorMessageChallenegAgain()
{
    uiRoot->ClosePopUp(ID_POP_ERROR_MESSAGE_CHALLENGE_AGAIN);
    uiRoot->ClosePopUp(ID_POP_DECLINE_CHALLENGE);
    ExitFromTable();
}
