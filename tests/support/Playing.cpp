#include "support/Playing.h"

#include "cardgame/rules/Rules.h"

#include <algorithm>

namespace playing {
namespace {

constexpr double glance = 0.4; // seconds between two looks at the table
constexpr double longestGame = 600;
constexpr int worthOfATrump = 6;

// The trump suit stays known after the face-up card has been drawn.
std::string TrumpSuit(const Driver::Json& cards)
{
    static std::string suit;
    if (!cards["deck_seed"].empty()) suit = Rules::SuitOf(cards["deck_seed"][0].get<std::string>());
    return suit;
}

// What playing `card` brings, less what it uses up.
int Worth(const std::string& card, const Driver::Json& cards)
{
    const std::string trump = TrumpSuit(cards);
    const int spent = Rules::SuitOf(card) == trump ? worthOfATrump + Rules::PointsOf(card) : 0;
    if (cards["card_desk_2"].empty()) return -Rules::PointsOf(card) - spent;
    const std::string lead = cards["card_desk_2"][0];
    const int points = Rules::PointsOf(lead) + Rules::PointsOf(card);
    return (Rules::AnswerWins(lead, card, trump) ? points : -points) - spent;
}

} // namespace

std::vector<std::string> PlayableCards(const Driver::Json& seen)
{
    std::vector<std::string> cards;
    for (const Driver::Json& control : seen["controls"]) {
        const std::string name = control["name"];
        if (std::ranges::count(Rules::Suits, Rules::SuitOf(name)) > 0) cards.push_back(name);
    }
    return cards;
}

bool PlayCard(Driver& driver)
{
    const Driver::Json seen = driver.See();
    const std::vector<std::string> cards = PlayableCards(seen);
    if (cards.empty()) return false;
    // An online clock may take the turn between the look and the tap.
    const std::string best =
        std::ranges::max(cards, {}, [&](const std::string& card) { return Worth(card, seen["cards"]); });
    return driver.Execute("tap " + best)["ok"];
}

void PlayGame(Driver& driver)
{
    for (double played = 0; played < longestGame; played += glance) {
        if (!PlayCard(driver) && driver.HasMenu("EndGameMenu")) return;
        driver.Wait(glance);
    }
    driver.WaitUntil(
        "end of the game", [] { return false; }, 0);
}

} // namespace playing
