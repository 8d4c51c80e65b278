#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

class CCard;

// One thrown card and what followed it in its trick.
struct MovementGameBriscola {
    enum class MOV_TYPE { THROWED_PLAYER, THROWED_COMPUTER };

    MOV_TYPE movType = MOV_TYPE::THROWED_PLAYER;
    int owner = 0; // `PLAYER` or `FOE`
    engine::Ref<CCard> cardThrowed;
    std::string namePosition; // the hand slot that it left
    bool autoLaunch = false;

    // Filled in during play, for the second card of a trick.
    engine::Ref<CCard> cardOpponent; // the first card
    int winner = 0;
    engine::Ref<CCard> nextCardPlayer, nextCardFoe; // drawn after the trick
};

// The state machine's steps and the undo list share one record.
using Movement = std::shared_ptr<MovementGameBriscola>;
