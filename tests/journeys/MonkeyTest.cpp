// A seeded monkey plays the whole game, and every so often a player looks for the way home from wherever it
// left the game. BRISCOLA_MONKEY="SEED ACTIONS" replays a failure or runs a long one.
#include "driver/LocalDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <random>
#include <sstream>

namespace {

using Json = Driver::Json;

bool CanReach(const Json& seen, const std::string& name)
{
    const Json& controls = seen["controls"];
    return std::any_of(controls.begin(), controls.end(),
                       [&](const Json& control) { return control["name"] == name; });
}

constexpr int actionsBetweenWaysHome = 100;

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    std::string NextCommand(const Json& seen)
    {
        const Json &controls = seen["controls"], &menus = seen["menus"];
        if (std::find(menus.begin(), menus.end(), "CloseApp") != menus.end() && CanReach(seen, "btNo"))
            return "tap btNo";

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

// A player who wants the home screen back: closes what is open, goes back, leaves the table, and waits out
// what runs. The link stays as the monkey left it, since a player cannot mend that.
class WayHome {
public:
    explicit WayHome(Driver& game) : game(game) {}

    // Empty once home shows; otherwise what was seen last.
    std::string Walk()
    {
        constexpr int longestWalk = 80; // steps of a second at most: a turn timer, an ad, a reply's patience
        game.Run("focus on");
        Json seen;
        for (int step = 0; step < longestWalk; ++step) {
            seen = game.See();
            if (IsHome(seen)) return "";
            const std::optional<std::string> control = Control(seen);
            if (control) game.Execute("tap " + *control);
            game.Wait(control ? 0.5 : 1);
        }
        for (Json& text : seen["texts"]) text = Json(text["text"]);
        for (Json& control : seen["controls"]) control = Json(control["name"]);
        seen.erase("cards");
        return seen.dump();
    }

private:
    static bool IsHome(const Json& seen)
    {
        const Json& menus = seen["menus"];
        return seen["scene"] == "main" && !menus.empty() &&
               (menus.back() == "HomeMenu" || menus.back() == "LoginMenu");
    }

    static std::optional<std::string> Control(const Json& seen)
    {
        const Json& menus = seen["menus"];
        const std::string top = menus.empty() ? "" : menus.back().get<std::string>();
        if (top == "CloseApp" && CanReach(seen, "btNo")) return "btNo";
        if (top == "popExitTable" && CanReach(seen, "btYes")) return "btYes";
        // The burger's exit would end the game itself.
        const bool mayExit = seen["scene"] != "main";
        const auto leads = [&](const std::string& name) {
            return name.starts_with("btClose") || name.ends_with("Cancel") || name.ends_with("No") ||
                   name == "btDeny" ||
                   std::ranges::count(std::initializer_list<std::string_view>{"btOk", "btCollect", "btBack",
                                                                              "btExitMulti", "btPlayOffline",
                                                                              "btAccept", "btContinue"},
                                      name) ||
                   (mayExit && name == "btExit");
        };
        for (const Json& control : seen["controls"])
            if (leads(control["name"])) return control["name"];
        return std::nullopt;
    }

    Driver& game;
};

TEST(Monkey, FindsNothingThrownMissingOrOverflowingAndAlwaysAWayHome)
{
    std::uint64_t seed = 1;
    int actions = 300;
    if (const char* wish = std::getenv("BRISCOLA_MONKEY")) std::istringstream(wish) >> seed >> actions;
    const auto replay = [&](int action) { return fmt::format("; BRISCOLA_MONKEY=\"{} {}\"", seed, action); };

    LocalDriver game({.language = seed % 2 ? "it" : "en", .seed = seed});
    Monkey monkey(seed);
    WayHome wayHome(game);
    for (int action = 1; action <= actions; ++action) {
        const std::string command = monkey.NextCommand(game.See());
        game.Execute(command);
        game.Wait(monkey.Pause());
        ASSERT_THAT(game.Faults(), testing::IsEmpty())
            << "after \"" << command << "\" over " << game.See()["menus"] << replay(action);
        if (action % actionsBetweenWaysHome == 0 || action == actions) {
            const std::string stuck = wayHome.Walk();
            ASSERT_EQ(stuck, "") << "no way home" << replay(action);
            ASSERT_THAT(game.Faults(), testing::IsEmpty()) << "on the way home" << replay(action);
        }
    }
}

} // namespace
