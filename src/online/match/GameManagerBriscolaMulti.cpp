// Waiting for both players, and setting up each game.
#include "online/match/GameManagerBriscolaMulti.h"

#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/rules/HandleDataDeck.h"
#include "cardgame/ui/EndGameMenu.h"
#include "economy/ads/HandleAds.h"
#include "engine/core/Random.h"
#include "engine/ui/Box.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/ChatMenuTable.h"
#include "online/match/DataMatch.h"
#include "platform/backend/RealTimeChannel.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"

using Service = BrainCloudServicesMulti;

namespace {

constexpr float rematchListenerDelay = 10;
constexpr float firstAdDelay = 0.2f;
constexpr float adPeriod = 10;
// Fills the place in the history between entry 0, which describes the match, and the first card,
// which is version 2.
constexpr const char* readyVersion = "1";
constexpr const char* readyState = R"({"opponent":"ready"})";

} // namespace

bool GameManagerBriscolaMulti::IsPlayedOffline()
{
    // The cast gives null for another kind of table, so the answer is then `false`, as it is
    // without a table.
    const engine::Ref<Self> manager = instance.As<Self>();
    return manager && manager->OFFLINE;
}

void GameManagerBriscolaMulti::SendQuitMatch(bool penality)
{
    // Copies the shared pointer, which keeps the match alive for the whole call even if the global
    // is replaced.
    const auto current = Globals::DATA_MATCH_CURRENT;
    if (Globals::CURRENT_GAME_MOD != Velmora::GameMod::Multiplayer || !current || !current->opponent) return;
    // In both cases the computer plays the other seat, and nobody is there to be told.
    if (current->IsAgainstBot() || IsPlayedOffline()) return;
    Service::instance->QuitMatch(JsonStringServices::FormatQuitMatch(
        current->matchId, current->opponent->Id, std::to_string(User::USER_LEVEL), penality,
        std::to_string(USER_COINS::BALANCE)));
}

void GameManagerBriscolaMulti::OnStart()
{
    uiRoot = UI_ManagerTable::instance;
    match = Globals::DATA_MATCH_CURRENT;
    // Leaves before any timer or listener is set up. The later code relies on this check and uses
    // `match` and its opponent without testing them.
    if (!match || !match->opponent) return ExitFromTable();

    SelecttConsecutiveGamesBot();
    // These flags may still hold the state of an earlier table.
    Service::BUSY_SUBMIT_TURN = false;
    HasReceivedMsgChallengeAgain = false;
    OpenPopUpWaiting();
    User::BUSY_FOR_INVITE = true;
    // Limits the wait for the opponent to 20 s. `FixedUpdate` cancels this call when the match is
    // ready.
    Invoke(&Self::ExitFromTable, patience);
    SendSubmitTurnRTTValidate();
    Subscribe();
    Invoke(&Self::SetCallbackRestartGameEvent, rematchListenerDelay);
    // Tries at 0.2 s, 10.2 s, 20.2 s and so on, for as long as the table exists.
    InvokeRepeating(&Self::TryLoadiInterstitial, firstAdDelay, adPeriod);
    if (IsBotMatch()) StartProbing();
}

// `IsMatchReadyForPlay` may already speak of the next table's match.
void GameManagerBriscolaMulti::OnDestroy()
{
    IsPlayerFinishFlowGame = HasReceivedMsgChallengeAgain = false;
    // The heartbeat interval belongs to the service, which outlives the table, so the default is
    // put back.
    Service::SetTimerHeartRTT(platform::RealTimeChannel::DefaultHeartbeatSeconds);
}

void GameManagerBriscolaMulti::SelecttConsecutiveGamesBot()
{
    counterConsecutiveBot = 0;
    CONSECUTIVE_GAMES_BOT = engine::Random::Below(MIN_CONSECUTIVE_GAMES_BOT, MAX_CONSECUTIVE_GAMES_BOT);
}

void GameManagerBriscolaMulti::Subscribe()
{
    Service::OnFailSendSubmitTurnCard.Add(this, &Self::CallbackFailSendSubmitCard);
    Service::OnSuccessSendSubmitTurnCard.Add(this, &Self::CallbackSuccessSendSubmitCard);
    Service::OnVersionFailed.Add(this, &Self::CallbackVersionFailed);
    Service::OnUpdateHistoryMatch.Add(this, &Self::CallbackUpdateHistory);
    Service::OnReceiveQuiMatch.Add(this, &Self::OnReceiveQuitMatch);
    HandleHistoryMatch::OnFatalErrorHistory.Add(this, &Self::CallbackFatalErrorHistory);
}

// Attaches the handlers for a rematch. `OnStart` delays this by 10 s, and until then a
// match-making result reaches no handler of this table.
void GameManagerBriscolaMulti::SetCallbackRestartGameEvent()
{
    Service::OnSuccessMatchMaking.Add(this, &Self::SuccessInitializeNewMatch);
    Service::OnFailStartMatchAgain.Add(this, &Self::FailInitializeNewMatch);
    Service::OnReceiveMsgChallengeAgain.Add(this, &Self::CallbackReceiveMsgChallengeAgain);
}

void GameManagerBriscolaMulti::TryLoadiInterstitial()
{
    // The ads component may be absent, in which case nothing is loaded.
    if (HandleAds::instance) HandleAds::instance->LoadInterstitialEndGame();
}

// The second player's "I am at the table", whose echo starts the game on both devices.
void GameManagerBriscolaMulti::SendSubmitTurnRTTValidate()
{
    if (match->firstPlayer == User::PROFILE_ID) return;
    Service::instance->SendSubmitTurn(JsonStringServices::FormatSendSubmitTurn(match->ownerId, match->matchId,
                                                                               readyVersion, readyState,
                                                                               User::PROFILE_ID),
                                      true, true);
}

void GameManagerBriscolaMulti::OpenPopUpWaiting()
{
    uiRoot->OpenWaitOverlay("OPPONENT_WAITING");
}

void GameManagerBriscolaMulti::FixedUpdate()
{
    // The first game needs only the ready flag. A later one also waits until the user has finished
    // the end-of-game flow; until then the ready flag stays set, so a rematch that is ready early
    // is not lost.
    const bool isFirstGame = numRoundPlayed == 0;
    if (!IsMatchReadyForPlay || !(isFirstGame || IsPlayerFinishFlowGame)) return;
    // Cleared before the game starts, so that the next fixed step does not start it again.
    IsMatchReadyForPlay = false;
    if (!isFirstGame) return PlayerReady();
    CancelInvoke(&Self::ExitFromTable);
    uiRoot->ClosePopUpLoading();
    Initialize();
}

void GameManagerBriscolaMulti::Initialize()
{
    // The seats come first, so that the base class finds `PLAYER` and `FOE` already set.
    SetID_Players();
    GameManagerBriscola::Initialize();
}

// Rematches keep these seats, and with them the order of the deal.
void GameManagerBriscolaMulti::SetID_Players()
{
    // The profile that leads the first game is 1 on both devices: on its own device `PLAYER` is 1
    // and `FOE` is -1, on the opponent's `PLAYER` is -1 and `FOE` is 1. Both therefore agree on
    // who sits where.
    PLAYER = match->firstPlayer == User::PROFILE_ID ? 1 : -1;
    FOE = -PLAYER;
}

void GameManagerBriscolaMulti::RecoveryDifficultIA()
{
    // Unless the high level is forced, the step follows from the stored results of the last three
    // matches. The global difficulty and this table's level are set together so that they cannot
    // differ.
    const int step = AIPlayerBriscola::IsForcedHigh(AIPlayerBriscola::forceHighMultiBot)
                         ? AIPlayerBriscola::CASE_3
                         : Globals::RecoveryDiffucltIA_Local(Globals::LOCAL_LAST_3_MATCH_RESULT);
    AI_LEVEL = Globals::SELECTED_DIFFICULTY = Globals::DifficultyToAILevels(step);
}

void GameManagerBriscolaMulti::InitGame()
{
    GameManagerBriscola::InitGame();
    // Everything below belongs to a new game. Running it for one already initialised would replace
    // its history and its deck.
    if (gameInitialized) return;
    // From the deal on, the user can be invited again, except during a match with a friend.
    User::BUSY_FOR_INVITE = match->matchWithFriend;
    uiRoot->endGameMenu->containerTopUI->SetActive(true);
    uiRoot->chatMenuTable->Go_ButtonOnTable->SetActive(true);
    HasReceivedMsgChallengeAgain = false;
    StopWaitingForAnswer();
    ResetAndCreateNewHistory();
    cardGameLayout->CreateTable(
        CSetLayoutBriscola::LayoutForScreen("multiBriscola", "multiBriscolaNotch", "ipad_MultiBriscola"));
    GenerateDeck();
    InitGame_2();
}

void GameManagerBriscolaMulti::GenerateDeck()
{
    // Two people must get the same deal, so both devices read it from the match's deck text. Once
    // the computer has replaced a person, or the table is offline, no other device has to agree
    // and a local deck will do. A match that was against the bot from the start still uses the
    // match's deck.
    deckOfCards = OFFLINE || fromUserToBot ? HandleDataDeck::GenerateDecKSinglePlayer()
                                           : HandleDataDeck::StringToDeck(match->deck);
    // Derived from the deck actually in use, so text and cards agree whichever source was chosen.
    deckOfCardsString = HandleDataDeck::DeckToString(deckOfCards);
}

void GameManagerBriscolaMulti::PlayerReady()
{
    // The next rematch must wait for the end-of-game flow again.
    IsPlayerFinishFlowGame = false;
    // Otherwise a time limit still running from the wait would throw the user out in the middle of
    // the new game.
    CancelInvoke(&Self::ExitFromTable);
    uiRoot->ClosePopUpLoading();
    RestartGame();
    InitGame();
}

// The common way out, for a missing match, an expired wait and a failed rematch alike. It closes
// the wait overlay, which may be open or not.
void GameManagerBriscolaMulti::ExitFromTable()
{
    uiRoot->ClosePopUpLoading();
    // Unlike `OnDestroy`, this also clears the ready flag: the match is being given up, and a flag
    // left set could start the next table too early.
    IsMatchReadyForPlay = IsPlayerFinishFlowGame = HasReceivedMsgChallengeAgain = false;
    if (HandleAds::instance) HandleAds::instance->CheckShowInterstitialEndGame();
    engine::Scenes::Load(ConstantsApp::MAIN_MENU_SCENE);
}

bool GameManagerBriscolaMulti::IsBotMatch() const
{
    return match && match->IsAgainstBot();
}

const std::string& GameManagerBriscolaMulti::OpponentId() const
{
    // Requires a match with a known opponent, which `OnStart` has checked.
    return match->opponent->Id;
}

void GameManagerBriscolaMulti::ShowNotice(DataPopUpGeneral notice, std::string idPopUp)
{
    // `notice` is passed by value, so this changes only the copy that is then moved into the
    // pop-up.
    notice.showCloseButton = false;
    uiRoot->CreatePopUpGeneric(std::move(notice), std::move(idPopUp));
}
