// A seeded monkey plays the whole game. BRISCOLA_MONKEY="SEED ACTIONS" replays a failure or runs a long one.
#include "driver/LocalDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <random>
#include <sstream>

namespace {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    std::string NextCommand(const Driver::Json& seen)
    {
        const Driver::Json &controls = seen["controls"], &menus = seen["menus"];
        if (std::find(menus.begin(), menus.end(), "CloseApp") != menus.end()) return "tap btNo";

        const int dice = Below(100);
        if (dice < 62 && !controls.empty())
            return "tap " + controls[Below(controls.size())]["name"].get<std::string>();
        if (dice < 80) return fmt::format("wait {}", 1 + Below(3));
        if (dice < 85) return "tap " + Point();
        if (dice < 91) return "drag " + Point().append(" ").append(Point());
        return Pick({"type Più \"x\" <b>%toId|", "key back", "key enter", "key pagedown", "focus off",
                     "focus on", "focus on", "link off", "link on", "link on", "link on", "skip 90000"});
    }

    double Pause() { return Pick({0.05, 0.3, 0.5}); }

private:
    int Below(std::size_t count) { return int(random() % count); }

    std::string Point()
    {
        const int x = Below(450);
        return fmt::format("{} {}", x, Below(800));
    }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    std::mt19937_64 random;
};

TEST(Monkey, FindsNothingThrownMissingOrOverflowing)
{
    std::uint64_t seed = 1;
    int actions = 300;
    if (const char* wish = std::getenv("BRISCOLA_MONKEY")) std::istringstream(wish) >> seed >> actions;

    LocalDriver game({.language = seed % 2 ? "it" : "en", .seed = seed});
    Monkey monkey(seed);
    for (int action = 1; action <= actions; ++action) {
        const std::string command = monkey.NextCommand(game.See());
        game.Execute(command);
        game.Wait(monkey.Pause());
        ASSERT_THAT(game.Faults(), testing::IsEmpty())
            << "after \"" << command << "\" over " << game.See()["menus"] << "; BRISCOLA_MONKEY=\"" << seed
            << ' ' << action << '"';
    }
}

} // namespace
