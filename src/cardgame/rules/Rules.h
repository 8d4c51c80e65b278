#pragma once

#include <array>
#include <string>
#include <vector>

// The rules of Briscola, over card names such as "denari7": the suit, then the number from 1 (the ace) to 10.
namespace Rules {

constexpr std::array<std::string_view, 4> Suits{"bastoni", "coppe", "spade", "denari"};
constexpr int CardsInSuit = 10;
constexpr int CardsInDeck = 40;
constexpr int CardsInHand = 3;
constexpr int Ace = 1, Three = 3;

// Once this many cards have been thrown, the face-up trump is drawn and the deck is empty.
constexpr int ThrownAtLastDraw = CardsInDeck - 2 * CardsInHand;

// Empty and 0 for a name that has no number.
std::string_view SuitOf(std::string_view card);
int NumberOf(std::string_view card);

// 11, 10, 4, 3 and 2 for the ace, the three, the re, the cavallo and the fante; 120 in a deck.
int PointsOfNumber(int number);
int PointsOf(std::string_view card);

// The answer takes the trick with a stronger card of the suit led, or with a trump on any other suit.
bool AnswerWins(std::string_view lead, std::string_view answer, std::string_view trumpSuit);

std::vector<std::string> AllCards();
// Each of the forty cards once.
bool IsWholeDeck(const std::vector<std::string>& deck);

} // namespace Rules
