/*
 * Sorts a hand once, at construction, into trumps, carichi and scartine, and then answers lookups
 * on those lists. A lookup that needs its card goes through At, which throws FailedLookUp on a
 * miss, and AIPlayerBriscola answers that with a random card. GetCardInHands returns null instead,
 * for callers that only ask.
 */
#include "cardgame/ai/Hand.h"

#include <algorithm>

Hand::Hand(Cards cardsInHand, std::string_view trumpSuit) : cards(std::move(cardsInHand))
{
    for (const CardData& card : cards) {
        if (card.seed != trumpSuit) {
            (card.IsAceOrThree() ? listCarichi : listScartine).push_back(card);
            continue;
        }
        trumps.push_back(card);
        if (!card.IsAceOrThree()) genericTrumps.push_back(card);
    }
    using enum STATE_BRISCOLA;
    const bool hasThree = GetCardInHands(trumpSuit, Rules::Three);
    if (GetCardInHands(trumpSuit, Rules::Ace))
        stateBriscola = hasThree ? BRISCOLA_ASSO_TRE : BRISCOLA_ASSO;
    else if (hasThree)
        stateBriscola = BRISCOLA_TRE;
}

const CardData* Hand::GetCardInHands(std::string_view suit, int number) const
{
    const auto card = std::ranges::find_if(
        cards, [&](const CardData& held) { return held.value == number && held.seed == suit; });
    return card == cards.end() ? nullptr : &*card;
}

const CardData& Hand::GetBriscolaHand(int number) const
{
    // On a miss the search returns the end, whose index equals the size, so At throws.
    return At(trumps, std::ranges::find(trumps, number, &CardData::value) - trumps.begin());
}

const CardData& Hand::At(const Cards& list, std::size_t index)
{
    if (index >= list.size()) throw FailedLookUp();
    return list[index];
}

const CardData& Hand::Highest(const Cards& list)
{
    return At(list, std::ranges::max_element(list, {}, &CardData::value) - list.begin());
}

const CardData& Hand::Lowest(const Cards& list)
{
    // An empty list gives index 0, which At rejects too. The result refers into the list passed
    // in.
    return At(list, std::ranges::min_element(list, {}, &CardData::value) - list.begin());
}
