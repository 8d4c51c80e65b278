#pragma once

#include "cardgame/ai/AIPlayerBriscola.h"
#include "cardgame/match/MovementGameBriscola.h"
#include "cardgame/match/ScoreData.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <variant>

class HandleUndoBriscola;
class UI_ManagerTable;
namespace ui {
class Image;
}

// Base of the match managers. It runs one game after another on its table as a state machine whose steps come
// after a delay and never cancel one another: deal, throw, trick, draw, game over. Who leads, how the turn
// passes and what follows a game is left to each mode.
class GameManagerBriscola : public engine::Component {
public:
    enum class STATES {
        NONE,
        WAIT_PLAYER,
        GAME,
        THROWS_CARD,
        HANDWIN,
        WAIT_HANDWIN,
        GIVE_CARD,
        WAIT_GIVE_CARD,
        END_GAME,
        AI_TURN,
        WAIT_DECK,
        WAIT_FOR_FULL_ROOM,
        NEXT_HAND,
        WAIT_NEXT_HAND,
        SELECTED_CARDS,
        UNDO,
        AI_TURN_ANSWER,
        REPLAY_FOE
    };
    // The movement for `THROWS_CARD` and `HANDWIN`; for the two `AI_TURN`s, whether the computer chooses.
    using StepData = std::variant<std::monostate, Movement, bool>;

    static constexpr int WON_STORY = 3; // games that win a story series
    static constexpr int MAX_NUM_CARDS_PLAYED = Rules::CardsInDeck;
    static constexpr int ARRAY_POS_PLAYER = 0, ARRAY_POS_FOE = 1;
    static constexpr int USER_LED = 100; // the magnitude of `CONSECUTIVE_GAME`

    static inline engine::Ref<GameManagerBriscola> instance;
    static inline int PLAYER = 1, FOE = -1; // exchanged on the second online seat: never index by them
    static inline int PLAYER_HAND = 1;      // the side that plays next
    static inline STATES GAMESTATE = STATES::NONE;
    static inline int CONSECUTIVE_GAME = 0; // its sign tells who led
    static inline int AI_LEVEL = 0;         // of the next game
    static inline int throwedCards = 0;
    static inline std::string deckOfCardsString;
    static inline std::int64_t TIME_END_MATCH = 0; // seconds since 1970

    static inline engine::Event<bool, bool> OnCloseEndMenu; // (isFinished, hasPlayerWin)
    static inline engine::Event<bool> OnTurnIndicatorPlayer, OnTurnIndicatorFoe;

    STATES state = STATES::NONE;
    bool NUOVA_PARTITA = true; // a new match begins, not the next game of a series
    bool gameInitialized = false;
    int numMatch = 0;       // games scored at this table
    int TotGamePlayed = 0;  // its parity decides who leads
    int numRoundPlayed = 0; // games set up at this table
    Json SCORE_RESPONSE;    // the latest score reply that brought a level-up
    std::optional<AIPlayerBriscola> AI_Player;
    engine::Ref<CSetLayoutBriscola> cardGameLayout;
    engine::Ref<HandleUndoBriscola> handleUndo;
    engine::Ref<ui::Image> backgroundTable;
    engine::Ref<UI_ManagerTable> uiRoot;
    std::array<int, 2> playersPoint{}, playersWon{};
    std::vector<std::string> deckOfCards;
    std::string cardSeed, seed; // the face-up trump and its suit
    std::string COMPUTER_CARD;  // what the other side throws next
    int card_desk_counter = 1;  // 1 when the next card opens the trick, 2 when it closes it
    int lastHandWinner = 0;
    engine::Ref<CCard> lastCardThrowedPlayer, lastCardThrowedFoe;
    float offsetDelayUserAnimGiveCard = 0, offsetDelayFoeAnimGiveCard = 0;
    float stepAnimGiveCard = 0, durationAnimGiveSingleCard = 0;

    // The match template of a mode: its manager, with the felt, the table, the touch input and the undo.
    template <std::derived_from<GameManagerBriscola> Manager>
    static void BuildMatch(engine::Node& root)
    {
        root.Add<Manager>().BuildTableObjects();
    }

    // Records the state at once, and runs its step after `delayExecute` seconds, on the next frame at the
    // earliest.
    void SetState(STATES newState, float delayExecute = 0, StepData data = {});

    static Movement MovementOf(CCard& card, bool isUser, bool autoLaunch = false);
    // Throws a card of the user's. A second one, before the first has left the hand, is ignored.
    void CardLaunch(Movement mov);
    // Throws a recorded card of the other side's.
    void ExecuteReplayFoe(std::string cardThrowed);

    engine::Ref<CCard> GetCardFromName(std::string_view cardName) const;
    static std::string GetNameFather(const CCard& card) { return card.GetNode().Parent()->name; }
    CSetLayoutBriscola::Side& SideOf(int side) const
    {
        return side == PLAYER ? cardGameLayout->user : cardGameLayout->foe;
    }
    int& PointsOf(int side) { return playersPoint[side == PLAYER ? ARRAY_POS_PLAYER : ARRAY_POS_FOE]; }

    // The card of the other side's hand that the computer would lead or answer with; empty for an empty hand.
    std::string ChooseComputerCard(bool answer) const;
    bool CheckValidCardAI(std::string_view cardName) const;
    std::string GetFirstAvailableCard() const;

    void SetEnableCardsUserInteractive(bool value);
    void EnableTurnIndicatorPlayer() { OnTurnIndicatorPlayer.Raise(true); }
    void DisableTurnIndicatorPlayer() { OnTurnIndicatorPlayer.Raise(false); }
    void EnableTurnIndicatorFoe() { OnTurnIndicatorFoe.Raise(true); }
    void DisableTurnIndicatorFoe() { OnTurnIndicatorFoe.Raise(false); }
    void EnableDisableShowPoints(bool enable);
    void UpdateParameterAnimations();
    // Times the cards by `speed`, whatever the option says.
    void SetAnimationSpeed(float speed);

    // What the table's bars and pop-ups ask of a mode.
    virtual WinPrize GetWinPrize() const;
    virtual bool CanRematch() const { return false; }
    virtual bool IsRecoveringHistory() const { return false; }
    virtual void AutomaticThrowPlayer() {}
    virtual void AutomaticThrowFoe() {}
    // One thrown card has been taken back.
    virtual void OnMovementUndone() {}

protected:
    // Setting up: `Initialize` once; then for each game `InitGame`, to which a mode adds the table and the
    // deck, and `InitGame_2`.
    virtual void Initialize();
    virtual void InitGame();
    virtual void InitGame_2();
    virtual void InitTurn() {}
    virtual void SetOptionsGame() {}
    virtual void UpdateBackgroundTable() {}
    virtual void CheckStartHandPlayerSingle() {}
    virtual void RecoveryDifficultIA() {}
    virtual void SetFoeData() {}
    // Three cards each; the leader's leave the deck first.
    virtual void GiveCardOnStart(bool firstPlayer);
    // Whether the user gets the deck's first, third and fifth card, whoever leads.
    virtual bool IsUserDealtFirst() const { return true; }
    void RestartGame();

    // Playing.
    virtual void ExecuteState(STATES newState, const StepData& data);
    virtual void ThrowCard(const Movement& mov);
    virtual void DisbaleTimerAutomaticThrow(bool /*isPlayer*/) {}
    // Shortly after each throw.
    virtual void SendSubmitTurnRTT(const Movement& /*mov*/) {}
    // The card of the latest turn that the backend knows, for an opponent who is not the computer.
    virtual std::string LastRecordedCard() const { return {}; }
    // Gives the lead to the trick's winner.
    virtual void setTurn(int /*id_player*/) {}
    // Passes the turn on from `id_player`, who has played or, at the start of a game, does not lead.
    virtual void switchTurn(int /*id_player*/, float /*delay*/, bool /*gameRestart*/) {}

    // After the last card.
    virtual void SaveGame(int won);
    virtual void HookPostGameOver() {}
    virtual void FlowEndGame(bool isFinished, bool hasPlayerWin);
    virtual void FlowBtExitMulti() {}
    virtual void FlowBtChallengeMultiOnEndPage() {}
    // Sends a score request; its reply sets `Globals::LEVEL_UP` and `SCORE_RESPONSE`.
    void SendScore(const std::string& request);
    virtual void OnSuccessSaveScore(const Json& reply);
    virtual void OnFailSaveScore(int status, const std::string& message);
    static bool CheckLevelUp(const JsonView& reply);
    static void CheckExpiredTournament(const JsonView& reply);

    static float Speed() { return CSetLayoutBriscola::GLOBAL_ANIMATION_SPEED; }
    // From the set-up of a game to the end of its deal.
    float DealTime() const;

private:
    void OnStart() override { Initialize(); }
    void BuildTableObjects();
    void EndAnimDeckEnter() { GiveCardOnStart(PLAYER_HAND == PLAYER); }
    engine::Ref<CCard> DrawFor(int side);

    // The steps of a trick (GameManagerBriscolaTrick.cpp).
    void ExecuteLaunchFoe(bool isBot, bool answer);
    void ThrowComputerCard();
    void HandleAnimCardThrowed(const Movement& mov);
    int HandWin(MovementGameBriscola& mov);
    void AnimHandWin(int winner);
    void EndAnimWin();
    void RefershPoints(int winner);
    void GiveCard(int winner);
    void BackToGame(float delay, int winner);

    // The end of a game (GameManagerBriscolaEnd.cpp).
    ScoreData CheckScore();
    void GameOver();
    bool IsMatchDecided() const;
    void CloseEndPanel();
    void PressButtonContinue();
    void PressBtExitMulti();
    void PressBtChallengeMulti();
    void StopListeningForScore();

    bool launchPending = false;
};
