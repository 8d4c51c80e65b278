#pragma once

#include "cardgame/rules/Rules.h"

// One card as the computer opponent sees it.
struct CardData {
    std::string name;
    std::string seed; // the suit
    int value = 0;    // the number
    int points = 0;

    CardData() = default;
    explicit CardData(const std::string& cardName)
        : name(cardName), seed(Rules::SuitOf(cardName)), value(Rules::NumberOf(cardName)),
          points(Rules::PointsOfNumber(value))
    {
    }

    bool IsAce() const { return value == Rules::Ace; }
    bool IsThree() const { return value == Rules::Three; }
    bool IsAceOrThree() const { return IsAce() || IsThree(); }
};

using Cards = std::vector<CardData>;
