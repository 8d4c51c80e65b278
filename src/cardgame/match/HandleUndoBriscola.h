#pragma once

#include "cardgame/match/MovementGameBriscola.h"
#include "engine/scene/Component.h"

#include <deque>

class GameManagerBriscola;

// The cards thrown in this game, and taking the last one back. The online match rewinds with it; the player
// has no button for it.
class HandleUndoBriscola : public engine::Component {
public:
    static constexpr std::size_t MAX_UNDO = 40;

    explicit HandleUndoBriscola(GameManagerBriscola& gameManager);

    void ResetUndo() { movList.clear(); }
    void AddMovement(Movement mov);
    int CountListMov() const { return int(movList.size()); }
    // Null when there is none.
    Movement GetMovementFromIndex(int index) const;
    // Throws when there is none.
    const Movement& LastMovement() const { return movList.at(movList.size() - 1); }

    // On the next frame the last card goes back to its hand, with the trick and the draw that it caused. The
    // state is `UNDO` until the cards have landed, and then `GAME`.
    void Undo();

private:
    void UndoLastMovement();
    void UndoFromPlayerFoeToDeck(const MovementGameBriscola& mov);
    void UndoTrick(const MovementGameBriscola& mov);
    void ReturnToHand(const MovementGameBriscola& mov);

    engine::Ref<GameManagerBriscola> gameManager;
    std::deque<Movement> movList;
};
