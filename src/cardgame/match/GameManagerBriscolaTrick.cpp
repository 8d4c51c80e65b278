// The state machine, and the steps from a thrown card to the next lead.
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/match/HandleUndoBriscola.h"
#include "cardgame/table/CCardInput.h"
#include "cardgame/table/CPoints.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using namespace engine;

namespace {

constexpr float beat = 0.1f;        // between one step and the next
constexpr float trickOnShow = 0.4f; // both cards lie on the desk
constexpr float submitDelay = 0.2f;
constexpr float replayDelay = 0.2f;
// These keep the layers apart: a pile card gets at most 40, a drawn card 52 plus the cards thrown
// (54 after the first trick, 86 at the last draw), and a desk card 101 or 102.
constexpr int depthOfDrawn = 52, depthOfDesk = 100;
constexpr int shownInPile = 6;
constexpr int mostTiltSteps = 4;
constexpr float tiltStep = 0.02f; // added to the z of the slot's quaternion

Cards GetCardsStruct(const CSetLayoutBriscola::CardList& views)
{
    Cards cards;
    for (const Ref<CCard>& view : views) cards.emplace_back(view->cardName);
    return cards;
}

void UpdateVisibleDeck(Node& pile)
{
    // With eight cards in the pile, children 0 and 1 are hidden; with six or fewer the loop does
    // not run. Each child it reaches must carry a CCard.
    for (int i = 0; i < pile.ChildCount() - shownInPile; ++i) pile.Child(i)->Get<CCard>()->SetVisible(false);
}

} // namespace

void GameManagerBriscola::SetState(STATES newState, float delayExecute, StepData data)
{
    // The state changes at once and only its step waits, so code that reads `state` during the
    // delay already sees the new value. Nothing here cancels a step that is still waiting.
    state = GAMESTATE = newState;
    After(delayExecute, [this, newState, data = std::move(data)] { ExecuteState(newState, data); });
}

// After a trick the steps chain themselves: HANDWIN, WAIT_HANDWIN, GIVE_CARD, and then
// WAIT_GIVE_CARD, the next lead or END_GAME. States without a case, such as GAME and UNDO, only
// mark a phase. THROWS_CARD and HANDWIN do nothing unless `data` holds a Movement.
void GameManagerBriscola::ExecuteState(STATES newState, const StepData& data)
{
    const Movement* mov = std::get_if<Movement>(&data);
    switch (newState) {
    case STATES::THROWS_CARD:
        if (!mov) return;
        ThrowCard(*mov);
        After(submitDelay, [this, thrown = *mov] { SendSubmitTurnRTT(thrown); });
        return;
    case STATES::HANDWIN:
        if (!mov) return;
        PLAYER_HAND = lastHandWinner = HandWin(**mov);
        return AnimHandWin(lastHandWinner);
    case STATES::WAIT_HANDWIN:
        EndAnimWin();
        RefershPoints(PLAYER_HAND);
        return SetState(STATES::GIVE_CARD, beat);
    case STATES::GIVE_CARD:
        // Tested before the deck, because after the last trick the deck is empty too, and
        // BackToGame would give the turn to a side without cards.
        if (throwedCards >= MAX_NUM_CARDS_PLAYED) return SetState(STATES::END_GAME);
        return cardGameLayout->cardsDeck.empty() ? BackToGame(beat, PLAYER_HAND) : GiveCard(PLAYER_HAND);
    case STATES::WAIT_GIVE_CARD: return BackToGame(beat, PLAYER_HAND);
    case STATES::END_GAME: return GameOver();
    case STATES::AI_TURN:
    case STATES::AI_TURN_ANSWER:
        ExecuteLaunchFoe(data == StepData(true), newState == STATES::AI_TURN_ANSWER);
        return ThrowComputerCard();
    case STATES::REPLAY_FOE: return ThrowComputerCard();
    default: return;
    }
}

Movement GameManagerBriscola::MovementOf(CCard& card, bool isUser, bool autoLaunch)
{
    using enum MovementGameBriscola::MOV_TYPE;
    // The slot's name is taken while the card is still in the hand; ReturnToHand needs it to find
    // the way back.
    return std::make_shared<MovementGameBriscola>(
        MovementGameBriscola{isUser ? THROWED_PLAYER : THROWED_COMPUTER, isUser ? PLAYER : FOE, card,
                             GetNameFather(card), autoLaunch});
}

void GameManagerBriscola::CardLaunch(Movement mov)
{
    // The first launch wins: exchange sets the flag and returns its old value, so a second card is
    // dropped until HandleAnimCardThrowed clears the flag.
    if (!std::exchange(launchPending, true)) SetState(STATES::THROWS_CARD, 0, std::move(mov));
}

void GameManagerBriscola::ExecuteReplayFoe(std::string cardThrowed)
{
    // This path has no fallback card: if the name is not in the hand, ThrowComputerCard throws
    // nothing.
    COMPUTER_CARD = std::move(cardThrowed);
    SetState(STATES::REPLAY_FOE, replayDelay);
}

void GameManagerBriscola::ExecuteLaunchFoe(bool isBot, bool answer)
{
    COMPUTER_CARD = isBot ? ChooseComputerCard(answer) : LastRecordedCard();
    if (!CheckValidCardAI(COMPUTER_CARD)) COMPUTER_CARD = GetFirstAvailableCard();
}

std::string GameManagerBriscola::ChooseComputerCard(bool answer) const
{
    const AIPlayerBriscola::Table table{GetCardsStruct(cardGameLayout->foe.cards),
                                        GetCardsStruct(cardGameLayout->user.cards), throwedCards,
                                        playersPoint[ARRAY_POS_PLAYER], playersPoint[ARRAY_POS_FOE]};
    const std::string card =
        answer ? AI_Player.value().AI_Risponde(table, CardData(cardGameLayout->user.CardOnDesk()->cardName))
               : AI_Player.value().AI_Gioca(table);
    return CheckValidCardAI(card) ? card : GetFirstAvailableCard();
}

bool GameManagerBriscola::CheckValidCardAI(std::string_view cardName) const
{
    return std::ranges::any_of(cardGameLayout->foe.cards,
                               [&](const Ref<CCard>& card) { return card->cardName == cardName; });
}

std::string GameManagerBriscola::GetFirstAvailableCard() const
{
    if (!cardGameLayout->foe.cards.empty()) return cardGameLayout->foe.cards.front()->cardName;
    spdlog::error("Errore: nessuna carta didponibile per il computer!");
    return {};
}

void GameManagerBriscola::ThrowComputerCard()
{
    if (CheckValidCardAI(COMPUTER_CARD))
        SetState(STATES::THROWS_CARD, 0, MovementOf(*GetCardFromName(COMPUTER_CARD), false));
}

void GameManagerBriscola::ThrowCard(const Movement& mov)
{
    DisbaleTimerAutomaticThrow(mov->owner == PLAYER);
    HandleAnimCardThrowed(mov);
}

// Takes a card from hand to desk and schedules what follows. `card_desk_counter` is 1 while the
// desk is empty and 2 when a led card lies there. It is read for the opponent, the depth and the
// next step, and must flip only after that.
void GameManagerBriscola::HandleAnimCardThrowed(const Movement& mov)
{
    launchPending = false;
    CCardInput::lockInput = true;
    DisableTurnIndicatorPlayer();
    DisableTurnIndicatorFoe();
    // Has to come before AddMovement: here the last movement is still the led card, afterwards it
    // would be this one.
    if (card_desk_counter == 2) mov->cardOpponent = handleUndo->LastMovement()->cardThrowed;
    handleUndo->AddMovement(mov);
    if (mov->owner == PLAYER) SetEnableCardsUserInteractive(false);

    CSetLayoutBriscola::Side& side = SideOf(mov->owner);
    CCard& card = *mov->cardThrowed;
    Quat tilted = side.deskSlot->Rotation();
    // Up to 0.08 either way, about 9 degrees from an unturned slot. Changing one component spoils
    // the quaternion's unit length, hence the normalize below.
    tilted.z += float(Random::Inclusive(-mostTiltSteps, mostTiltSteps)) * tiltStep;
    CSetLayoutBriscola::AnimCardTo(card, *side.deskSlot, glm::normalize(tilted),
                                   {.duration = Speed(),
                                    .sound = HandleSounds::AUDIOEFFECTS::THROWCARD,
                                    .volume = HandleSounds::VOLUME_THROW_CARD});
    card.setDepth(depthOfDesk + card_desk_counter);
    std::erase(side.cards, mov->cardThrowed);
    CSetLayoutBriscola::NearCard(side);

    if (card_desk_counter == 2)
        SetState(STATES::HANDWIN, Speed() + trickOnShow, mov);
    else
        switchTurn(mov->owner, Speed() + beat, false);
    card_desk_counter = card_desk_counter == 1 ? 2 : 1;
    ++throwedCards;
}

int GameManagerBriscola::HandWin(MovementGameBriscola& mov)
{
    lastCardThrowedPlayer = cardGameLayout->user.CardOnDesk();
    lastCardThrowedFoe = cardGameLayout->foe.CardOnDesk();
    // `mov` is the second card of the trick, so its owner answered and the other side led. With
    // coppe as trump, a led denari1 loses to coppe2, and the owner wins.
    const int leader = mov.owner == PLAYER ? FOE : PLAYER;
    return mov.winner = Rules::AnswerWins(mov.cardOpponent->cardName, mov.cardThrowed->cardName, seed)
                            ? mov.owner
                            : leader;
}

// The cards stay in their desk slots while they fly, and join the pile when they have landed.
void GameManagerBriscola::AnimHandWin(int winner)
{
    const CSetLayoutBriscola::Side& side = SideOf(winner);
    // The card is still a child of the desk slot, so its scale is relative to that one: a pile at
    // 0.6 and a slot at 1.2 give 0.5.
    const float scale = side.pile->LocalScale().x / side.deskSlot->LocalScale().x;
    const TweenTransformParams onPile{side.pile->Position(), FromEuler({0, 180, 0}), {scale, scale, 1}};
    const Ref<CCard> upper =
        lastCardThrowedPlayer->depth > lastCardThrowedFoe->depth ? lastCardThrowedPlayer : lastCardThrowedFoe;
    for (const Ref<CCard>& card : {lastCardThrowedPlayer, lastCardThrowedFoe}) {
        card->setInteractive(false);
        // The second trick gets 4 and 3, above the 2 and 1 of the first, and the card that lay on
        // top stays on top.
        card->setDepth(card == upper ? throwedCards : throwedCards - 1);
        card->setTweenParam(onPile, {Speed()});
    }
    AI_Player->UpdateMemory(lastCardThrowedPlayer->cardName, lastCardThrowedFoe->cardName);
    SetState(STATES::WAIT_HANDWIN, Speed() + beat);
}

void GameManagerBriscola::EndAnimWin()
{
    // Has to happen before RefershPoints, whose UpdateVisibleDeck counts the children of the pile.
    for (const Ref<CCard>& card : {lastCardThrowedPlayer, lastCardThrowedFoe})
        card->GetNode().SetParent(*SideOf(lastHandWinner).pile);
}

void GameManagerBriscola::RefershPoints(int winner)
{
    PointsOf(winner) +=
        Rules::PointsOf(lastCardThrowedPlayer->cardName) + Rules::PointsOf(lastCardThrowedFoe->cardName);
    SideOf(winner).points->SetPoint(PointsOf(winner));
    UpdateVisibleDeck(*SideOf(winner).pile);
    EnableDisableShowPoints(true);
}

// The winner draws first.
void GameManagerBriscola::GiveCard(int winner)
{
    // The draw is noted on the movement that closed the trick, so that UndoFromPlayerFoeToDeck
    // knows which cards to take back.
    MovementGameBriscola& closing = *handleUndo->LastMovement();
    for (const int side : {winner, winner == PLAYER ? FOE : PLAYER}) {
        CSetLayoutBriscola::NearCardAfterGiveCard(SideOf(side));
        // Each pass takes a card, so the deck must hold two. Thirty-four remain after the deal and
        // leave in pairs, and the last pair gives the face-up trump to the loser.
        CCard& card = *((side == PLAYER ? closing.nextCardPlayer : closing.nextCardFoe) = DrawFor(side));
        card.setDepth(throwedCards + depthOfDrawn);
        const CCard::Motion toUser{Speed(), beat, &CCard::EndFinishAnimFromDeck,
                                   HandleSounds::AUDIOEFFECTS::THROWCARD, HandleSounds::VOLUME_THROW_CARD};
        CSetLayoutBriscola::AnimCardFaceDown(card, *SideOf(side).FirstEmptyHandSlot(),
                                             side == PLAYER ? toUser : CCard::Motion{Speed(), beat});
    }
    cardGameLayout->UpdateDeckCounter();
    SetState(STATES::WAIT_GIVE_CARD, Speed() + beat);
}

void GameManagerBriscola::BackToGame(float delay, int winner)
{
    After(delay, [this, winner] {
        // GAME comes first, since setTurn may set a state of its own that this would overwrite.
        SetState(STATES::GAME);
        setTurn(winner);
    });
}
