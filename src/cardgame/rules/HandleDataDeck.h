#pragma once

#include <string>
#include <vector>

// Makes the order of the cards for one game: the first is drawn first, the last is the face-up trump.
class HandleDataDeck {
public:
    using Deck = std::vector<std::string>;

    static constexpr int INIT_SEVEN_GOLD = -6;
    static constexpr int SUM_VALUE_MAX = 7;      // none of the user's triples adds up to less
    static constexpr int MAX_NUM_SAME_CARDS = 2; // triples in which both sides have a common number

    // While it is negative, the constrained deck brings "denari7" to one of the user's positions.
    static inline int currentSevenGold = INIT_SEVEN_GOLD;

    // The plain deck, of single and story games.
    static Deck GenerateDecKBriscola();
    // The constrained deck, despite its name for online games that went local. It stores its counter.
    static Deck GenerateDecKSinglePlayer();

    static std::string DeckToString(const Deck& deck);
    static Deck StringToDeck(std::string_view text);
};
