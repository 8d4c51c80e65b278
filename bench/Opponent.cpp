// How strong each level of the computer opponent is, how long a decision takes, and how fast the driver
// plays.
#include "driver/LocalDriver.h"
#include "support/Playing.h"
#include "support/Playout.h"

#include <chrono>
#include <fmt/format.h>

namespace {

constexpr int games = 10'000;

template <class Work>
double SecondsOf(Work work)
{
    // The steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintWinRates()
{
    const engine::Random random(1);
    fmt::print("Games won of {}, in percent\nlevel  random  level 1  level 5  level 10\n", games);
    for (const int level : {1, 5, 10}) {
        fmt::print("{:5}", level);
        for (const int other : {0, 1, 5, 10}) {
            int wins = 0;
            // A deck holds 120 points, so a win takes at least 61 and a 60-60 draw counts for
            // neither side. Equal levels can therefore show less than 50 percent. The second
            // argument alternates between 0 and 1 from game to game.
            for (int game = 0; game < games; ++game) wins += Playout({level, other}, game % 2).points[0] > 60;
            fmt::print("{:9.1f}", 100.0 * wins / games);
        }
        fmt::print("\n");
    }
    const double seconds = SecondsOf([] {
        for (int game = 0; game < games; ++game) Playout({10, 10}, game % 2);
    });
    // Each playout is divided by the cards in the deck: 2 seconds for 10,000 games of 40 cards
    // would be 5 microseconds.
    fmt::print("A decision, with its share of the playout: {:.2f} microseconds\n",
               seconds * 1e6 / games / Rules::CardsInDeck);
}

} // namespace

int main()
{
    PrintWinRates();
    // Built outside the timed call, so that starting the driver is not counted.
    LocalDriver driver({.scene = "table"});
    fmt::print("A whole game through the driver: {:.3f} s\n", SecondsOf([&] { playing::PlayGame(driver); }));
}
