// How the computer answers the user's card: a trump, a carico or a scartina. In the one trick whose loser
// draws a face-up ace or three, it tries to lose.
#include "cardgame/ai/Position.h"

#include <algorithm>

namespace {

using enum Hand::STATE_BRISCOLA;

constexpr int lastDraw = Rules::ThrownAtLastDraw - 1; // cards thrown when the answer decides who draws last
constexpr int highestPlainNumber = 7;                 // the figures come after it
constexpr int halfOfThePoints = 60;

template <class Test>
Cards Those(const Cards& cards, Test passes)
{
    Cards kept;
    std::ranges::copy_if(cards, std::back_inserter(kept), passes);
    return kept;
}

// The carico that it hurts least to lose: a three, best one that its ace could still take.
Choice CaricoToGive(const Position& p, std::string_view avoidedSuit = {})
{
    // Needs at least one carico. The avoided suit filters only the threes: if none is left, the
    // first carico goes, which may be an ace or the avoided three itself.
    const Cards threes = Those(
        p.hand.listCarichi, [&](const CardData& card) { return card.IsThree() && card.seed != avoidedSuit; });
    for (const CardData& three : threes)
        if (!p.IsAcePlayed(three)) return three;
    return threes.empty() ? p.hand.Carico() : threes.front();
}

Choice LoseToTrump(const Position& p, const CardData& lead)
{
    // The face-up card is itself the ace or three of trumps here, so the hand holds at most one of
    // the two. A hand with two or more trumps thus has a generic one for the lookups below.
    const Hand& hand = p.hand;
    if (!hand.listScartine.empty()) return Hand::Lowest(hand.listScartine);
    if (hand.listCarichi.empty()) return hand.GetMinGenericBriscolaHand();
    if (hand.listCarichi.size() == Rules::CardsInHand) return CaricoToGive(p);
    if (hand.stateBriscola != NONE && hand.trumps.size() == 1) return CaricoToGive(p);

    const CardData& lowest = hand.GetMinGenericBriscolaHand();
    if (hand.stateBriscola != NONE) return lowest.value >= lead.value ? hand.Carico() : lowest;
    // A trump that would win is held back. Against a led 5, a 6 stays in hand and a carico goes,
    // while a 4 loses and is played.
    return !lead.IsAceOrThree() && lowest.value >= lead.value ? CaricoToGive(p) : lowest;
}

Choice LoseToCarico(const Position& p)
{
    const Hand& hand = p.hand;
    if (!hand.listScartine.empty()) return Hand::Lowest(hand.listScartine);
    // Only carichi are left and none can win, because ChooseAnswer has already put the ace on a
    // led three. Whichever comes first will do.
    if (hand.trumps.empty()) return NoCard;
    if (hand.stateBriscola == BRISCOLA_TRE) return CaricoToGive(p);
    if (hand.stateBriscola == NONE) return hand.GetMinGenericBriscolaHand();
    return hand.trumps.size() != 1 || hand.listCarichi.size() < 2 ? hand.GetMaxGenericBriscolaHand()
                                                                  : hand.GetBriscolaHand(Rules::Ace);
}

Choice LoseToScartina(const Position& p, const CardData& lead)
{
    const Hand& hand = p.hand;
    if (hand.listScartine.empty())
        return hand.listCarichi.empty() ? hand.GetMaxGenericBriscolaHand() : CaricoToGive(p, lead.seed);
    // A lower scartina loses in any suit, and one of another suit loses at any number. On a led 5,
    // a 2 goes at once; with a 6 of the led suit and a 7 of another, the 7 goes.
    if (Hand::Lowest(hand.listScartine).value < lead.value) return Hand::Lowest(hand.listScartine);
    const Cards offSuit =
        Those(hand.listScartine, [&](const CardData& card) { return card.seed != lead.seed; });
    if (!offSuit.empty()) return Hand::Lowest(offSuit);

    if (!hand.listCarichi.empty()) return hand.trumps.empty() ? CaricoToGive(p, lead.seed) : hand.Carico();
    if (hand.trumps.size() <= 1) return Hand::Highest(hand.listScartine);
    return hand.stateBriscola == BRISCOLA_TRE ? hand.GetBriscolaHand(Rules::Three) : hand.Scartina();
}

// With two cards left, a three that the user's ace would take anyway goes before the high trump.
Choice DoomedThreeOrTrump(const Position& p, int trumpNumber)
{
    const CardData& carico = p.hand.Carico();
    // There is one three per suit, so a user's carico in the same suit must be the ace. Only the
    // first carico of each hand is compared.
    const bool isDoomed =
        !p.userHand.listCarichi.empty() && p.userHand.Carico().seed == carico.seed && carico.IsThree();
    return p.hand.cards.size() == 2 && isDoomed ? carico : p.hand.GetBriscolaHand(trumpNumber);
}

// The highest on a figure, else the lowest.
Choice GenericTrumpFor(const Position& p, const CardData& lead)
{
    return lead.value > highestPlainNumber ? p.hand.GetMaxGenericBriscolaHand()
                                           : p.hand.GetMinGenericBriscolaHand();
}

Choice AnswerTrumpWithLastTwo(const Position& p, const CardData& lead)
{
    // The caller has ruled out scartine and high trumps, so these two cards are one carico and one
    // generic trump.
    const CardData& carico = p.hand.Carico();
    if (p.userHand.listCarichi.empty()) return carico;
    const CardData& trump = p.hand.GetMaxGenericBriscolaHand();
    const bool sharesSuit = carico.seed == p.userHand.Carico().seed;
    // The trump cannot win here. It still goes when our ace could later take the user's three of
    // that suit, a trick of 11 + 10 = 21 points.
    if (lead.IsAceOrThree() || trump.value < lead.value) return sharesSuit && carico.IsAce() ? trump : carico;
    return !sharesSuit || carico.IsAce() ? trump : carico;
}

Choice AnswerTrumpWithCarichiAndTrumps(const Position& p, const CardData& lead)
{
    constexpr int middleGameFrom = 101, middleGameTo = 210; // cards thrown times trumps out
    const Hand& hand = p.hand;
    switch (hand.stateBriscola) {
    case BRISCOLA_TRE: return lead.IsAce() ? CaricoToGive(p) : DoomedThreeOrTrump(p, Rules::Three);
    case BRISCOLA_ASSO_TRE: return hand.GetBriscolaHand(Rules::Three);
    case BRISCOLA_ASSO:
        return hand.trumps.size() != 1 ? hand.GetMaxGenericBriscolaHand() : DoomedThreeOrTrump(p, Rules::Ace);
    case NONE: break;
    }
    if (hand.cards.size() == 2) return AnswerTrumpWithLastTwo(p, lead);
    // 21 cards thrown with 5 trumps out give 105, inside the range, so one of several carichi
    // goes. 25 with 4 give 100, just short of it, and a trump goes.
    const int progress = p.thrown * p.BriscoleOut();
    const bool givesCarico =
        hand.listCarichi.size() > 1 && progress >= middleGameFrom && progress <= middleGameTo;
    return givesCarico ? CaricoToGive(p) : GenericTrumpFor(p, lead);
}

Choice AnswerTrump(const Position& p, const CardData& lead)
{
    const Hand& hand = p.hand;
    // Checked before the scartine, or a cheap card would let the 10 points of the three go.
    if (lead.IsThree() && hand.stateBriscola == BRISCOLA_ASSO) return hand.GetBriscolaHand(Rules::Ace);
    if (!hand.listScartine.empty()) return Hand::Lowest(hand.listScartine);
    if (hand.trumps.empty()) return CaricoToGive(p);
    if (!hand.listCarichi.empty()) return AnswerTrumpWithCarichiAndTrumps(p, lead);

    if (hand.stateBriscola == BRISCOLA_TRE)
        return lead.IsAce() ? hand.GetMinGenericBriscolaHand() : hand.GetBriscolaHand(Rules::Three);
    // Only trumps are left, and at least two, so a hand without a generic one is exactly the ace
    // and three. The three goes and the ace stays.
    return hand.genericTrumps.empty() ? hand.GetBriscolaHand(Rules::Three) : GenericTrumpFor(p, lead);
}

// The highest generic trump; without one the three, and last the ace.
Choice CheapTrump(const Hand& hand)
{
    if (!hand.genericTrumps.empty()) return hand.GetMaxGenericBriscolaHand();
    return hand.GetBriscolaHand(hand.stateBriscola == BRISCOLA_ASSO ? Rules::Ace : Rules::Three);
}

Choice AnswerCarico(const Position& p)
{
    const Hand& hand = p.hand;
    if (hand.trumps.empty())
        return hand.listScartine.empty() ? CaricoToGive(p) : Hand::Lowest(hand.listScartine);
    return hand.stateBriscola == BRISCOLA_TRE ? hand.GetBriscolaHand(Rules::Three) : CheapTrump(hand);
}

Choice AnswerScartinaWithTrumpThree(const Position& p)
{
    constexpr int harmlessPoints = 38, earlyGame = 26;
    const Hand& hand = p.hand;
    const CardData& three = hand.GetBriscolaHand(Rules::Three);
    const bool isMaster = p.IsAcePlayed(three);
    if (hand.listCarichi.size() == 1)
        return hand.trumps.size() == 2 && p.thrown > lastDraw && isMaster ? hand.GetMinGenericBriscolaHand()
                                                                          : three;
    if (p.thrown == lastDraw) return isMaster ? CaricoToGive(p) : three;
    // Two carichi accompany the three here. Once the trump ace is gone, the user's points decide:
    // at 30 a carico goes, at 40 the three. Before that the thrown cards decide, and the three
    // comes out from 26 on.
    return (isMaster ? p.userPoints < harmlessPoints : p.thrown < earlyGame) ? CaricoToGive(p) : three;
}

Choice AnswerScartinaWithCarichiAndTrumps(const Position& p)
{
    const Hand& hand = p.hand;
    switch (hand.stateBriscola) {
    case BRISCOLA_TRE: return AnswerScartinaWithTrumpThree(p);
    case BRISCOLA_ASSO:
        return hand.listCarichi.size() > 1 && p.thrown == lastDraw ? hand.Carico() : CheapTrump(hand);
    case BRISCOLA_ASSO_TRE: return CheapTrump(hand);
    case NONE: break;
    }
    if (p.thrown <= lastDraw) return hand.GetMaxGenericBriscolaHand();
    if (hand.trumps.size() == 1) return NoCard;
    return hand.Carico().IsThree() && p.IsAcePlayed(hand.Carico()) ? hand.Carico()
                                                                   : hand.GetMaxGenericBriscolaHand();
}

// The rule of the figures: take a figure with a higher one, and trump only when the points call for it.
Choice AnswerScartinaWithScartine(const Position& p, const CardData& lead)
{
    constexpr int pointsWorthATrump = 5;
    const Hand& hand = p.hand;
    const CardData& lowest = Hand::Lowest(hand.listScartine);
    // Two trumps that are not the ace and three together include a generic one, so the lookup of
    // the highest generic trump cannot fail.
    const bool hasSpareTrump = hand.trumps.size() >= 2 && hand.stateBriscola != BRISCOLA_ASSO_TRE;
    if (lead.value > highestPlainNumber) {
        const Cards higher = Those(hand.listScartine, [&](const CardData& card) {
            return card.seed == lead.seed && card.value > lead.value;
        });
        if (!higher.empty()) return Hand::Highest(higher);
        // The sum is what the user would gain from our lowest card: 4 + 2 = 6 calls for a trump, 3
        // + 2 = 5 does not.
        if (hasSpareTrump && lead.points + lowest.points > pointsWorthATrump)
            return hand.GetMaxGenericBriscolaHand();
    }
    // Decisive means that losing lifts the user past 60, or that the led points bring the computer
    // to 60. With the user on 55, a led 4 and our 2 make 61.
    const bool isDecisive = p.userPoints + lead.points + lowest.points > halfOfThePoints ||
                            p.computerPoints + lead.points >= halfOfThePoints;
    if (!isDecisive || hand.trumps.empty()) return lowest;
    return hasSpareTrump ? hand.GetMaxGenericBriscolaHand() : hand.FirstTrump();
}

Choice AnswerScartina(const Position& p, const CardData& lead)
{
    const Hand& hand = p.hand;
    // A carico of the led suit wins here and scores its own 11 or 10 points, so it goes first.
    // Later branches can therefore give away a carico knowing that it loses.
    for (const int number : {Rules::Ace, Rules::Three})
        if (const CardData* carico = hand.GetCardInHands(lead.seed, number)) return *carico;
    if (!hand.listScartine.empty()) return AnswerScartinaWithScartine(p, lead);
    if (hand.trumps.empty()) return CaricoToGive(p);
    return hand.listCarichi.empty() ? CheapTrump(hand) : AnswerScartinaWithCarichiAndTrumps(p);
}

} // namespace

Choice ChooseAnswer(const Position& p, const CardData& lead)
{
    const bool wantsToLose = p.thrown == lastDraw && p.faceUp.IsAceOrThree();
    if (lead.seed == p.faceUp.seed) return wantsToLose ? LoseToTrump(p, lead) : AnswerTrump(p, lead);
    // A led three is taken with its ace even when losing would draw the high trump. Trump leads
    // have returned above, so this three is never a trump.
    if (const CardData* ace = lead.IsThree() ? p.hand.GetCardInHands(lead.seed, Rules::Ace) : nullptr)
        return *ace;
    if (lead.IsAceOrThree()) return wantsToLose ? LoseToCarico(p) : AnswerCarico(p);
    return wantsToLose ? LoseToScartina(p, lead) : AnswerScartina(p, lead);
}
