/*
 * Estimates, in percent, what the user may hold from card counts alone. `ProbNoneOf` does the
 * arithmetic, and the chances for trumps and for one single card feed it how many cards would be
 * dangerous. `ForceCarico` then holds the results against the thresholds of `AIPlayerBriscola`. Of
 * the user's hand, only its size is read here.
 */
#include "cardgame/ai/Position.h"

#include "cardgame/ai/AIPlayerBriscola.h"

#include <algorithm>

namespace {

constexpr float certain = 100;

// That none of the user's cards is one of `wanted` among those that the computer has not seen.
float ProbNoneOf(const Position& position, int wanted)
{
    const int unseen = Rules::CardsInDeck - (int(position.hand.cards.size()) + position.thrown);
    float chance = 1;
    // Draws without replacement: with 20 unseen, 4 wanted and 3 cards held, 16/20 * 15/19 * 14/18
    // gives about 49. An empty hand gives 100.
    for (int i = 0; i < int(position.userHand.cards.size()); ++i)
        chance *= 1 - float(wanted) / float(unseen - i);
    return certain * chance;
}

} // namespace

bool Position::SeekMemory(std::string_view suit, int number) const
{
    return std::ranges::any_of(
        played, [&](const CardData& card) { return card.value == number && card.seed == suit; });
}

int Position::BriscoleOut() const
{
    // The comparison adds 1 until the last draw, while the face-up trump still lies in the deck.
    return int(std::ranges::count(played, faceUp.seed, &CardData::seed) + hand.trumps.size()) +
           (thrown < Rules::ThrownAtLastDraw);
}

float Position::Prob_Player_No_Briscola() const
{
    return ProbNoneOf(*this, Rules::CardsInSuit - BriscoleOut());
}

float Position::Prob_Player_No_Card() const
{
    return ProbNoneOf(*this, 1);
}

float Position::Prob_No_Asso_And_Tre_Carico(const CardData& ofSuit) const
{
    const auto lacks = [&](int number) {
        return SeekMemory(ofSuit.seed, number) || hand.GetCardInHands(ofSuit.seed, number)
                   ? certain
                   : Prob_Player_No_Card();
    };
    // Dividing by 100 keeps a percentage: 80 and 80 give 64.
    return lacks(Rules::Ace) * lacks(Rules::Three) / certain;
}

Position::Force_Carico Position::ForceCarico(const CardData& carico) const
{
    if (!carico.IsAceOrThree()) return {};
    float noAce = -1;
    if (carico.IsThree()) {
        noAce = IsAcePlayed(carico) ? certain : Prob_Player_No_Card();
        if (!IsAcePlayed(carico) && noAce < AIPlayerBriscola::SICUREZZA_PROB_ASSO) return {false, -1, noAce};
    }
    const float noTrump = Prob_Player_No_Briscola();
    const bool isSafe = noTrump >= AIPlayerBriscola::SICUREZZA_PROB_BRISCOLA;
    return {isSafe, noTrump, isSafe ? noAce : -1};
}
