// The records of Scopa, where a thrown card captures others. No screen of this game opens with them.
#pragma once

#include "cardgame/match/MovementGameBriscola.h"
#include "cardgame/rules/CardData.h"

struct MovementGame {
    MovementGameBriscola::MOV_TYPE movType = MovementGameBriscola::MOV_TYPE::THROWED_PLAYER;
    int owner = 0;
    engine::Ref<CCard> cardThrowed;
    Cards cardsTaken;
    std::string namePosition;
    bool endsHand = false;
    bool isScopa = false;
    bool autoLaunch = false;
};

// A throw that can capture in several ways, for the player to choose one.
struct DataPresaMultiplaMenu {
    MovementGame mov;
    std::vector<Cards> combinations;
};
