/*
 * Keeps the thrown cards of a game in order and takes back the newest. Undo locks the user's cards
 * and sets UNDO; on the next frame UndoLastMovement reverses the manager's steps from the last to
 * the first: the draw, the points, the throw. It then lowers the counters and returns to GAME once
 * the cards have landed.
 */
#include "cardgame/match/HandleUndoBriscola.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/table/CPoints.h"

using namespace engine;
using Manager = GameManagerBriscola;
using Table = CSetLayoutBriscola;

namespace {

constexpr float pauseAfterUndo = 0.1f;
constexpr int depthInHand = 51, depthOnDesk = 101, depthOverDeck = 13;

CCard::Motion Flight()
{
    return {Table::GLOBAL_ANIMATION_SPEED};
}

int Other(int side)
{
    return side == Manager::PLAYER ? Manager::FOE : Manager::PLAYER;
}

} // namespace

HandleUndoBriscola::HandleUndoBriscola(GameManagerBriscola& gameManager) : gameManager(gameManager) {}

void HandleUndoBriscola::AddMovement(Movement mov)
{
    // Forty entries hold a whole deck, so a game that begins with an empty list keeps its first
    // throw. UndoLastMovement relies on this when it tells tricks by the size.
    if (movList.size() == MAX_UNDO) movList.pop_front();
    movList.push_back(std::move(mov));
}

Movement HandleUndoBriscola::GetMovementFromIndex(int index) const
{
    return index >= 0 && index < CountListMov() ? movList[index] : nullptr;
}

void HandleUndoBriscola::Undo()
{
    if (movList.empty()) return;
    // UpdateVisibleDeck hid the lower cards of the piles, and they may come into view when the top
    // ones leave.
    gameManager->cardGameLayout->SetVisibleAllCards(true);
    gameManager->SetEnableCardsUserInteractive(false);
    gameManager->SetState(Manager::STATES::UNDO);
    Invoke(&HandleUndoBriscola::UndoLastMovement, 0);
}

void HandleUndoBriscola::UndoLastMovement()
{
    if (movList.empty()) return;
    const Movement mov = movList.back();
    // Throws come in pairs: after four the last one closed a trick, after three it was a lead. A
    // closed trick also needs the winner that HandWin stored.
    const bool closedTrick = movList.size() % 2 == 0;
    if (closedTrick) {
        UndoFromPlayerFoeToDeck(*mov);
        UndoTrick(*mov);
    }
    Table::NearCardAfterGiveCard(gameManager->SideOf(mov->owner));
    ReturnToHand(*mov);
    // With 2, the led card lies on the desk again and the next throw answers it.
    gameManager->card_desk_counter = closedTrick ? 2 : 1;

    movList.pop_back();
    --Manager::throwedCards;
    gameManager->OnMovementUndone();
    After(Table::GLOBAL_ANIMATION_SPEED + pauseAfterUndo,
          [this] { gameManager->SetState(Manager::STATES::GAME); });
}

// The loser's card goes back first, so that the winner's is on top again. The last one is the face-up trump.
void HandleUndoBriscola::UndoFromPlayerFoeToDeck(const MovementGameBriscola& mov)
{
    // The last tricks are played from the hand and cause no draw, so there is nothing to put back.
    if (!mov.nextCardPlayer || !mov.nextCardFoe) return;
    Table& table = *gameManager->cardGameLayout;
    for (const int side : {Other(mov.winner), mov.winner}) {
        const Ref<CCard> card = side == Manager::PLAYER ? mov.nextCardPlayer : mov.nextCardFoe;
        std::erase(gameManager->SideOf(side).cards, card);
        // An empty deck means that the last draw is being undone. The loser's card becomes the
        // trump at depth 0; the winner's then finds one card in the deck and goes face down.
        if (table.cardsDeck.empty()) {
            Node& slot = *table.placeHolderDeckSeed;
            Table::AnimCardTo(*card, slot, slot.Rotation() * FromEuler({0, 0, 270}), Flight());
            card->setDepth(0);
        } else {
            card->setDepth(table.placeHolderDeck->ChildCount() + depthOverDeck);
            Table::AnimCardFaceDown(*card, *table.placeHolderDeck, Flight());
            card->GetNode().SetSiblingIndex(0);
        }
        table.cardsDeck.insert(table.cardsDeck.begin(), card);
    }
    table.UpdateDeckCounter();
}

// The winner gives back the points, and the card that was led returns to the desk.
void HandleUndoBriscola::UndoTrick(const MovementGameBriscola& mov)
{
    int& points = gameManager->PointsOf(mov.winner);
    points -= Rules::PointsOf(mov.cardThrowed->cardName) + Rules::PointsOf(mov.cardOpponent->cardName);
    gameManager->SideOf(mov.winner).points->SetPoint(points);
    gameManager->EnableDisableShowPoints(true);

    const int leader = Other(mov.owner);
    (leader == Manager::PLAYER ? gameManager->lastCardThrowedPlayer : gameManager->lastCardThrowedFoe) =
        mov.cardOpponent;
    Table::AnimCardFaceUp(*mov.cardOpponent, *gameManager->SideOf(leader).deskSlot, Flight());
    mov.cardOpponent->setDepth(depthOnDesk);
    Table::NearCard(gameManager->SideOf(leader));
}

void HandleUndoBriscola::ReturnToHand(const MovementGameBriscola& mov)
{
    gameManager->SideOf(mov.owner).cards.push_back(mov.cardThrowed);
    // `throwedCards` still counts this card: with seven thrown it gets 58, the same as GiveCard's
    // 52 plus the six that remain.
    mov.cardThrowed->setDepth(Manager::throwedCards + depthInHand);
    Node& slot = *gameManager->cardGameLayout->GetNode().Find(mov.namePosition);
    (mov.owner == Manager::PLAYER ? Table::AnimCardFaceUp : Table::AnimCardFaceDown)(*mov.cardThrowed, slot,
                                                                                     Flight());
}
