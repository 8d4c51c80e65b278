#pragma once

#include "cardgame/rules/CardData.h"

// A decision asked for a card that is not there; the computer then plays any card.
struct FailedLookUp {};

// A hand sorted into its kinds, each in the hand's order. A carico is an ace or a three that is no trump, a
// scartina any other card that is no trump, and a generic trump one that is neither the ace nor the three.
// The picks throw `FailedLookUp`; of equal numbers they take the first.
struct Hand {
    enum class STATE_BRISCOLA { NONE, BRISCOLA_ASSO, BRISCOLA_TRE, BRISCOLA_ASSO_TRE };

    Hand(Cards cardsInHand, std::string_view trumpSuit);

    Cards cards, trumps, genericTrumps, listCarichi, listScartine;
    STATE_BRISCOLA stateBriscola = STATE_BRISCOLA::NONE;

    // The card of that suit and number, or null.
    const CardData* GetCardInHands(std::string_view suit, int number) const;

    const CardData& GetBriscolaHand(int number) const;
    const CardData& FirstTrump() const { return At(trumps, 0); }
    const CardData& GetMaxGenericBriscolaHand() const { return Highest(genericTrumps); }
    const CardData& GetMinGenericBriscolaHand() const { return Lowest(genericTrumps); }
    const CardData& Carico(std::size_t index = 0) const { return At(listCarichi, index); }
    const CardData& Scartina(std::size_t index = 0) const { return At(listScartine, index); }

    static const CardData& At(const Cards& list, std::size_t index);
    static const CardData& Highest(const Cards& list);
    static const CardData& Lowest(const Cards& list);
};
