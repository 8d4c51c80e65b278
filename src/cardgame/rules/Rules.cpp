/*
 * Works everything out from a card's name: SuitOf and NumberOf split it at the first digit, and
 * points, strength and the winner of a trick follow from those two. The functions keep no state,
 * so they can be called in any order.
 */
#include "cardgame/rules/Rules.h"

#include "engine/text/Strings.h"

#include <algorithm>

namespace Rules {
namespace {

constexpr std::array<int, CardsInSuit> cardPoints{11, 0, 10, 0, 0, 0, 0, 2, 3, 4};

std::size_t FirstDigit(std::string_view card)
{
    return card.find_first_of("1234567890");
}

// Points rank the cards of a suit; among those without points the number does.
std::pair<int, int> Strength(std::string_view card)
{
    // Pairs compare points first: a three (10) beats a ten (4), while a seven beats a two because
    // both have 0.
    return {PointsOf(card), NumberOf(card)};
}

} // namespace

std::string_view SuitOf(std::string_view card)
{
    const std::size_t digit = FirstDigit(card);
    // The result is a view into `card` and must not outlive the caller's text.
    return digit == card.npos ? "" : card.substr(0, digit);
}

int NumberOf(std::string_view card)
{
    const std::size_t digit = FirstDigit(card);
    return digit == card.npos ? 0 : engine::ParseNumber<int>(card.substr(digit)).value_or(0);
}

int PointsOfNumber(int number)
{
    return number >= 1 && number <= CardsInSuit ? cardPoints[number - 1] : 0;
}

int PointsOf(std::string_view card)
{
    return PointsOfNumber(NumberOf(card));
}

bool AnswerWins(std::string_view lead, std::string_view answer, std::string_view trumpSuit)
{
    if (SuitOf(answer) == SuitOf(lead)) return Strength(answer) > Strength(lead);
    // Reached only when the suits differ, so a led trump cannot be beaten here.
    return SuitOf(answer) == trumpSuit;
}

std::vector<std::string> AllCards()
{
    std::vector<std::string> cards;
    for (const std::string_view suit : Suits)
        for (int number = 1; number <= CardsInSuit; ++number)
            cards.push_back(std::string(suit) + std::to_string(number));
    return cards;
}

bool IsWholeDeck(const std::vector<std::string>& deck)
{
    return std::ranges::is_permutation(deck, AllCards());
}

} // namespace Rules
