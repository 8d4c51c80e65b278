/*
 * Prepares a table once and then each game on it, up to the dealt hands. `Initialize` ends in
 * `InitGame`, which resets the counters; `InitGame_2` needs the table and `deckOfCards` ready, and
 * schedules the deal. `gameInitialized` keeps a running game from being set up twice, until
 * `RestartGame` clears it. The deal's timing all comes from the one speed given to
 * `SetAnimationSpeed`.
 */
#include "cardgame/match/GameManagerBriscola.h"

#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/HandleUndoBriscola.h"
#include "cardgame/table/CCardInput.h"
#include "cardgame/table/CPoints.h"
#include "economy/ads/HandleAds.h"
#include "economy/analytics/HandleAnalytics.h"
#include "screens/options/OptionsMenu.h"
#include "shell/view/Scaffold.h"
#include "state/Globals.h"

#include <spdlog/spdlog.h>

using namespace engine;

namespace {

constexpr float dealDelay = 0.3f;
constexpr float overlayDelay = 0.1f;
constexpr int dealSteps = 2 * Rules::CardsInHand - 1; // from the first card's start to the last one's

} // namespace

void GameManagerBriscola::BuildTableObjects()
{
    Node& root = GetNode();
    backgroundTable = view::Backdrop(ui::MakeCanvas(root.AddChild("background"), layer::Backdrop));
    backgroundTable->sprite = LoadSprite("Backgrounds/felt");
    cardGameLayout = root.AddChild("layout").Add<CSetLayoutBriscola>();
    handleUndo = root.Add<HandleUndoBriscola>(*this);
    root.Add<CCardInput>();
}

void GameManagerBriscola::Initialize()
{
    instance = this;
    playersWon = {};
    uiRoot = UI_ManagerTable::instance;
    // Called once by hand, so that the current option applies before the first deal; the event
    // below brings later changes.
    UpdateParameterAnimations();
    OptionsMenu::OnChangeAnimations.Add(this, &GameManagerBriscola::UpdateParameterAnimations);
    OptionsMenu::OnChangeSliderShowPoints.Add(this, &GameManagerBriscola::EnableDisableShowPoints);
    Globals::SCORE_JUST_SAVED = false;
    SetOptionsGame();
    CCardInput::ENABLE_INPUT_GENERAL = true;
    UpdateBackgroundTable();
    CONSECUTIVE_GAME = USER_LED;
    CheckStartHandPlayerSingle();
    RecoveryDifficultIA();
    InitGame();
}

void GameManagerBriscola::InitGame()
{
    if (gameInitialized) return;
    HandleAds::SHOW_BANNER = true;
    Globals::LEVEL_UP = false;
    handleUndo->ResetUndo();
    // Later games of a series leave the count alone, and with it the parity that decides who
    // leads.
    if (NUOVA_PARTITA) ++TotGamePlayed;
    HandleAnalytics::GameStartedSuccess();
    COMPUTER_CARD.clear();
    throwedCards = 0;
    card_desk_counter = 1;
    ++numRoundPlayed;
    // Counts upwards whatever the sign: -100 becomes -99, so the large magnitude keeps this step
    // from changing who led.
    ++CONSECUTIVE_GAME;
}

void GameManagerBriscola::InitGame_2()
{
    After(overlayDelay, [this] { uiRoot->ClosePopUpLoading(); });
    // A deck that is not whole ends the set-up here: nothing is dealt and `gameInitialized` stays
    // false. The loading pop-up still closes, as that was scheduled before.
    if (!Rules::IsWholeDeck(deckOfCards)) return spdlog::error("ERROR SEED!!");

    cardGameLayout->CreateAllCardsDeck(deckOfCards);
    cardSeed = deckOfCards.back();
    seed = Rules::SuitOf(cardSeed);
    SetFoeData();
    // `AI_LEVEL` is read only after `SetFoeData`, so a mode can still change it there.
    AI_Player.emplace(AI_LEVEL, CardData(cardSeed));

    playersPoint = {};
    cardGameLayout->UpdateDeckCounter();
    for (const int side : {PLAYER, FOE}) SideOf(side).points->SetPoint(0);
    EnableDisableShowPoints(false);
    DisableTurnIndicatorPlayer();
    DisableTurnIndicatorFoe();

    // Comes before the deal is scheduled, because `EndAnimDeckEnter` reads `PLAYER_HAND` when it
    // fires.
    InitTurn();
    NUOVA_PARTITA = false;
    gameInitialized = true;
    Globals::SCORE_JUST_SAVED = false;
    Invoke(&GameManagerBriscola::EndAnimDeckEnter, dealDelay);
}

void GameManagerBriscola::RestartGame()
{
    gameInitialized = false;
    cardGameLayout->ClearTable();
}

// The last card's start, its flight and the pause before the deal: at a speed of 0.2, 1.0 + 0.2 +
// 0.3 = 1.5 seconds.
float GameManagerBriscola::DealTime() const
{
    return offsetDelayFoeAnimGiveCard + durationAnimGiveSingleCard + dealDelay;
}

// The next card of the deck joins a hand's list; the one under it comes into view.
Ref<CCard> GameManagerBriscola::DrawFor(int side)
{
    CSetLayoutBriscola::CardList& deck = cardGameLayout->cardsDeck;
    const Ref<CCard> card = deck.at(0);
    deck.erase(deck.begin());
    card->SetVisible(true);
    if (!deck.empty()) deck.front()->SetVisible(true);
    return SideOf(side).cards.emplace_back(card);
}

void GameManagerBriscola::GiveCardOnStart(bool firstPlayer)
{
    if (cardGameLayout->cardsDeck.empty()) return;
    for (int pass = 0; pass < Rules::CardsInHand; ++pass) {
        // This order settles which card of the deck goes to whom; who leads changes only the
        // delays below.
        for (const bool isUser : {IsUserDealtFirst(), !IsUserDealtFirst()}) {
            const int side = isUser ? PLAYER : FOE;
            CCard& card = *DrawFor(side);
            card.setDepth(card.depth + 2 * pass);
            // If the user leads, his cards start at steps 0, 2 and 4 and the other side's at 1, 3
            // and 5; otherwise the two swap.
            const float delay = float(2 * pass + (isUser != firstPlayer)) * stepAnimGiveCard;
            CSetLayoutBriscola::AnimCardFaceDown(
                card, *SideOf(side).handSlots[pass],
                {durationAnimGiveSingleCard, delay, isUser ? &CCard::EndFinishAnimFromDeck1 : nullptr,
                 HandleSounds::AUDIOEFFECTS::THROWCARD, HandleSounds::VOLUME_THROW_CARD});
        }
    }
    cardGameLayout->UpdateDeckCounter();
}

Ref<CCard> GameManagerBriscola::GetCardFromName(std::string_view cardName) const
{
    const Ref<Node> node = cardGameLayout->GetNode().Find(cardName);
    return node ? node->Get<CCard>() : nullptr;
}

// Reaches just the cards in the hand at the time of the call, so it has to be called again for
// cards drawn later.
void GameManagerBriscola::SetEnableCardsUserInteractive(bool value)
{
    for (const Ref<CCard>& card : cardGameLayout->user.cards) card->setInteractive(value);
}

void GameManagerBriscola::EnableDisableShowPoints(bool enable)
{
    const bool shows =
        enable && Globals::SHOW_POINTS && Globals::CURRENT_GAME_MOD != Velmora::GameMod::Multiplayer;
    // A side without points keeps its counter hidden even when counters are enabled.
    for (const int side : {PLAYER, FOE})
        if (const Ref<CPoints> counter = SideOf(side).points) counter->SetActive(shows && PointsOf(side) > 0);
}

void GameManagerBriscola::UpdateParameterAnimations()
{
    SetAnimationSpeed(CSetLayoutBriscola::SPEEDS.at(Globals::ANIMATION_SPEED_INDEX));
}

// `speed` is a duration in seconds, so a larger value is slower. Step and flight are equal: each
// dealt card starts as the one before it lands.
void GameManagerBriscola::SetAnimationSpeed(float speed)
{
    CSetLayoutBriscola::GLOBAL_ANIMATION_SPEED = stepAnimGiveCard = durationAnimGiveSingleCard = speed;
    offsetDelayUserAnimGiveCard = offsetDelayFoeAnimGiveCard = dealSteps * speed;
}
