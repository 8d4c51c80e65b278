/*
 * Builds shuffled decks and turns them into text and back. The plain deck is a single
 * DrawAndShuffle; the constrained one repeats it and tests each result with helpers that read the
 * positions as an alternating deal, even ones for the user and odd ones for the other side. The
 * counter `currentSevenGold` carries over from one constrained deck to the next.
 */
#include "cardgame/rules/HandleDataDeck.h"

#include "cardgame/rules/Rules.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "state/UserLocalData.h"

#include <algorithm>
#include <fmt/ranges.h>

using engine::Random;
using Deck = HandleDataDeck::Deck;

namespace {

constexpr int plainShuffleFrom = 20, constrainedShuffleFrom = 10;
constexpr int mostTries = 15;
constexpr int mostEarlyKings = 2;
// The same places that `dealStarts` gives the user: each start, plus 2 and plus 4. Positions 6 and
// 8 belong to neither.
constexpr std::array posPlayer{20, 12, 38, 10, 2, 14, 26, 18, 0, 32, 24, 16, 28, 30, 22, 34, 36, 4};

// From each of these positions the user and the other side take three cards in turn.
constexpr std::array dealStarts{0, 10, 16, 22, 28, 34};

// The cards drawn in a random order, after which at least `shuffleFrom` of them are shuffled once more.
Deck DrawAndShuffle(int shuffleFrom)
{
    Deck deck = Rules::AllCards();
    for (int i = 0; i < Rules::CardsInDeck; ++i)
        std::swap(deck[i], deck[Random::Below(i, Rules::CardsInDeck)]);
    // A draw of 25 shuffles the first 25 cards. The bound `i` is exclusive, so each of them leaves
    // the place it had.
    for (int i = Random::Inclusive(shuffleFrom, Rules::CardsInDeck) - 1; i > 0; --i)
        std::swap(deck[i], deck[Random::Below(0, i)]);
    return deck;
}

std::array<int, 3> Triple(const Deck& deck, int start)
{
    return {Rules::NumberOf(deck[start]), Rules::NumberOf(deck[start + 2]), Rules::NumberOf(deck[start + 4])};
}

int CheckSameCards(const Deck& deck)
{
    return int(std::ranges::count_if(dealStarts, [&](int start) {
        const std::array user = Triple(deck, start);
        return std::ranges::find_first_of(user, Triple(deck, start + 1)) != user.end();
    }));
}

int CheckSumCardsValuePlayer(const Deck& deck, int max)
{
    return int(std::ranges::count_if(dealStarts, [&](int start) {
        const auto [a, b, c] = Triple(deck, start);
        // Adds numbers, not points: with a limit of 7, a hand of 1, 2 and 3 counts as too low, and
        // 1, 2 and 4 does not.
        return a + b + c < max;
    }));
}

bool HasTooManyEarlyKings(const Deck& deck)
{
    const auto isKing = [](const std::string& card) { return Rules::NumberOf(card) == Rules::CardsInSuit; };
    // Looks at positions 6 to 9, between the first two triples; three kings there are too many.
    return std::count_if(deck.begin() + 2 * std::ptrdiff_t{Rules::CardsInHand}, deck.begin() + dealStarts[1],
                         isKing) > mostEarlyKings;
}

} // namespace

Deck HandleDataDeck::GenerateDecKBriscola()
{
    return DrawAndShuffle(plainShuffleFrom);
}

Deck HandleDataDeck::GenerateDecKSinglePlayer()
{
    for (int tries = 1;; ++tries) {
        Deck deck = DrawAndShuffle(constrainedShuffleFrom);
        const bool tooManyKings = HasTooManyEarlyKings(deck);
        const auto seven = std::ranges::find(deck, "denari7");
        const bool fellToUser = std::ranges::count(posPlayer, seven - deck.begin()) > 0;
        if (currentSevenGold < 0 && !fellToUser)
            std::swap(*seven, deck[posPlayer[Random::Below(0, posPlayer.size())]]);
        // Stands before the limit of tries, so a deck refused here is not returned even after the
        // fifteenth.
        if (tooManyKings) continue;

        if (CheckSameCards(deck) <= MAX_NUM_SAME_CARDS &&
            CheckSumCardsValuePlayer(deck, SUM_VALUE_MAX) == 0) {
            // From -6, six accepted decks bring the counter to 0. After that a seven that fell to
            // the user keeps it at 1 or more, and a miss takes 1 off, until -1 forces the card
            // again.
            if (currentSevenGold < 0)
                ++currentSevenGold;
            else
                currentSevenGold = fellToUser ? std::max(currentSevenGold, 1) : currentSevenGold - 1;
            engine::Settings::SetInt(UserLocalData::KEY_SEVEN_GOLD, currentSevenGold);
            return deck;
        }
        // A deck returned here misses one of the two limits above and leaves the counter
        // unchanged.
        if (tries >= mostTries) return deck;
    }
}

std::string HandleDataDeck::DeckToString(const Deck& deck)
{
    return fmt::format("{}", fmt::join(deck, "|"));
}

Deck HandleDataDeck::StringToDeck(std::string_view text)
{
    return engine::Split(text, '|');
}
