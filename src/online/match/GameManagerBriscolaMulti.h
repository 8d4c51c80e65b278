#pragma once

#include "cardgame/ai/BotTuning.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "online/match/HandleHistoryMatch.h"
#include "online/match/MatchHandshake.h"

struct DataMatch;
struct DataPopUpGeneral;

// The match manager of an online table. Each device submits its own cards and plays the opponent's from the
// backend's history, which `HandleHistoryMatch` keeps it in step with. The computer takes the other seat when
// the opponent is a bot, has left or cannot be reached, and plays one card for an opponent who is too slow.
class GameManagerBriscolaMulti : public GameManagerBriscola,
                                 public MatchHandshake,
                                 public BotTuning,
                                 private HandleHistoryMatch::Table {
public:
    static constexpr float TIME_BOT_FIST_LAUNCH = 3.7f;
    static constexpr float SPEED_ANIMATION_REPLAY = 0.25f;
    static constexpr float TIME_ANIMATION_REPLAY = 1.6f;
    static constexpr int MAX_ERROR_PING = 3;

    static constexpr const char* ID_POP_DECLINE_CHALLENGE = "popDeclineChallenge";
    static constexpr const char* ID_POP_ERROR_MESSAGE_CHALLENGE_AGAIN = "popErrorMessageChallengeAgain";
    static constexpr const char* ID_POP_OFFLINE_MULTI = "popOfflineMulti";
    static constexpr const char* ID_POP_UP_FATAL_ERROR = "popUpFatalError";
    static constexpr const char* ID_POP_QUIT_MATCH = "popQuitMatch";

    // The match goes on against the computer and nothing is submitted; final for this table.
    bool OFFLINE = false;
    std::optional<HandleHistoryMatch> handleHistory; // from the first deal on

    // Whether the running match is an online one that has gone offline.
    static bool IsPlayedOffline();

    // Tells the opponent of the current match that the user leaves, unless the computer has that seat.
    static void SendQuitMatch(bool penality);

    bool CanRematch() const override { return !OFFLINE; }
    bool IsRecoveringHistory() const override { return handleHistory && handleHistory->VERSION_FAILED_ON; }
    void AutomaticThrowPlayer() override;
    void AutomaticThrowFoe() override;
    void OnMovementUndone() override { handleHistory->RemoveLastTurnLocalHistory(); }

private:
    using Self = GameManagerBriscolaMulti;
    using Turns = HandleHistoryMatch::Turns;

    // How long the opponent may take to come to the table, or to answer a request for a rematch.
    static constexpr float patience = 20;

    // The handshake and the set-up (GameManagerBriscolaMulti.cpp).
    void OnStart() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void SelecttConsecutiveGamesBot();
    void Subscribe();
    void SetCallbackRestartGameEvent();
    void TryLoadiInterstitial();
    void SendSubmitTurnRTTValidate();
    void OpenPopUpWaiting();
    void Initialize() override;
    void SetID_Players();
    void RecoveryDifficultIA() override;
    void InitGame() override;
    void GenerateDeck();
    bool IsUserDealtFirst() const override { return PLAYER == 1; }
    void PlayerReady();
    void ExitFromTable();
    bool IsBotMatch() const override;
    const std::string& OpponentId() const;
    // A general dialog whose buttons are the only way on.
    void ShowNotice(DataPopUpGeneral notice, std::string idPopUp);

    // Turns, timers and submissions (GameManagerBriscolaMultiTurns.cpp).
    void InitTurn() override;
    void EndDeal();
    void switchTurn(int id_player, float delay, bool gameRestart) override;
    void setTurn(int id_player) override;
    void ShowTurn();
    bool IsCardOnItsWay() const;
    bool IsTableAtRest() const { return awaitsCard && !IsCardOnItsWay(); }
    bool TableWaitsFor(int side) const { return IsTableAtRest() && PLAYER_HAND == side; }
    bool ComputerHasTheSeat() const { return (OFFLINE || IsBotMatch()) && !LockSendRTT; }
    bool IsUserCardOnDesk() const { return card_desk_counter == 2; }
    void StartFoeMove(STATES step, float delay, bool computerChooses);
    void ResumeComputer();
    static float SelectWaitBot();
    void ThrowCard(const Movement& mov) override;
    void DisbaleTimerAutomaticThrow(bool isPlayer) override;
    void AutoSelectCardPlayer();
    std::string GetIdWinner(const std::string& myCard, const std::string& foeCard, bool opponentFirst) const;
    void SendSubmitTurnRTT(const Movement& mov) override;
    void SendSubmitTurnRTT_Inverted();
    void SendSubmitTurnRTT_Inverted_IA();
    void SubmitComputerTurn(std::string_view type);
    void Submit(const DataMatchTurn& turn);
    void CallbackSuccessSendSubmitCard(bool isPlayer);
    void CallbackFailSendSubmitCard(bool isPlayer);
    void StartResending(bool isPlayer);
    void StopResending();
    void SendLastTurnPlayer() { Resend(true); }
    void SendLastTurnFoe() { Resend(false); }
    void Resend(bool isPlayer);

    // The backend's history and the replay (GameManagerBriscolaMultiHistory.cpp).
    void Update() override;
    void ResetAndCreateNewHistory();
    void CallbackUpdateHistory(const Json& historyList);
    void CallbackVersionFailed(const Json& historyList);
    void ApplyHeldHistories();
    void ExecuteUpdateServerHistory(const Json& historyList, bool wasRefused);
    bool IsInMoversHand(const DataMatchTurn& turn) const override;
    std::string LastRecordedCard() const override;
    void PlayRecordedCard() override;
    void SubmitFoeTurnAgain() override;
    void UpdateTableFromHistory(Turns turnsToUndo, int lastCommonIndex) override;
    void EnbaleQueue() { EnableQueueReplay = true; }
    void ExecuteReplay();
    void ReplayTurn(const DataMatchTurn& turn);
    void CompleteReplay();
    void StopReplay();
    void CallbackFatalErrorHistory();
    void ActionPopUpFatalErrorHistory();

    // A lost connection and an opponent who leaves (GameManagerBriscolaMultiConnection.cpp).
    void OnApplicationFocus(bool focus) override;
    void StartProbing();
    void CallCheckConnectionRTT();
    void OnResponsePing(bool success);
    void CreatePopUpOffline();
    void ClosePopUpOffline();
    void PressBtOffline();
    void GoOffline();
    void ResumeGame();
    void OnReceiveQuitMatch();
    void ShowQuitDialog();
    void ActionYesPopUpQuit();
    void ActionNoPopUpQuit();

    // The score and the rematch (GameManagerBriscolaMultiRematch.cpp).
    void SaveGame(int won) override;
    void FlowEndGame(bool isFinished, bool hasPlayerWin) override;
    void FlowWinGame();
    void CallBackButtonWin();
    void LeaveWinPopUps();
    void FlowBtExitMulti() override;
    void FlowBtChallengeMultiPopWin();
    void FlowBtChallengeMultiOnEndPage() override;
    bool IsInRematchWindow() const;
    bool BotWantsRematch(int percent) const;
    std::string NextFirstPlayer() const;
    void SendMessageChallengeAgain();
    void AcceptRematch();
    void CallNextMatch();
    void AutoAcceptMatchAgainLocal();
    void CallbackReceiveMsgChallengeAgain() { HasReceivedMsgChallengeAgain = true; }
    void CreatePopChallenge();
    void ActionYesPopUpChallenge();
    void ActionNoPopUpChallenge();
    void StopWaitingForAnswer();
    void OnReceiveMsgDeclineChallenge() { CreatePopUpDeclineChallenge(); }
    void CreatePopUpDeclineChallenge();
    void FailSendMessageChallengeAgain(int status, const std::string& error);
    void ShowNoRematch(std::string_view messageKey, std::string idPopUp);
    void ActionPopUpErrorMessageChallenegAgain();
    void SuccessInitializeNewMatch(const Json& jsonObject);
    void FailInitializeNewMatch(int /*status*/, const std::string& /*message*/) { ExitFromTable(); }

    std::shared_ptr<DataMatch> match;
    std::string lastFirstPlayerNewChallenge; // who led this game

    bool awaitsCard = false;     // the deal or the trick has finished, and `PLAYER_HAND` is to play
    bool foeMovePending = false; // the step that throws the other side's card has been started
    bool submitPending = false;  // the user's card is on the desk, and not yet in the local history
    bool timersHalted = false;   // by a failed submission

    std::deque<Json> heldUpdates;       // until the table can take them
    std::optional<Json> refusedHistory; // of a "VersionFailed" reply, likewise
    bool LockSendRTT = false;           // a replay runs
    bool EnableQueueReplay = false;     // its next step is due
    Turns undoList;
    int sameIndex = 0, indexPlayServerTurn = 0;

    bool foeLeftTable = false;  // after the game had ended
    bool fromUserToBot = false; // the computer has taken the seat of a person who left
    int counterErrorPing = 0;
    std::optional<std::int64_t> timeStampOnFocus; // when the focus was lost, in seconds
    int CONSECUTIVE_GAMES_BOT = 0;                // the bot plays again after at most so many games
    int counterConsecutiveBot = 0;
};
